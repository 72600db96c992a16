@ME.FORMAT
; Editor marks: each line says where it came from.
start:  mov ax, 1       ; load

        call init
   ret
