x:
	ret
