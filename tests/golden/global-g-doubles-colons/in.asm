start: mov ax,1
start:: nop
mov ax,es:[bx]
db 'a:b' ; x:y
x: db "q:r",':'
a:::b
nop ; a:b
