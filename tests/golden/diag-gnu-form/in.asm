A
#error in the main file
#include "sub.inc"
#line 100 "renamed.asm"
#error after line
#define N 1
#define N 2
