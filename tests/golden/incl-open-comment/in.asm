#include "open.inc"
hidden */ shown
/* again
