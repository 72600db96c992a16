#pragma local
@@1: nop ; comment
   ; only a comment
	jmp @@1\@@
@@2: nop
#include "x.inc"
last
