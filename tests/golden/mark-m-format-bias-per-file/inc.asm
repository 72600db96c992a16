mov ax,1
@ME.FORMAT
