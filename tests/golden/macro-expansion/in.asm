#define N 10
#define ADD(a, b) a + b
#define F(x) x
#define X X+1
#define CAT(x,y) x ## y
#define FOO found
N ADD(1,2) ADD((1,2),[3,4])
F(F(1)) X
CAT(FO,O) CAT(N,1)
ADD(1) ADD(1,2,3)
ADD (5, 6) F
#define N 10
#define F(y) y
#define N 11
'N' "ADD(1,2)" N
