// as written, then along the list (an empty entry counts)
#include "top.inc"
#include <deep.inc>
#include "deep.inc"
#include <missing.inc>
#include "top.inc"
#define NAME "lib/x.inc"
#include NAME
        ret
