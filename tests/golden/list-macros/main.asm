#define zeta last: lower case sorts after upper case
#define PASTE(a, b)  a ## b ## _end
#define JOIN(a,b) a##b
#define CALL(fn,  arg)   call fn   ; arg
#define EMPTY
#define EMPTY_CALL()
#define TWO(a,) a
#define GONE 1
#undef GONE
#define SPACED (a) b
#define _under "quoted ## a" 'x'
#define REDONE 1
#define REDONE 2
#define TABBED "a	b"
#define A_LONG_NAME_OF_MORE_THAN_THIRTY_TWO_CHARS x
        PASTE(x,y)
