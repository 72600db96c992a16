start: mov ax,1
a: b: nop
mov ax,es:[bx]
db 'a:b' ; x:y
lbl:: nop
  ind: ret
