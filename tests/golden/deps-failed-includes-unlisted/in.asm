#include "missing.inc"
#include "adir"
#include "out.asm"
#include "ok.inc"
end
