#error 100%s done %n
#include "inc%x.inc"
#line 32 "a%n%s.asm"
x
#error again %d
