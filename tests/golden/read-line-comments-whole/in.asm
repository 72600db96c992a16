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
last // c
