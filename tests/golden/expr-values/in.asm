#define FOO 5
#if 1 + 2 * 3 == 7
t1
#else
f1
#endif
#if (1 + 2) * 3 == 9
t2
#else
f2
#endif
#if 8 - 2 - 1 == 5
t3
#else
f3
#endif
#if 2 * (3 + 4) - 1 == 13
t4
#else
f4
#endif
#if -1 > 0
t5
#else
f5
#endif
#if -1 < 0
t6
#else
f6
#endif
#if -1 / 2 == 32767
t7
#else
f7
#endif
#if 7 % 3 == 1
t8
#else
f8
#endif
#if 1 << 16
t9
#else
f9
#endif
#if 1 << 32 == 1
t10
#else
f10
#endif
#if 0x8000 >> 15 == 1
t11
#else
f11
#endif
#if 0x10 + 010 == 24
t12
#else
f12
#endif
#if 65536
t13
#else
f13
#endif
#if 'a' == 97 && '\n' == 10 && 'ab' == 195
t14
#else
f14
#endif
#if defined FOO && defined(FOO) && defined ( FOO ) && !defined BAR
t15
#else
f15
#endif
#if FOO == 5 && UNDEF == 0
t16
#else
f16
#endif
#if 1 || 0 && 0
t17
#else
f17
#endif
#if (3 & 6 | 8 ^ 1 == 9) == 10
t18
#else
f18
#endif
#if ~0 == 65535 && -(1) == 0xFFFF
t19
#else
f19
#endif
#if 2 + 3 * 4 << 1 == 28
t20
#else
f20
#endif
