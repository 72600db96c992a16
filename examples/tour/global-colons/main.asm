start:  mov ax, 1       ; a colon here: stays one
next::  mov bx, 2
        db 'x:y'
