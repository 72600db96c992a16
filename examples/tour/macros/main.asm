// Object-like macros; DEBUG comes from the command line (-dDEBUG).
#define STDOUT  1
#define BUFSIZE (4 * 1024)

// Macros with parameters; ## pastes two pieces into one word.
#define LOAD(reg, value) mov reg, value
#define FIELD(record, name) record##_##name

#ifdef DEBUG
        LOAD(edi, STDOUT)
#endif
        LOAD(ecx, BUFSIZE)
// Arguments keep their blanks: FIELD(point, x) would give point_ x.
        mov eax, [FIELD(point,x)]
#if BUFSIZE >= 4096 && !defined(SMALL)
        call big_buffers
#else
        call small_buffers
#endif
