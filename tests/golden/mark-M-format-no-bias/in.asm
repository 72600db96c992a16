@ME.FORMAT
nop
#include "inc.asm"
ret
#include "inc2.asm"
end
