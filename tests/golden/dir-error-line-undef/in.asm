#define MSG value
#error
#error 100% MSG %s %d
#undef MSG
#undef NOPE
#error MSG
#line
#line 100 "new.asm"
#error here
#line 200 "long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_long_name_"
#error long
#define LN 300
#line LN
#error ln
text
