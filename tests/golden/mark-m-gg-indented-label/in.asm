  start: mov ax,1 ; c
	loop: nop
  ; only
nop ; a:b
x: nop\  y: ret
\\nop
\ ;c
