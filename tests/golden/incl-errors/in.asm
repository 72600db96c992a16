#define INC "a.inc"
#define E
#include INC
#include E "a.inc"
#include a.inc
#include "a.inc
#include <a.inc>
#include "nope.inc"
#include "  a.inc"
#include "a.inc "
#include
end
