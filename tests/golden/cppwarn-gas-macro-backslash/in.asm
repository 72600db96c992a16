// In a GNU as macro body, \arg and \@ are the assembler's; cpp leaves them
// alone, rix splits the line at each backslash.
// rix: three lines "movl ", "reg, ", "addr"   cpp: movl \reg, \addr
        .macro  load reg, addr
        movl \reg, \addr
        .endm
// rix: "jmp 1f", "@"           cpp: jmp 1f\@
        .irp    r, a, b
        jmp 1f\@
        .endr
// No warning: backslashes outside macro bodies are rix's statement
// separator, and a backslash in a literal or comment does not split.
        dec ecx\ jnz top
        .macro  say
        .ascii "a\n"    ; \n
        .endm
