	start
/*****************
 * banner line 'one'
 * "quoted" and #define X 1
#define Y 2
 * a/b slash inside
 * nested /* deeper
 * still deeper
 */ back to one
 * high дц bytes
 * control  byte	tab
 * joined \
 */ 	after join
	after comment Y
/* open again
 * a star joined to the next line's slash *\
/ closes it
	visible
 * filler 0
 * filler 1
 * filler 2
 * filler 3
 * filler 4
 * filler 5
 * filler 6
 * filler 7
 * filler 8
 * filler 9
 * filler 10
 * filler 11
 * filler 12
 * filler 13
 * filler 14
 * filler 15
 * filler 16
 * filler 17
 * filler 18
text /* open
 * a star joined to the next line's slash *\
/ closes it
	visible /* open again
 * inside 0 at progress
 * inside 1 at progress
 * inside 2 at progress
 * inside 3 at progress
 * inside 4 at progress
 * inside 5 at progress
 * inside 6 at progress
 * inside 7 at progress
 * inside 8 at progress
 * inside 9 at progress
 * inside 10 at progress
 * inside 11 at progress
 * inside 12 at progress
 * inside 13 at progress
 * inside 14 at progress
 * inside 15 at progress
 * inside 16 at progress
 * inside 17 at progress
 * inside 18 at progress
 * inside 19 at progress
 * inside 20 at progress
 * inside 21 at progress
 * inside 22 at progress
 * inside 23 at progress
 * inside 24 at progress
 */
#pragma local @@ L%03d
@@a:	jmp @@a
	mov ax, 1 ; @@ in a comment
	db '@@ in a literal', 0
@@
@@b:	loop @@b
	call @@a\ jmp @@b
	plain line
x@@y not a label start
@@c: ; tail
@@l0:	dec cx
@@l1:	dec cx
@@l2:	dec cx
@@l3:	dec cx
@@l4:	dec cx
@@l5:	dec cx
@@l6:	dec cx
@@l7:	dec cx
@@l8:	dec cx
@@l9:	dec cx
@@l10:	dec cx
@@l11:	dec cx
@@l12:	dec cx
@@l13:	dec cx
@@l14:	dec cx
@@l15:	dec cx
@@l16:	dec cx
@@l17:	dec cx
@@l18:	dec cx
@@l19:	dec cx
@@l20:	dec cx
@@l21:	dec cx
@@l22:	dec cx
@@l23:	dec cx
@@l24:	dec cx
@@l25:	dec cx
@@l26:	dec cx
@@l27:	dec cx
@@l28:	dec cx
@@l29:	dec cx
	end
