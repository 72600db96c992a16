#include "self.inc"
end
