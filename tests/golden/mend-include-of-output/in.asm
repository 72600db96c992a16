one
#include "out.asm"
two
