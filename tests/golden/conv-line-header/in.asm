nop
%conv -l cat
a
%endc
#include "inc.asm"
