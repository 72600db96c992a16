start:  mov ax, 1
next:   mov bx, 2
        ret             ; no label: no global line
