start:
	mov ax, 1
