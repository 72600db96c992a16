// first line is a comment
start:
#include "sub.inc"
#include <deep.inc>
after_include
#if 0
skipped
#endif

after_if
mov eax, 1\ split_two \ split_three
after_split
#define PAIR(a) a\a
PAIR(m1)
after_macro
%conv sort
zeta
alpha
%endc
after_conv
#line 500 "renamed.asm"
at_500
