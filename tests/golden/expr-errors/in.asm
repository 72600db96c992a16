#define FOO 1
#if 08
t1
#else
f1
#endif
#if 12abc == 12
t2
#else
f2
#endif
#if 1 = 2
t3
#else
f3
#endif
#if 'abc' == 195
t4
#else
f4
#endif
#if '' == 0
t5
#else
f5
#endif
#if 0 && $2
t6
#else
f6
#endif
#if 0 && 1 + $2
t7
#else
f7
#endif
#if 1 / 0
t8
#else
f8
#endif
#if 5 % 0 == 0
t9
#else
f9
#endif
#if 0 && 1 / 0
t10
#else
f10
#endif
#if 1 )
t11
#else
f11
#endif
#if defined(FOO) BAR
t12
#else
f12
#endif
#if 1 2
t13
#else
f13
#endif
#if
t14
#else
f14
#endif
#if '\q' == 0
t15
#else
f15
#endif
#if 1 +
t16
#else
f16
#endif
#if defined +
t17
#else
f17
#endif
