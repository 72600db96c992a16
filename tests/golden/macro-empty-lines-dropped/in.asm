; a line that expands to nothing is dropped, whichever way it is read
#define E
#define EE E E
#define R ax
	mov	R, 1
E
EE
E // a comment goes first
E /* a block comment */ EE
  E	E
	ret	R E
