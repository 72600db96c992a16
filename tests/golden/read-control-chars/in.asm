abcd
#define T p	q
#define F(x) [x]
T F(1	2)
