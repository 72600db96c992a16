first line
	mov	ax, 1	// a comment
  // only a comment
	// a tab before it
x *// y
x '//' // z
x "a" // z
#define A 1 // c
A // c
*x // c
 * A	// c
x/y // z
x // a // b "c
/* open
still // open */ A // c
x /* c */
x /* a /* b */ c */ y
x /* c */ y
x /* c *//
x /*/ c */
x /**/
	x	/**/	/* c */
x */* c */
A /* c */
x /* */ A */
x /* open
still */ A
x /* a /* b */
y */ A
#define B 2
#define C(x) [x]
B 'B' B
"B" B
x 'open B
B "a//b" // B
'B' /* B */
x "B	B" B
C('a') B
C(B) "C(B)" C(1)
x 'a' / B
x "a */ b" B
last // c
