; Constants whose definitions hold tabs: each use gives the body, its tabs
; as blanks, the same on every line and whatever stands around it.
#define PORT	0x3F8		; the first port
#define MASK	0x0F
#define BOTH	(PORT	+ MASK)
	mov	dx, PORT
	and	al, MASK		; low nibble
	dw	PORT, MASK, BOTH, PORT
PORT MASK BOTH
	mov	dx, PORT // a comment cut
	db	"PORT", PORT
