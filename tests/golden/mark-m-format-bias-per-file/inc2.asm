@ME.FORMAT
mov bx,2
