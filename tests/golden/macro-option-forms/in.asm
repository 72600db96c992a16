[N] [T] [F(1,2)] [A]
#define =5
