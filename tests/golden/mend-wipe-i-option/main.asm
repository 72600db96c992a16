#include <defs.inc>
	mov ax, N
