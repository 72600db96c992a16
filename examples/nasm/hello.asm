// hello.asm: a greeting for Linux x86-64 in NASM syntax.
//   rix hello.asm hello.out && nasm -f elf64 hello.out -o hello.o
//   ld hello.o -o hello && ./hello
#include "linux.inc"

#ifndef TIMES
#define TIMES 3
#endif

#pragma local                   // @@ labels are local to each scope

section .data
greeting: db "Hello from rix", 10
greeting_len equ $ - greeting

section .text
global _start
_start:
        mov ebx, TIMES
@@again:
        SYSCALL3(SYS_WRITE, STDOUT, greeting, greeting_len)
        dec ebx \ jnz @@again   ; two statements on one line
// A line of the prefix alone opens a new scope: the same local name is a
// label of its own there.
@@
        mov ecx, 1000
@@again: dec ecx \ jnz @@again
        SYSCALL1(SYS_EXIT, 0)
