#include "dir\a.inc"
#include "dir/b.inc"
#include "c.inc"
#include "dir\sub/c.inc"
end
