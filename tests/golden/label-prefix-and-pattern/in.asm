L_x: nop
#pragma local L_ L%d_
L_x: nop
jmp l_x
@@1
l_
L_y
AL_x
#pragma local
L_z
#pragma local @@
@@q
