/* hello.S: the same greeting for GNU as (AT&T syntax) on Linux x86-64.
     rix hello.S hello.s --no-eof-mark --line-markers=gas
     as hello.s -o hello.o && ld hello.o -o hello && ./hello
   --no-eof-mark: GNU as takes no byte 0x1A at the end. Its local labels
   begin with .L, so the pattern makes them so. */
#define SYS_WRITE 1
#define SYS_EXIT  60
#define STDOUT    1
#ifndef TIMES
#define TIMES 2
#endif
#define SYSCALL3(number, a, b, c) \
        mov $number, %eax \ mov $a, %edi \ lea b(%rip), %rsi \ \
        mov $c, %edx \ syscall

#pragma local @@ .L%d_

        .section .rodata
greeting:
        .ascii "Hello from rix\n"
        .set greeting_len, . - greeting

        .text
        .globl _start
_start:
        mov $TIMES, %ebx
@@again:
        SYSCALL3(SYS_WRITE, STDOUT, greeting, greeting_len)
        dec %ebx \ jnz @@again
        mov $SYS_EXIT, %eax \ xor %edi, %edi \ syscall
