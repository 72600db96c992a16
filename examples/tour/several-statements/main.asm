#define SAVE    push rbx\ push rbp\ push r12
#define RESTORE pop r12\ pop rbp\ pop rbx

work:   SAVE
        xor eax, eax\ inc eax
        db "a\b", 0     ; neither a \ in quotes nor one in a comment splits
        RESTORE\ ret
