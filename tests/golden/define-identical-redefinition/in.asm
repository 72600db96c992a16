#define N 1
#define N 1
#define N  1
	dd N
#define F(a, b) a + b
#define F(x,y) x + y
	dd F(1,2)
#define F(a) a
	dd F(3)
#define G 5
#define G(a) 5
	dd G(1) G
#define LONG_NAME_XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX 7
#define LONG_NAME_XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX 7
#define LONG_NAME_XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXY 8
	dd LONG_NAME_XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
#define P(a) a##a
#define P(b) b ## b
	dd P(q)
#define H 'a  b'
#define H 'a  b'
#define H 'a b'
	db H
