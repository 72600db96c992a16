@ME.FORMAT
start: mov ax,X ; c
