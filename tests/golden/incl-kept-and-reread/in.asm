; an include met again reads as before, the search list too
#include "part.inc"
#include "part.inc"
#include "deep.inc"
#include <deep.inc>
#include "deep.inc"
%conv printf 'second\n' > part.inc; printf 'now here\n' > deep.inc; cat <in> > <out>
block
%endc
; an outside command may change files: they are read again
#include "part.inc"
#include "deep.inc"
#include <deep.inc>
