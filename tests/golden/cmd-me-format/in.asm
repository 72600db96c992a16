@ME.FORMATTED x
@ME.FORMAT
#include "ind.inc"
#include "fmt.inc"
back
