	mov ax, 1
#error stop here
	mov ax, 2
