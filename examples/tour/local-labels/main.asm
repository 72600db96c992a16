#pragma local
strlen: xor ecx, ecx
@@next: cmp byte [rdi+rcx], 0
        je @@done
        inc ecx
        jmp @@next
@@done: ret
@@
memclr: test ecx, ecx
        jz @@done
@@next: mov byte [rdi+rcx-1], 0
        loop @@next
@@done: ret
