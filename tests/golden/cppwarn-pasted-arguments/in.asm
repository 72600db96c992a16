// Arguments next to ##: cpp expands an argument before it puts it in
// unless # or ## stands next to it, drops the blanks around an argument,
// and pastes only the two tokens beside ##. rix puts the argument text in
// as written, blanks and calls included.
#define X ex
#define F(x) x
#define CNAME(n) jl_##n
#define PASTE(a,b) a##b
#define CONCAT_(a,b) a##b
#define CONCAT(a,b) CONCAT_(a,b)
#define SPACED(a,b) CONCAT_(a, b)
// Handed on through CONCAT, cpp has expanded X first.
// rix: v X_y                  cpp: v ex_y
        v CONCAT(X,_y)
// rix: v preX                 cpp: v preex
        v CONCAT(pre,X)
// rix: v preF(y)              cpp: v prey
        v CONCAT(pre,F(y))
// Pasted directly, cpp cannot join the ')' of the call to _addr.
// rix: v jl_foo_addr          cpp: v jl_foo _addr
        v PASTE(CNAME(foo),_addr)
// The blank that SPACED's body puts before b stays with rix.
// rix: v jl_foo _addr         cpp: v jl_foo_addr
        v SPACED(CNAME(foo),_addr)
// rix: v a b                  cpp: v ab
        v PASTE(a, b)
// The same in both: no warning. A call handed on whole and pasted at its
// end gives the same bytes; an object-like macro pasted directly is not
// expanded by cpp either; arguments that are not pasted keep their blanks
// in rix, which the assembler does not see.
// rix and cpp: v jl_foo_addr, v X_y, v FX, mov edi, ex
        v CONCAT(CNAME(foo),_addr)
        v PASTE(X,_y)
        v PASTE(F,X)
#define LOAD(reg, value) mov reg, value
        LOAD(edi, X)
