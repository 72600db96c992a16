#define A 1
#if A
a on
#elif (1
elif skipped
#else
else skipped
#endif
#ifdef B
#ifndef A
#error never
#else
#error never
#endif
#elif defined(A) && A == 1
elif on
#endif
#if 0
#if 1 +
#error never
#endif
#else
else on
#endif
#if 4
four
#endif
#ifdef
ifdef empty
#endif
#ifndef
ifndef empty
#endif
