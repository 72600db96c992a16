   mov ax,1   ; load
db ';' ; comment
; only comment
	 	

nop	 	
db "it's;" ;c
	; indented comment
db 'x;y
db "a\"b;c" ; d
	lbl:	nop	; tab comment
