#include "inc.asm"
after_include
%conv sort
zeta
alpha
%endc
#error past the 16 bits
next
#line 4000000000
huge
huge_again
#line -5
negative
#line 70000 other.asm
renamed
#error renamed
