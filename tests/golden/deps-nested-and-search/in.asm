#include "a.inc"
main
#include "c.inc"
#include "missing.inc"
#include <c.inc>
