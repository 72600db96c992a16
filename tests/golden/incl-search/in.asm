#include "a.inc"
#include "b.inc"
#include <c.inc>
#include <d.inc>
#error back
end
