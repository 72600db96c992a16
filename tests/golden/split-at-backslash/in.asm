mov ax,1\mov bx,2
db 'a\b',"c\d" ; e\f
\nop
nop\// comment
a\\b
#pragma local
nop\@@1\ @@2
@@1:\jmp @@1
