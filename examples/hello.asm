// A small program for a 16-bit assembler, with the jobs rix does for it.
#define SYS_WRITE 0x40
#define STDOUT    1
#define LOAD(reg, value) mov reg, value

#pragma local
print:
        LOAD(ah, SYS_WRITE)     ; one instruction per line...
        LOAD(bx, STDOUT) \ int 21h  ; ...or several
@@done: ret
@@
again:  jmp @@done
