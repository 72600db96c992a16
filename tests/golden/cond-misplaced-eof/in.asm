#endif
#else
#elif 1
#if 1
on
#else
#else
#elif 1
#endif
#ifdef X
#ifdef Y
skipped
