#include "x.inc"
%conv exit 3
line
%endc
