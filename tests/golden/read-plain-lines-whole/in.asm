; plain lines go whole from buffer to buffer: across its edge, with CR LF,
; blank, tab-only and long lines, and between lines that need more
  #if 1
	inside
#endif
	mov	bp, sp
	mov	ax, bx
#define W word
lbl:	ret
café
	dw 1,2,3
end
	%x
lbl:	ret
	dw 1,2,3

	push	bp
  	  
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
	%x
lbl:	ret
W
	%x
	mov	bp, sp
	%x
	dw 1,2,3
  #if 1
	inside
#endif
  	  
a W b
	push	bp
	push	bp
a W b
  #if 1
	inside
#endif
café
lbl:	ret
lbl:	ret
	mov	ax, bx
  #if 1
	inside
#endif
	mov	ax, bx
	; note
end
tail\
lbl:	ret
	%x
#define W word
tail\
  #if 1
	inside
#endif
	W 5
	
  #if 1
	inside
#endif
    

	db "s"
  	  
/* c */ nop
a W b

W
lbl:	ret

/* c */ nop
    
	push	bp
	W 5
	; note
	mov	bp, sp
café
	%x
end
	mov	bp, sp
	; note
	; note
    
W
	push	bp
	db "s"
café
a W b
W
  	  
/* c */ nop
	mov	bp, sp
a W b
café
/* c */ nop
  #if 1
	inside
#endif
  #if 1
	inside
#endif
    
  #if 1
	inside
#endif
	W 5
	W 5
W
a W b
end
café
	W 5
	W 5
	db "s"
  #if 1
	inside
#endif
	mov	bp, sp
	; note
lbl:	ret
tail\
a W b
	db "s"
	%x
café

	; note
end
	; note
/* c */ nop
	mov	bp, sp
	mov	ax, bx
end
	mov	bp, sp
lbl:	ret
    
#define W word
  	  
lbl:	ret
/* c */ nop
tail\
	push	bp
	%x
  #if 1
	inside
#endif
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
	; note
/* c */ nop
    
W
/* c */ nop
end
  #if 1
	inside
#endif
	; note
end
  #if 1
	inside
#endif
lbl:	ret
end
	%x
	push	bp
	mov	ax, bx
a W b
	push	bp
a W b
end
	; note
café
	dw 1,2,3
lbl:	ret
	W 5
W
	; note
W
W
	mov	ax, bx
	push	bp
#define W word
  	  
	mov	ax, bx
/* c */ nop
café
#define W word
  	  
W
	push	bp
	db "s"
	push	bp
	
  	  
/* c */ nop
	push	bp
	db "s"
  #if 1
	inside
#endif
end
	mov	ax, bx
tail\
	
/* c */ nop
	; note
	; note
	mov	bp, sp
	dw 1,2,3
	%x
tail\

	mov	ax, bx
	; note
	mov	bp, sp
W
café
café
/* c */ nop
end
    
#define W word

	mov	ax, bx
	; note
	dw 1,2,3
    
	
	mov	bp, sp
	
  	  
tail\
	push	bp
lbl:	ret
	%x
	

end
	dw 1,2,3
  	  

	push	bp
  #if 1
	inside
#endif
  #if 1
	inside
#endif
  	  
  	  
	db "s"
/* c */ nop
#define W word
/* c */ nop
W
  	  
  #if 1
	inside
#endif
	dw 1,2,3
	mov	ax, bx

    
	
tail\
tail\
a W b
	db "s"
	dw 1,2,3
  	  
	; note
#define W word

café
  	  
	dw 1,2,3
#define W word
	push	bp
	dw 1,2,3
  #if 1
	inside
#endif
	mov	bp, sp
  #if 1
	inside
#endif
end
	%x
	dw 1,2,3
    
	%x
café
café
  #if 1
	inside
#endif
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
	push	bp
a W b
	
	mov	bp, sp
  #if 1
	inside
#endif
café
	W 5
lbl:	ret
#define W word
    
  #if 1
	inside
#endif
    
tail\
  	  
a W b
#define W word
lbl:	ret
	mov	ax, bx

  #if 1
	inside
#endif
lbl:	ret
W
tail\
#define W word
	%x
	mov	bp, sp
	W 5
    
	; note
    
	db "s"
	
#define W word
café
café
#define W word
café
    
	; note
	mov	bp, sp
    
	%x
	db "s"
	%x

	
lbl:	ret
	%x
tail\
café
	dw 1,2,3
  	  
W
#define W word
  	  

	W 5
a W b
/* c */ nop
#define W word
	; note
#define W word
café
    
W
	
a W b
/* c */ nop
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
  	  
tail\
	mov	bp, sp
	mov	ax, bx
	; note
	dw 1,2,3
a W b
lbl:	ret
café
W
/* c */ nop
/* c */ nop
	
  	  
	; note
	push	bp
	db "s"
  #if 1
	inside
#endif
  #if 1
	inside
#endif
end
lbl:	ret
	
	push	bp
  	  
	; note
	
tail\
tail\
lbl:	ret
lbl:	ret
café
	
	; note
	%x
    
#define W word
  #if 1
	inside
#endif
	%x
	%x
	db "s"
#define W word
#define W word
    
	dw 1,2,3
  	  
café
	
	
W
	%x
a W b
café
	push	bp
	%x
	mov	ax, bx
	push	bp
lbl:	ret
	mov	ax, bx
	mov	ax, bx
	db "s"
café
	dw 1,2,3
end
/* c */ nop
/* c */ nop
	; note
end
	db "s"
W

	push	bp
	; note
	mov	ax, bx
#define W word

W
	push	bp
	%x

#define W word
/* c */ nop
	mov	ax, bx
	dw 1,2,3
	mov	bp, sp
	%x
	push	bp
a W b
/* c */ nop
  #if 1
	inside
#endif
	
W
	push	bp
lbl:	ret
	; note
#define W word
end
	mov	bp, sp
	; note
	; note
	push	bp
W

a W b
	mov	ax, bx
W
	push	bp
	; note
	push	bp
a W b
    
  	  

tail\
#define W word
	push	bp
café
	mov	ax, bx
lbl:	ret
a W b
	push	bp
end
a W b
lbl:	ret
/* c */ nop
	mov	bp, sp
	

a W b
tail\

/* c */ nop
	mov	ax, bx
	push	bp
  	  
café
a W b

W
café
	%x
	dw 1,2,3
café

W

    
#define W word

	
	; note
/* c */ nop
#define W word
  #if 1
	inside
#endif

  	  
	mov	ax, bx
/* c */ nop
	dw 1,2,3

	%x
tail\
	db "s"
	W 5
café
    
	db "s"
end
	mov	bp, sp
end
	mov	ax, bx
	; note
	; note
	dw 1,2,3
lbl:	ret
  	  
	%x

	%x
	%x
café
	mov	ax, bx
	
tail\
	dw 1,2,3
	; note
	%x
café
	push	bp
tail\
  #if 1
	inside
#endif
	mov	ax, bx
	; note
  	  
  #if 1
	inside
#endif
	%x
	db "s"
/* c */ nop
	
	dw 1,2,3
  #if 1
	inside
#endif
/* c */ nop
#define W word
  	  
/* c */ nop
	dw 1,2,3
café
    
	%x
	db "s"
#define W word
    
#define W word
	dw 1,2,3
	mov	ax, bx
tail\
	mov	bp, sp
  #if 1
	inside
#endif
	W 5
	push	bp
	dw 1,2,3
lbl:	ret

    
	db "s"
	
W
  #if 1
	inside
#endif
  	  

end
end
    
	
  	  
a W b
	W 5
  	  
	W 5
	mov	ax, bx
	dw 1,2,3
#define W word
end
tail\
lbl:	ret
end
  #if 1
	inside
#endif
	mov	ax, bx
	push	bp
	mov	bp, sp
end
	; note
	push	bp
end
	
end

W
/* c */ nop

	W 5
W
W
a W b
café
  	  
	W 5
	push	bp


tail\
	mov	bp, sp
	%x
café
	db "s"
end
	mov	ax, bx
	W 5
	db "s"
	%x
lbl:	ret
	W 5
W
	%x
  #if 1
	inside
#endif
	db "s"
	mov	bp, sp

	
	
	
W
end
/* c */ nop
	mov	bp, sp
	W 5
a W b
W
a W b
	; note
W
    
	db "s"
tail\
#define W word
end
	mov	bp, sp
	db "s"
  #if 1
	inside
#endif
tail\
lbl:	ret
	
	
/* c */ nop
	
/* c */ nop
	; note
	db "s"
  	  
	mov	bp, sp
	%x
	db "s"
W
	mov	bp, sp
tail\
end
	W 5
	mov	bp, sp
café
	push	bp
	push	bp
	
#define W word
lbl:	ret
tail\
tail\
lbl:	ret
café
end
	mov	bp, sp
    
/* c */ nop
	mov	ax, bx
end
café
	db "s"
W
    
  	  
W
  	  
	%x
    
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
	; note
	; note
end
a W b
	db "s"
	push	bp
	mov	ax, bx
café
/* c */ nop
tail\
    
	mov	ax, bx
	
lbl:	ret
	db "s"
	dw 1,2,3
	dw 1,2,3
#define W word
	mov	ax, bx
#define W word
	db "s"
end
	
	push	bp
tail\
    
	db "s"
  	  
tail\
	%x
tail\
café
	db "s"
	push	bp
	push	bp
	push	bp
	mov	bp, sp
	db "s"

	%x
  #if 1
	inside
#endif
lbl:	ret
	mov	ax, bx
    
	dw 1,2,3
	
	%x
	dw 1,2,3
  	  
	mov	ax, bx
	db "s"
	W 5
#define W word
	; note
/* c */ nop
tail\
	%x
	W 5
    
/* c */ nop
lbl:	ret
	
	; note
  	  
lbl:	ret
  	  
	
/* c */ nop
a W b

  #if 1
	inside
#endif
    
  #if 1
	inside
#endif
café
end
a W b
/* c */ nop
	dw 1,2,3
tail\
	mov	ax, bx
W
	db "s"
/* c */ nop

	push	bp

	; note
  #if 1
	inside
#endif
    
	

	mov	bp, sp
café
café
W
	W 5
end
	db "s"
W
end
	dw 1,2,3
	
	mov	bp, sp

	%x
	
	
café
tail\
    
W
tail\
	db "s"
	db "s"
	db "s"
tail\
	%x
	dw 1,2,3
	
tail\
    
  #if 1
	inside
#endif
end
	mov	ax, bx
W
	
    

W
#define W word
tail\
a W b
	db "s"
	dw 1,2,3
	push	bp
    
café
	push	bp
tail\
  #if 1
	inside
#endif
a W b
	
tail\
  	  
/* c */ nop
	W 5
	; note
	dw 1,2,3
	%x
	; note
	db "s"
W
	%x
	dw 1,2,3
café
	db "s"
	
W
a W b
lbl:	ret
	mov	ax, bx
café
café
    
a W b
#define W word
	mov	ax, bx
	
	
W

end
  #if 1
	inside
#endif
	W 5
	W 5
	dw 1,2,3
café
W
#define W word
/* c */ nop
end
café
	W 5
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx

a W b
	push	bp
	mov	ax, bx
a W b
  #if 1
	inside
#endif
	mov	bp, sp
end
  	  
end
#define W word
end
#define W word
	dw 1,2,3
end
  	  
lbl:	ret
end
	push	bp
tail\
	W 5
lbl:	ret
/* c */ nop
	mov	bp, sp
café
	mov	ax, bx
/* c */ nop
lbl:	ret
W
café
	push	bp
  	  
/* c */ nop
	%x
	push	bp
	mov	ax, bx
lbl:	ret
	mov	ax, bx
lbl:	ret
	W 5
  #if 1
	inside
#endif
	
	mov	ax, bx
	W 5
	dw 1,2,3
	W 5
	dw 1,2,3
  	  
café
    
	dw 1,2,3
    
	W 5
lbl:	ret
	push	bp
lbl:	ret
#define W word
	push	bp
W
#define W word
café
lbl:	ret
tail\
café
end
#define W word
#define W word

tail\
/* c */ nop
	mov	ax, bx
  	  
	push	bp
  	  
    

tail\
	
a W b
	; note
	db "s"
a W b
lbl:	ret
café
/* c */ nop
end
café
	%x
	W 5
W
#define W word

café
	; note
  #if 1
	inside
#endif
a W b
  	  
W
  #if 1
	inside
#endif
W
/* c */ nop
	
	mov	bp, sp
  	  
	
W
/* c */ nop
#define W word
lbl:	ret
	mov	bp, sp
	mov	ax, bx
	db "s"

	mov	ax, bx
/* c */ nop
	mov	bp, sp
/* c */ nop
	W 5
	; note
	mov	ax, bx
W
café
	db "s"
#define W word
	
#define W word
	db "s"
	db "s"
café
  #if 1
	inside
#endif
	mov	ax, bx
	push	bp
	mov	ax, bx
tail\
#define W word
café
#define W word
café
	W 5
end
	; note
tail\
lbl:	ret
	; note
end
  #if 1
	inside
#endif

	; note
tail\
	mov	bp, sp
  	  
lbl:	ret
café
tail\
tail\
  #if 1
	inside
#endif
#define W word
	W 5
  #if 1
	inside
#endif
	db "s"
  #if 1
	inside
#endif
lbl:	ret
	dw 1,2,3
  #if 1
	inside
#endif
	; note
#define W word
	mov	ax, bx
    
	%x
	; note
	push	bp
	
	%x
	dw 1,2,3
    
a W b
  #if 1
	inside
#endif
a W b
W
lbl:	ret
    
a W b
	mov	bp, sp
W
  	  
	db "s"
lbl:	ret
	dw 1,2,3
	W 5
	push	bp
	mov	ax, bx
	push	bp
	; note
	db "s"
end
	W 5
	mov	ax, bx
/* c */ nop
	; note
	
#define W word
lbl:	ret
	mov	bp, sp
	%x
lbl:	ret
café
	push	bp
tail\
	W 5
    
	dw 1,2,3
/* c */ nop
#define W word


	push	bp
	mov	bp, sp
  #if 1
	inside
#endif
café
    
  #if 1
	inside
#endif
end
	db "s"
	mov	bp, sp
end
	

  	  
	push	bp
    
  	  

tail\
	W 5
	
	%x
#define W word
	; note
café
#define W word
café
	mov	bp, sp
café
  	  
	; note
  	  
	dw 1,2,3
	; note
  #if 1
	inside
#endif
tail\
café
#define W word
  #if 1
	inside
#endif
	; note
	mov	ax, bx
	mov	ax, bx
/* c */ nop
  	  
	mov	bp, sp

	dw 1,2,3


	db "s"
	%x
café
  #if 1
	inside
#endif
	push	bp
	%x
W
	; note
end
	push	bp
  	  
  	  
tail\
    
  #if 1
	inside
#endif
café


a W b
	db "s"
end
	mov	ax, bx
	
café
	mov	ax, bx
#define W word
	mov	ax, bx
	dw 1,2,3
    
	%x
	W 5
end
	%x
	%x
lbl:	ret
	
	dw 1,2,3
	mov	ax, bx
	W 5
café
#define W word
	; note
  	  
	W 5
/* c */ nop
a W b
	%x
/* c */ nop
  #if 1
	inside
#endif
	; note
café
a W b
	db "s"
	W 5
	

  	  
  #if 1
	inside
#endif
tail\
#define W word
café
#define W word
/* c */ nop
  #if 1
	inside
#endif
	%x
	; note
    
	; note
	
	mov	ax, bx
end
	db "s"
	push	bp
a W b
tail\
	dw 1,2,3
/* c */ nop
W
end
	%x
	W 5
    
  #if 1
	inside
#endif
  #if 1
	inside
#endif
	W 5
	W 5
	W 5

lbl:	ret

/* c */ nop
	W 5
	W 5
	
	dw 1,2,3
tail\
	mov	bp, sp
  	  
end
#define W word
	W 5
tail\
	dw 1,2,3
	W 5

lbl:	ret

	mov	bp, sp
	push	bp
	
/* c */ nop
	mov	ax, bx
café
	mov	ax, bx

a W b
	mov	bp, sp
	mov	ax, bx
café
	mov	bp, sp
	push	bp
/* c */ nop
	W 5
#define W word
  	  
lbl:	ret
café
#define W word
	; note
    
lbl:	ret
  #if 1
	inside
#endif
	mov	ax, bx
	%x
	dw 1,2,3
	push	bp
	mov	ax, bx
tail\
  	  
tail\
	mov	bp, sp
/* c */ nop
	%x
tail\
  #if 1
	inside
#endif

	W 5
  	  

	; note
#define W word
café
café
tail\
#define W word
  	  
	W 5
	push	bp

/* c */ nop
tail\
/* c */ nop
	mov	bp, sp
café
	; note
lbl:	ret
a W b
#define W word
	%x

a W b
	; note
W
	W 5
  #if 1
	inside
#endif
	push	bp
	%x
	dw 1,2,3
	dw 1,2,3
W
	mov	ax, bx
  	  
a W b
#define W word
	dw 1,2,3
#define W word
café
	db "s"
	dw 1,2,3
  	  
	db "s"
    
	W 5
end
	; note
	mov	ax, bx
a W b
	db "s"
    
W

lbl:	ret

a W b
	; note
	mov	bp, sp
end
	; note
	W 5
	
	dw 1,2,3
	db "s"
	mov	ax, bx
  	  

  	  
/* c */ nop
	dw 1,2,3
W
lbl:	ret
  	  
  #if 1
	inside
#endif
	%x
lbl:	ret
	mov	bp, sp
end
café
  	  
end
  	  
	push	bp
W
#define W word
/* c */ nop
	db "s"
	mov	bp, sp
	push	bp
café
    
	push	bp
W
    

	%x
	W 5
lbl:	ret
#define W word
a W b
	dw 1,2,3
  #if 1
	inside
#endif
	mov	bp, sp
	mov	bp, sp
	push	bp
	; note
	mov	bp, sp
end
	mov	ax, bx
#define W word

  	  
/* c */ nop
  	  
	; note
	; note
tail\
tail\
a W b
	W 5
W
end
/* c */ nop
/* c */ nop
W

/* c */ nop
café
	%x
	; note
	db "s"
a W b
	mov	ax, bx
    
	W 5
	
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
    
	mov	bp, sp
W
lbl:	ret
  #if 1
	inside
#endif
a W b
/* c */ nop
  #if 1
	inside
#endif
	; note
	push	bp
	db "s"
a W b
	push	bp
	W 5
	db "s"
W
	%x
	W 5
	dw 1,2,3
	mov	bp, sp
  #if 1
	inside
#endif
end
  #if 1
	inside
#endif
	push	bp
	db "s"
end
/* c */ nop
	; note
W
	mov	bp, sp
café
  #if 1
	inside
#endif
  	  
	mov	bp, sp
	dw 1,2,3
end
	%x
  	  
	mov	bp, sp
a W b
tail\
	%x
  #if 1
	inside
#endif
    
	mov	ax, bx
/* c */ nop
	dw 1,2,3
a W b
end
	mov	ax, bx
café
	mov	bp, sp
  #if 1
	inside
#endif
a W b
	mov	bp, sp
	
café
	%x
café
    
	db "s"
tail\
  #if 1
	inside
#endif
	
    

	
#define W word
	%x
lbl:	ret
	dw 1,2,3
/* c */ nop
	; note
tail\
end
	mov	bp, sp

	; note
	push	bp
	dw 1,2,3
	%x
	push	bp
	W 5
a W b
	mov	bp, sp
end
café

end
	push	bp
  	  
	push	bp

	mov	ax, bx
	
	W 5
	W 5
tail\
café
  	  
W
/* c */ nop
	mov	ax, bx
end
  #if 1
	inside
#endif
	W 5
	W 5
    
lbl:	ret
tail\
    
	dw 1,2,3


    
    
  #if 1
	inside
#endif
	db "s"

W
#define W word
end
	; note
a W b
    

	mov	ax, bx
  	  
  	  
lbl:	ret
tail\
	%x
tail\

/* c */ nop
	push	bp
    
  	  

lbl:	ret
W
	%x
#define W word
	; note
/* c */ nop
tail\
a W b
	%x
    
	%x
	db "s"
W
	push	bp
	
    
	%x

/* c */ nop
/* c */ nop
    
	; note
/* c */ nop
	db "s"
/* c */ nop
	db "s"
#define W word
	push	bp
tail\
	push	bp
café
	W 5
/* c */ nop
#define W word
	%x
lbl:	ret
	W 5
	mov	ax, bx
end
café
  #if 1
	inside
#endif
	W 5
  	  
    
	
    
	; note
tail\
end
café
lbl:	ret
#define W word
#define W word
	db "s"
    
	; note
	mov	ax, bx
  	  
a W b
  #if 1
	inside
#endif
end
W
    
	mov	ax, bx
	
/* c */ nop
#define W word
	mov	bp, sp
	push	bp
	; note
a W b
café
/* c */ nop
	mov	bp, sp
end
W
end
tail\
a W b
lbl:	ret
#define W word
	%x
café
	push	bp
    
end
	push	bp
W
tail\

a W b
W
tail\
	
end
	%x
	
	db "s"
/* c */ nop
lbl:	ret
W
  	  
  	  
	mov	ax, bx
	db "s"
W
end
  #if 1
	inside
#endif
a W b
	db "s"
	%x
a W b
	db "s"
	mov	ax, bx

	; note
	mov	ax, bx
  	  
	dw 1,2,3
	mov	bp, sp
	mov	ax, bx
    
	W 5
	
	dw 1,2,3
end

/* c */ nop
/* c */ nop
	
tail\
	%x
lbl:	ret
café
	mov	ax, bx
/* c */ nop
	W 5
	%x
	
W

end
	
	
	; note
#define W word
	mov	bp, sp
	push	bp
café
	; note
	dw 1,2,3
    
#define W word
	db "s"
	
	%x
/* c */ nop
	mov	bp, sp
  #if 1
	inside
#endif
	W 5
	mov	ax, bx
café
	push	bp
café
tail\
tail\
	mov	ax, bx
W
end
W
  #if 1
	inside
#endif
	mov	ax, bx
	db "s"
	W 5
	W 5
  	  
	push	bp
tail\
	; note

lbl:	ret
a W b
  #if 1
	inside
#endif

	mov	bp, sp
	mov	ax, bx

café
a W b
café
a W b
lbl:	ret
	push	bp
#define W word
lbl:	ret
	; note
W
	W 5
	mov	bp, sp
W
	mov	bp, sp
	db "s"
	%x

tail\
#define W word
#define W word
	db "s"
end
café
#define W word

	push	bp
    
	W 5
	push	bp
	
end
	mov	bp, sp
    
	dw 1,2,3
	W 5
W
/* c */ nop
end
	%x
end
	; note
	db "s"
	W 5
end
  	  
W
  #if 1
	inside
#endif
	mov	bp, sp
    
lbl:	ret
#define W word
    
	
tail\
  #if 1
	inside
#endif
	push	bp
	db "s"
	W 5
a W b
	dw 1,2,3
	mov	bp, sp
end
tail\
	push	bp
	; note
	db "s"
lbl:	ret
	mov	ax, bx
W
	dw 1,2,3
	W 5
a W b
  #if 1
	inside
#endif
	
	mov	ax, bx
	
W
  	  
	%x
	dw 1,2,3
	push	bp
  #if 1
	inside
#endif
	db "s"
a W b
	db "s"
	W 5
	
a W b
	mov	bp, sp
	%x
	dw 1,2,3
	%x
café
tail\
	push	bp
	dw 1,2,3
end
lbl:	ret
/* c */ nop
	push	bp
lbl:	ret
	W 5
end
lbl:	ret
  	  
a W b
	push	bp
	mov	bp, sp

	mov	bp, sp
lbl:	ret
	dw 1,2,3
  	  
  #if 1
	inside
#endif
	mov	ax, bx
  	  
	%x
	
	mov	bp, sp
  #if 1
	inside
#endif
a W b
	mov	ax, bx
	db "s"
	mov	ax, bx
	dw 1,2,3
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
	; note
  #if 1
	inside
#endif
  #if 1
	inside
#endif
	; note
	mov	bp, sp
	%x
  #if 1
	inside
#endif
	mov	ax, bx
	W 5
lbl:	ret
#define W word
end
	
W
    
	; note
	
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
	W 5
tail\
  #if 1
	inside
#endif
	; note
/* c */ nop
lbl:	ret
  	  
  	  
	dw 1,2,3
café

	
café
	
W
end
café
/* c */ nop
	mov	bp, sp
#define W word
#define W word
	mov	ax, bx
end
	mov	bp, sp
    
a W b
W
	push	bp
    
/* c */ nop
a W b
	db "s"
  	  
/* c */ nop
lbl:	ret
/* c */ nop
	db "s"
	%x
#define W word
	mov	ax, bx
café
	

end
  	  
	W 5
	push	bp
	mov	ax, bx
	dw 1,2,3
W
	
	dw 1,2,3
	mov	ax, bx
    
	mov	ax, bx
  	  
	mov	bp, sp
a W b
/* c */ nop
café
W
tail\
#define W word
	
	mov	ax, bx
end
	push	bp
  	  
tail\
	mov	bp, sp

lbl:	ret
	mov	bp, sp
lbl:	ret
W
	
	
#define W word
  #if 1
	inside
#endif
tail\
café
	
	W 5
	
	mov	bp, sp
W
	mov	ax, bx
	
/* c */ nop
tail\

    
lbl:	ret
	; note
	push	bp
  #if 1
	inside
#endif
	dw 1,2,3
end
	mov	bp, sp
	mov	bp, sp
	mov	bp, sp
	push	bp
	%x
	; note
	mov	ax, bx
	
	dw 1,2,3
end
  #if 1
	inside
#endif
	push	bp

	dw 1,2,3
	
W
	%x
	db "s"
	W 5
W
	; note
  	  
	; note
	db "s"
	mov	ax, bx
	%x
  #if 1
	inside
#endif
café
end
tail\
a W b
	; note
    
café
a W b
	db "s"
tail\
	mov	bp, sp
	
	%x
  	  
	mov	ax, bx
W
    
	%x
	push	bp
/* c */ nop
#define W word
	; note
	mov	bp, sp
	push	bp
	mov	bp, sp
a W b
café
  	  
lbl:	ret
	%x
	; note
a W b
	mov	bp, sp
    
	W 5
	
café
	; note
café
tail\
	mov	bp, sp
tail\
lbl:	ret
  	  
	
tail\

  #if 1
	inside
#endif
	W 5
#define W word
/* c */ nop
	

lbl:	ret
	db "s"
	; note
	

lbl:	ret
	W 5

    
    
a W b
a W b
  #if 1
	inside
#endif
end
/* c */ nop
	db "s"
	mov	ax, bx
	; note
	dw 1,2,3
a W b
  #if 1
	inside
#endif
  	  
	mov	ax, bx
lbl:	ret
	db "s"
	W 5
/* c */ nop
#define W word
	%x
café
	mov	bp, sp
	mov	ax, bx
	push	bp
W
  #if 1
	inside
#endif
  #if 1
	inside
#endif
	%x
	dw 1,2,3
café
	W 5
	mov	bp, sp
café

	%x
tail\
  	  
	db "s"
a W b
	db "s"
W
  	  
tail\
café
a W b
	
a W b
	push	bp
a W b
	%x

	mov	bp, sp
tail\
	mov	bp, sp
end

a W b
  	  
	db "s"
	dw 1,2,3
	; note
café
	; note
tail\
    
	mov	bp, sp
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
tail\
	W 5
lbl:	ret
a W b
	%x
#define W word
a W b
	db "s"
W
/* c */ nop
café

	db "s"
	mov	ax, bx
	%x
	db "s"
	push	bp
	%x

tail\
	dw 1,2,3
	%x
  	  
	push	bp

a W b
	%x
	mov	bp, sp
#define W word
	dw 1,2,3

	db "s"
	
#define W word
	mov	bp, sp
café
a W b
    
end
/* c */ nop
	dw 1,2,3

	; note

	%x

	push	bp
	mov	bp, sp
	; note
	%x
	mov	bp, sp
/* c */ nop
W
tail\
	db "s"
	; note
#define W word
lbl:	ret

	; note
	mov	ax, bx
#define W word
lbl:	ret
	W 5
café

a W b
	mov	bp, sp
	mov	bp, sp
#define W word
café
end
tail\
	mov	ax, bx
	%x
	
W

lbl:	ret
	W 5
café
	push	bp
W
	mov	bp, sp
	mov	ax, bx
end
  #if 1
	inside
#endif
  	  

end
	db "s"
	mov	bp, sp
#define W word
	push	bp
	push	bp
	
tail\
	push	bp
lbl:	ret
end
	push	bp
W
	; note
lbl:	ret
W
tail\
	dw 1,2,3
end
end
	; note
	push	bp
	mov	ax, bx

	; note
	push	bp
end
lbl:	ret
#define W word
	; note
end
	mov	bp, sp
	
café
	W 5
tail\
	dw 1,2,3
	W 5
W
	dw 1,2,3
	db "s"
	W 5
#define W word
	mov	ax, bx
	db "s"
a W b
	mov	ax, bx
	db "s"
W
	mov	ax, bx
	dw 1,2,3
	
  #if 1
	inside
#endif
café
W
	%x
café
	db "s"
	db "s"
  #if 1
	inside
#endif
tail\
tail\
	; note
/* c */ nop
	W 5
    
	mov	ax, bx

	dw 1,2,3
lbl:	ret
	db "s"
/* c */ nop
	push	bp
	db "s"
W
    
café
W
	mov	ax, bx
/* c */ nop
tail\
W
  	  
a W b
    
	%x
    
lbl:	ret
  	  
    
	
  #if 1
	inside
#endif
	%x
lbl:	ret
lbl:	ret
	; note

	push	bp
	W 5
	db "s"
	mov	bp, sp
/* c */ nop
    
café
	push	bp
  #if 1
	inside
#endif
/* c */ nop
a W b
	; note
	mov	ax, bx


	dw 1,2,3
/* c */ nop
	W 5
	%x
lbl:	ret
end
lbl:	ret
	mov	ax, bx

lbl:	ret
  #if 1
	inside
#endif
	push	bp
W
	%x
#define W word
	W 5
	mov	bp, sp

#define W word
#define W word
	
	mov	ax, bx
a W b
W
  #if 1
	inside
#endif

	db "s"
/* c */ nop
    
  	  
	push	bp

zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
/* c */ nop
	mov	ax, bx
  	  
a W b
	%x
tail\
	
  	  
/* c */ nop
	; note
  	  
	dw 1,2,3
    
lbl:	ret
	%x
    
tail\
  	  
café
	mov	bp, sp
tail\
a W b
/* c */ nop
lbl:	ret
	W 5
tail\

    
	W 5

W
/* c */ nop
	mov	bp, sp
/* c */ nop
	%x
tail\
#define W word
#define W word
lbl:	ret
W
café
a W b
W
  	  
a W b
	W 5
	
	%x
end
	W 5
	; note
	mov	ax, bx

	
/* c */ nop
	%x
a W b
café
W
	mov	ax, bx
	push	bp
café
  	  
/* c */ nop
  #if 1
	inside
#endif
	; note
	mov	bp, sp
	mov	ax, bx
  #if 1
	inside
#endif
	mov	ax, bx
	%x
	db "s"
tail\
a W b
	mov	ax, bx
  	  
end
#define W word
lbl:	ret
W
    
	W 5
	W 5
	
W
	dw 1,2,3
end
	
café
lbl:	ret
	mov	bp, sp
	dw 1,2,3
	db "s"
	dw 1,2,3
	mov	ax, bx
tail\
W
	mov	ax, bx
  	  
	db "s"
	%x
	W 5
	push	bp
tail\
	mov	bp, sp
W
#define W word
	dw 1,2,3
  #if 1
	inside
#endif
  #if 1
	inside
#endif
/* c */ nop
  #if 1
	inside
#endif
#define W word
	mov	ax, bx
end
W
	W 5
#define W word
	; note
    
	; note
lbl:	ret
#define W word
#define W word
end
	db "s"
lbl:	ret
	mov	ax, bx
  	  
/* c */ nop
    
tail\
	; note
	; note
café
  	  
  #if 1
	inside
#endif
	%x
	
    
café
	push	bp
end
#define W word
  	  
	W 5
	; note
	W 5
#define W word
  #if 1
	inside
#endif
  #if 1
	inside
#endif
	mov	ax, bx
#define W word
café
tail\
	%x
	mov	bp, sp
	; note
	dw 1,2,3
café
a W b
end
	push	bp
#define W word
	push	bp
	
	mov	bp, sp
	dw 1,2,3
    
/* c */ nop
	mov	bp, sp
café
end
	mov	ax, bx
end
	%x
	
	db "s"
a W b
	dw 1,2,3
	mov	ax, bx
end
	%x
	mov	ax, bx
café
	W 5
tail\
	mov	bp, sp
	push	bp
a W b
  	  
lbl:	ret
	dw 1,2,3
  #if 1
	inside
#endif
tail\
  #if 1
	inside
#endif
/* c */ nop
W
/* c */ nop
    
	%x
    
  #if 1
	inside
#endif
    
tail\
W
	%x
a W b
W
W
  	  
    
lbl:	ret
	push	bp
  	  
	dw 1,2,3
tail\
	dw 1,2,3
  	  
	%x
#define W word
lbl:	ret
end
/* c */ nop
	mov	ax, bx
  #if 1
	inside
#endif
/* c */ nop
	; note
	W 5
	
	db "s"
/* c */ nop
  	  
	
	mov	bp, sp
  	  
#define W word
/* c */ nop
W
    
	dw 1,2,3
tail\
	mov	bp, sp
  	  
tail\
	mov	ax, bx
  #if 1
	inside
#endif
#define W word
	dw 1,2,3
	dw 1,2,3
	mov	ax, bx
	; note
	
	dw 1,2,3
  #if 1
	inside
#endif
#define W word
    
    
	
	; note
	W 5
    
#define W word
#define W word
a W b
	dw 1,2,3
	; note
  #if 1
	inside
#endif
end
	mov	ax, bx
    

	W 5
/* c */ nop
  #if 1
	inside
#endif
  	  
café
W
	dw 1,2,3
	push	bp
  #if 1
	inside
#endif
  	  
/* c */ nop
W
	%x
	push	bp
end
  #if 1
	inside
#endif
	W 5
W
	
	; note
	mov	bp, sp
	push	bp
a W b

	mov	ax, bx
W
	
tail\
    
a W b
/* c */ nop
	mov	ax, bx
	W 5
lbl:	ret
	%x
tail\
	; note
	mov	bp, sp
  	  
#define W word
    
/* c */ nop
    
a W b
#define W word
	
	%x
café
W
	; note
/* c */ nop
#define W word
    
	
	
#define W word
  	  
end
tail\
#define W word
	
	W 5
lbl:	ret
café
café
	%x
	
  #if 1
	inside
#endif
	%x
  #if 1
	inside
#endif
#define W word
#define W word
	push	bp
	dw 1,2,3
end
end
    
/* c */ nop
	push	bp
café
	W 5
  #if 1
	inside
#endif
	db "s"
#define W word
#define W word
	
	db "s"
	db "s"
end
	dw 1,2,3
	mov	ax, bx
W
	W 5
	
  	  
a W b
#define W word
  	  
  	  
lbl:	ret
tail\

	mov	ax, bx
    
	%x
	push	bp
café
	mov	ax, bx
	dw 1,2,3
	db "s"
    
	push	bp
	dw 1,2,3
	push	bp
	%x

	push	bp
café
	%x
    
	%x
	push	bp
/* c */ nop
	W 5
	; note
tail\
  #if 1
	inside
#endif
    
a W b
	%x
    
  #if 1
	inside
#endif
café
	push	bp
/* c */ nop
W
	W 5
    
/* c */ nop
	mov	ax, bx
	mov	bp, sp
  #if 1
	inside
#endif
a W b
	mov	ax, bx
  	  
    
	%x
	mov	ax, bx
end
	
/* c */ nop
	db "s"
/* c */ nop
lbl:	ret
	
#define W word
#define W word
end
    
end
	mov	bp, sp
end
	
	mov	ax, bx
  	  
	mov	bp, sp
	push	bp
	
	%x
	; note
	mov	bp, sp

	%x

	mov	ax, bx
	dw 1,2,3
end
	mov	ax, bx
	W 5
	dw 1,2,3
	mov	bp, sp
W
lbl:	ret
	mov	bp, sp
	dw 1,2,3
	
	%x
	push	bp
  #if 1
	inside
#endif
  #if 1
	inside
#endif
a W b
W
	mov	bp, sp
café
	push	bp
	
/* c */ nop
	
#define W word
a W b
  	  
tail\
	push	bp
	push	bp
W
a W b
#define W word
	; note
end
	%x
	db "s"
W
	; note
#define W word
end
end
/* c */ nop
  #if 1
	inside
#endif
    
end
	mov	bp, sp
	db "s"
	
    
	W 5
	; note
	push	bp
	mov	ax, bx


	W 5
W
tail\
end
    
	mov	bp, sp
end
end
	push	bp
  #if 1
	inside
#endif
  #if 1
	inside
#endif
end
W
/* c */ nop
tail\
tail\
W
	push	bp
	mov	bp, sp
	
	mov	bp, sp
	W 5
	
	mov	ax, bx
    
	%x
	mov	bp, sp
	; note
  	  
	%x
café
a W b
/* c */ nop
	push	bp
	; note
end
#define W word
	dw 1,2,3

	%x
	dw 1,2,3
lbl:	ret
#define W word
#define W word
	%x
	db "s"
/* c */ nop
	db "s"
café
	push	bp
	
end
	push	bp
    
	
	
	W 5
	mov	ax, bx
	%x
  #if 1
	inside
#endif

#define W word
tail\
	db "s"
	
  #if 1
	inside
#endif
end
	
café
	W 5
    
tail\
a W b
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
#define W word
end
/* c */ nop
W
lbl:	ret
	dw 1,2,3
    
#define W word
	%x
	W 5
W
tail\
/* c */ nop
	mov	ax, bx
	push	bp
	mov	bp, sp
  	  
end
lbl:	ret

W
a W b
lbl:	ret
	W 5

	dw 1,2,3
	db "s"
  	  
  #if 1
	inside
#endif
tail\
	
#define W word
	dw 1,2,3
tail\

	mov	bp, sp
	db "s"
lbl:	ret
  #if 1
	inside
#endif

	W 5
lbl:	ret
a W b
a W b
	push	bp
  #if 1
	inside
#endif
	mov	bp, sp
	
#define W word
/* c */ nop
	mov	bp, sp
	%x
	db "s"

  	  
café
	mov	ax, bx

tail\
end
	db "s"
	; note
	mov	ax, bx
  	  
#define W word
	dw 1,2,3

	; note
café
	db "s"
/* c */ nop
  	  
	push	bp
	
	%x
	db "s"
a W b
    
	db "s"
/* c */ nop
a W b
café
    
/* c */ nop
    

	dw 1,2,3
    
    
lbl:	ret
	mov	ax, bx
  #if 1
	inside
#endif
  	  
	push	bp
	dw 1,2,3
  #if 1
	inside
#endif
tail\
	; note
	db "s"
  	  
/* c */ nop
    
tail\
	mov	ax, bx
	%x
	; note
W
	%x
café
	db "s"
	
  	  
	mov	ax, bx
  #if 1
	inside
#endif
lbl:	ret
/* c */ nop
café
	mov	ax, bx
  #if 1
	inside
#endif
	W 5
	mov	ax, bx
  	  
  	  
	db "s"
a W b
lbl:	ret
  #if 1
	inside
#endif
	dw 1,2,3
	
tail\
  #if 1
	inside
#endif
	
	

	W 5
end
	db "s"
	db "s"
  	  
	push	bp
	dw 1,2,3
	dw 1,2,3
	%x
	dw 1,2,3
	mov	bp, sp
/* c */ nop
a W b
tail\
	mov	bp, sp
    
	; note
	
  	  
#define W word
    
end
#define W word
W
	W 5
	dw 1,2,3
a W b
end
	push	bp
	
a W b
a W b
	%x
  	  

    
café
tail\
  	  
café
	push	bp
	; note
/* c */ nop
tail\
tail\
	db "s"
café
tail\
a W b

lbl:	ret
	push	bp
tail\
  	  
	mov	bp, sp
end
	db "s"
    
    
  	  
	dw 1,2,3
end
lbl:	ret
	mov	ax, bx
	mov	ax, bx
	dw 1,2,3
	%x
	mov	bp, sp
	dw 1,2,3
  	  
end
	W 5
	mov	bp, sp
	db "s"
	W 5
	dw 1,2,3
	db "s"
  #if 1
	inside
#endif
W
W
a W b
end
  	  
	%x
	push	bp
	%x
lbl:	ret
  	  
W
    
	mov	bp, sp
café
a W b
/* c */ nop
	push	bp
/* c */ nop
	W 5
	; note
	
	db "s"
W
  #if 1
	inside
#endif
/* c */ nop
/* c */ nop
  #if 1
	inside
#endif
	mov	ax, bx
lbl:	ret
	; note
  #if 1
	inside
#endif
	push	bp
lbl:	ret
    
/* c */ nop
a W b
café
café
a W b
    
  #if 1
	inside
#endif
tail\
  	  

	
end
a W b
	%x
tail\
	%x
	mov	ax, bx
  	  
/* c */ nop
end
a W b
	; note
	db "s"
#define W word
	push	bp
lbl:	ret
	W 5
	dw 1,2,3
	push	bp
#define W word
	
  	  
	W 5
	push	bp
	%x
	mov	bp, sp
  #if 1
	inside
#endif
  	  
tail\
a W b
	mov	ax, bx
lbl:	ret
	%x
	db "s"
  	  
café
	W 5
	W 5
end
	db "s"
  	  
lbl:	ret
a W b
W
	mov	bp, sp
	dw 1,2,3

end
	mov	ax, bx
  	  
end
  	  
	
W
	%x
	%x
	W 5
	
/* c */ nop
	%x
lbl:	ret
    
	db "s"
	; note
tail\
#define W word
	db "s"
	%x
  #if 1
	inside
#endif
/* c */ nop
	%x
lbl:	ret
	W 5
    
end
#define W word
	mov	bp, sp
	dw 1,2,3

	
    
	W 5
	mov	ax, bx
  #if 1
	inside
#endif
#define W word
  	  
lbl:	ret
end
    
	
	db "s"

  	  
/* c */ nop
    
W
	mov	ax, bx
lbl:	ret
	dw 1,2,3
	db "s"
café
a W b
  	  
	%x
  #if 1
	inside
#endif
W
a W b
tail\
	mov	bp, sp
/* c */ nop
#define W word
	W 5
  #if 1
	inside
#endif
tail\
lbl:	ret
café
	mov	ax, bx
	
  #if 1
	inside
#endif
	W 5
	db "s"
	%x
	dw 1,2,3
lbl:	ret
	dw 1,2,3
W
	mov	bp, sp
	W 5
	mov	bp, sp
a W b
	W 5

	%x
	W 5
tail\
	; note
a W b
a W b
tail\
	mov	bp, sp
/* c */ nop
    
a W b
lbl:	ret
	db "s"
	
	db "s"
#define W word
#define W word


	mov	bp, sp
	db "s"
end
  #if 1
	inside
#endif
	; note
    
    
#define W word
	push	bp
	
	W 5
#define W word
W
lbl:	ret
	dw 1,2,3
	mov	ax, bx
	
	
W
	dw 1,2,3
lbl:	ret
a W b
    
  	  

/* c */ nop
lbl:	ret
lbl:	ret
/* c */ nop


  	  
	mov	bp, sp
	mov	bp, sp
	%x
tail\

	dw 1,2,3
    
café
	mov	ax, bx
/* c */ nop
	mov	bp, sp
    
	W 5
  #if 1
	inside
#endif
end
	
	
a W b
tail\
a W b
  	  
	push	bp
	mov	ax, bx
end
	mov	bp, sp

#define W word
lbl:	ret
W
tail\
end
W
tail\
  	  

	mov	ax, bx
end
	
W
  	  
a W b
tail\
#define W word
W
café
  	  
	%x
end
	
/* c */ nop
tail\
#define W word
tail\
a W b
  #if 1
	inside
#endif
	%x
a W b
end
a W b
#define W word
	dw 1,2,3
W
	
W
end
lbl:	ret
a W b
café
	mov	ax, bx
end

	mov	ax, bx
	W 5
	; note
end
  	  
a W b
  	  
	mov	ax, bx
	db "s"

lbl:	ret
	W 5
tail\
	dw 1,2,3
tail\
#define W word
tail\
#define W word
  #if 1
	inside
#endif
#define W word
	%x
a W b
	push	bp
	mov	ax, bx
	W 5
    
café
	; note
  	  
	push	bp
	push	bp
café

	dw 1,2,3
	W 5
tail\
	push	bp
lbl:	ret
tail\
end
	
    

	db "s"
  #if 1
	inside
#endif
W
	; note
	push	bp
    
	
	mov	bp, sp
	mov	ax, bx
	
	W 5
W
  #if 1
	inside
#endif
	
	; note
  	  
	mov	bp, sp
  #if 1
	inside
#endif
lbl:	ret
	%x
end
#define W word
	dw 1,2,3
    
end
	db "s"
	dw 1,2,3
/* c */ nop
    
/* c */ nop
	dw 1,2,3
	db "s"
#define W word
	dw 1,2,3
café
	mov	ax, bx
end
    
	
café
	dw 1,2,3
	dw 1,2,3


  	  
	mov	bp, sp
W
#define W word
/* c */ nop
#define W word
a W b
	dw 1,2,3
/* c */ nop
    
tail\
  	  
    
#define W word
end
	mov	bp, sp
café
#define W word
W
	db "s"
lbl:	ret
end
	W 5
	W 5
	%x
lbl:	ret
	db "s"
  	  
tail\
	push	bp
	push	bp
  	  
	%x
    
  #if 1
	inside
#endif
a W b
W
    
	mov	bp, sp
end
	db "s"
	mov	bp, sp
W

	push	bp
W
/* c */ nop
    
	
	; note
#define W word
  	  
  #if 1
	inside
#endif
/* c */ nop
	W 5
end
	W 5
café
#define W word
	push	bp
	db "s"
lbl:	ret
	%x
W
	
a W b
#define W word
/* c */ nop
	
	db "s"
    
	dw 1,2,3
	; note
	dw 1,2,3
  	  
a W b
end
  #if 1
	inside
#endif
  #if 1
	inside
#endif
	mov	ax, bx
W
	%x
tail\
lbl:	ret
#define W word
    
    
tail\
	mov	bp, sp
	dw 1,2,3
café
	%x
    
    
	push	bp
  #if 1
	inside
#endif
  	  
end
	mov	ax, bx
lbl:	ret
café
    
lbl:	ret
end
end
	W 5
	mov	bp, sp
    
	%x
/* c */ nop
	db "s"
lbl:	ret
	%x
	push	bp
	dw 1,2,3
  #if 1
	inside
#endif
#define W word
  	  

W
	db "s"
	%x
  	  
#define W word
/* c */ nop
café
a W b
tail\
	mov	ax, bx
lbl:	ret
/* c */ nop
	mov	bp, sp
	
end
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
tail\
    
  #if 1
	inside
#endif
lbl:	ret
	push	bp
café
café
  #if 1
	inside
#endif
lbl:	ret
	; note
	W 5
	db "s"
	dw 1,2,3
	mov	bp, sp
#define W word
end
	push	bp
café
	dw 1,2,3
	W 5
  #if 1
	inside
#endif
W
tail\
	mov	bp, sp
    
	
	dw 1,2,3
    
lbl:	ret
	mov	bp, sp
  	  
end
	mov	bp, sp
lbl:	ret
	db "s"
/* c */ nop
	push	bp
	db "s"
	
  #if 1
	inside
#endif
  #if 1
	inside
#endif
  	  
/* c */ nop
	%x
    
    
	db "s"
café
	push	bp
	mov	bp, sp
  	  
  	  
lbl:	ret
  	  
	
lbl:	ret
	mov	bp, sp
#define W word
    
end
W
lbl:	ret
café
	
  	  
tail\
  	  
café
lbl:	ret
/* c */ nop
end
#define W word
W
	push	bp
	dw 1,2,3
end
	%x
a W b
/* c */ nop
end
    
    
	; note
	dw 1,2,3
	; note
	%x
a W b
	mov	bp, sp
	mov	ax, bx
	mov	bp, sp
	W 5
	db "s"
a W b
W
lbl:	ret
    
	

	W 5
#define W word
/* c */ nop
	db "s"
  	  
    
	mov	bp, sp
  	  
  	  
a W b
lbl:	ret
	db "s"
tail\
	db "s"
	%x
	; note
#define W word
end
end
    
	push	bp
tail\
a W b
	push	bp
café
#define W word
lbl:	ret
	%x
end
	mov	bp, sp
/* c */ nop
#define W word
lbl:	ret
	W 5
tail\
  	  
end
	; note
	; note
#define W word
	; note
	push	bp
tail\
  #if 1
	inside
#endif
/* c */ nop
	push	bp
	db "s"
  	  
	push	bp
end
	push	bp
	dw 1,2,3
  #if 1
	inside
#endif
	push	bp
	push	bp
	mov	ax, bx
	db "s"
  #if 1
	inside
#endif
	
W
    
	push	bp
  #if 1
	inside
#endif
café
#define W word
  #if 1
	inside
#endif
	; note
	push	bp
lbl:	ret
end
    
	W 5
	dw 1,2,3
a W b
end
    

	dw 1,2,3
	mov	bp, sp
	W 5
	
	dw 1,2,3
	
	db "s"
end
    
café
lbl:	ret
	mov	ax, bx
	
	%x
W
#define W word
	dw 1,2,3
a W b
  	  
	%x
	db "s"
	%x
	mov	bp, sp
end
	mov	ax, bx
lbl:	ret
a W b
lbl:	ret
W
	mov	bp, sp
	%x
	; note
end
  	  
	; note
/* c */ nop

a W b
café

	W 5
    
	mov	ax, bx
W
	W 5
#define W word
  #if 1
	inside
#endif
	W 5
/* c */ nop
tail\
/* c */ nop
  #if 1
	inside
#endif
#define W word
	db "s"
	mov	bp, sp
    
end
W
lbl:	ret
tail\
	dw 1,2,3
end
lbl:	ret
W
	mov	ax, bx
#define W word
	W 5
	; note
	push	bp
/* c */ nop
café
	push	bp
café
	; note
a W b
  	  
	%x
end
	push	bp
end
	mov	bp, sp
	W 5
  	  
lbl:	ret
end
    
  	  
    
    
	%x
#define W word
	mov	bp, sp
	W 5
  #if 1
	inside
#endif
a W b
	mov	bp, sp

	
  	  
/* c */ nop
lbl:	ret
    
	mov	ax, bx
	
  	  
	mov	ax, bx
tail\
	; note
café
/* c */ nop
	db "s"
end
	db "s"
  	  
  	  
	push	bp
lbl:	ret
W
/* c */ nop
	

  	  
	
  	  
/* c */ nop
	mov	bp, sp
	W 5
  #if 1
	inside
#endif
tail\
W
	mov	ax, bx

tail\
	push	bp
	%x
end
	mov	ax, bx
  #if 1
	inside
#endif
a W b
tail\
#define W word
a W b
    
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
W
	db "s"
	db "s"
a W b
	
    
	mov	bp, sp

  	  
W
	push	bp
	dw 1,2,3
end
    
café
tail\
café
end
lbl:	ret
	push	bp
	W 5
    
#define W word
	db "s"
	W 5
    
	db "s"
  	  
W
/* c */ nop
#define W word
	
	mov	ax, bx
end
	; note
    
    
	mov	ax, bx
	
	db "s"
/* c */ nop
	push	bp
	dw 1,2,3
	push	bp
	
	mov	bp, sp
café
	push	bp
	
tail\
café
lbl:	ret
#define W word
#define W word
café
W
	W 5
	mov	ax, bx
    
    
	; note
	
	push	bp
end
lbl:	ret
	mov	bp, sp
  #if 1
	inside
#endif
	mov	ax, bx
tail\
#define W word
	W 5
	%x
	mov	ax, bx
	db "s"
	mov	bp, sp
	push	bp
/* c */ nop
café
	; note
#define W word
	mov	ax, bx
a W b
	W 5
  #if 1
	inside
#endif
  	  
	
	db "s"
	db "s"
	W 5
	%x
	push	bp

  #if 1
	inside
#endif
lbl:	ret
  #if 1
	inside
#endif
	%x
  #if 1
	inside
#endif
  	  
	db "s"
	%x
tail\
/* c */ nop
	%x
a W b
a W b
/* c */ nop
	; note
  	  
	%x
  	  
	W 5
	push	bp
tail\
	; note
	W 5
café

	W 5
	db "s"
  	  
    

tail\
	push	bp

	; note
café
    
	mov	ax, bx
end
#define W word
	; note
	W 5
  	  
	db "s"
    
	W 5
	mov	bp, sp
/* c */ nop
	db "s"
lbl:	ret
	push	bp
	%x
end
end
tail\
W
	db "s"
W
  	  
    
W
    
end
    
	push	bp
  #if 1
	inside
#endif
	mov	bp, sp
    
	dw 1,2,3
lbl:	ret
W
	db "s"
	W 5
lbl:	ret
/* c */ nop
	%x
	db "s"
	push	bp
café
a W b
  #if 1
	inside
#endif
  #if 1
	inside
#endif
	W 5
	push	bp
tail\
	%x
end
/* c */ nop
a W b
/* c */ nop
  #if 1
	inside
#endif
	
end
	mov	ax, bx
end
/* c */ nop
W
a W b
a W b
	; note
#define W word
    
tail\
/* c */ nop
	
	mov	ax, bx
	db "s"
lbl:	ret
end
	
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
lbl:	ret
lbl:	ret

	W 5
	; note
end
	mov	ax, bx
  #if 1
	inside
#endif
  #if 1
	inside
#endif
	%x
lbl:	ret
	dw 1,2,3
a W b
	push	bp
  #if 1
	inside
#endif
a W b
	mov	bp, sp
  	  
	db "s"

	mov	bp, sp
#define W word
#define W word
/* c */ nop
	


tail\
tail\
	dw 1,2,3

W
	push	bp
    
#define W word
	; note
	push	bp

café
  	  
	
	W 5
café
/* c */ nop
tail\
  	  
	W 5
    
tail\
#define W word
a W b
/* c */ nop
#define W word
	; note
a W b
lbl:	ret
	db "s"
/* c */ nop
W
  	  
	mov	bp, sp
	W 5
    
tail\

  #if 1
	inside
#endif
	dw 1,2,3
  #if 1
	inside
#endif
	

	push	bp
  #if 1
	inside
#endif
end
tail\
/* c */ nop
lbl:	ret
café
tail\
lbl:	ret
    
lbl:	ret
a W b
café
/* c */ nop
a W b
W
	db "s"
	mov	ax, bx
	%x
	mov	bp, sp
#define W word
	mov	ax, bx
	%x
a W b
a W b
	%x
	; note
    
	; note
	mov	bp, sp
  #if 1
	inside
#endif

	dw 1,2,3
  	  
  	  
  #if 1
	inside
#endif
end
end
	mov	ax, bx
	; note
#define W word

end
W
	%x
W
a W b
	push	bp
a W b

lbl:	ret
#define W word

	W 5
	push	bp
	db "s"
tail\
	; note
end
tail\
#define W word
	%x
lbl:	ret
lbl:	ret
	W 5
a W b
	mov	bp, sp
  	  
	db "s"

/* c */ nop
	db "s"
/* c */ nop
  	  
end
lbl:	ret

/* c */ nop
	push	bp
tail\
#define W word
  #if 1
	inside
#endif
	mov	bp, sp
café
a W b
  #if 1
	inside
#endif
  	  
lbl:	ret
café
	
end
#define W word
	db "s"
end
W
end
#define W word
end
a W b
	mov	ax, bx
	db "s"
	W 5
	%x

	W 5
  	  
W
	; note
	; note
café
	W 5
	W 5
	W 5

  	  
	%x
W
/* c */ nop
	mov	ax, bx
	mov	ax, bx
tail\
	; note
café
	%x
  #if 1
	inside
#endif
	%x
	W 5
tail\
W
W
tail\
end
a W b
	dw 1,2,3
/* c */ nop
lbl:	ret
	W 5
tail\
	mov	bp, sp
	dw 1,2,3
tail\
	db "s"
  	  
	mov	ax, bx
a W b
	db "s"
  	  
#define W word
W
	push	bp
a W b
tail\
#define W word
  	  
	; note
  	  
café
	; note
	mov	ax, bx
	dw 1,2,3
	; note
	db "s"
	%x
  	  
#define W word
	W 5
	push	bp
  #if 1
	inside
#endif
	mov	ax, bx
W

lbl:	ret
  	  
W
	W 5
tail\
	db "s"
	db "s"
lbl:	ret
café
	push	bp
	
lbl:	ret
	push	bp
end
a W b

a W b
	W 5
/* c */ nop
	W 5
	W 5
tail\
  #if 1
	inside
#endif
a W b
a W b
#define W word
	dw 1,2,3
W
W
	mov	bp, sp
	dw 1,2,3
    
  	  
	; note
/* c */ nop
/* c */ nop
W
	; note

W
	

tail\
    
	; note
café
	; note
café
	
end
	%x
tail\
end
a W b
a W b
	push	bp
  	  
	push	bp

W
    
W
end
	mov	bp, sp

#define W word
    
/* c */ nop
	; note
W
end
	dw 1,2,3
  	  
  	  
/* c */ nop
	; note
	mov	ax, bx
café
W
#define W word
lbl:	ret
  #if 1
	inside
#endif

/* c */ nop
	%x
end
    
    
	dw 1,2,3
a W b
	; note
	mov	bp, sp
#define W word
	db "s"
W
tail\
	dw 1,2,3
W
	W 5
    
	; note
	mov	bp, sp
  	  
	; note
/* c */ nop
#define W word
#define W word
	mov	ax, bx

	db "s"
	; note
end
	%x
  #if 1
	inside
#endif
/* c */ nop
lbl:	ret
lbl:	ret
	mov	ax, bx
#define W word
a W b
    
W
end
end
    
	W 5
	W 5
café
	push	bp
	mov	bp, sp
	dw 1,2,3
a W b
	%x
	%x
lbl:	ret
	; note
	dw 1,2,3
café
lbl:	ret
	
end
	dw 1,2,3
	db "s"
	

    
W
    
	; note
tail\
	%x
#define W word
lbl:	ret
	%x
  #if 1
	inside
#endif

	push	bp
	W 5
end
  #if 1
	inside
#endif
a W b
	%x
end
/* c */ nop
	W 5
	W 5
end
tail\
café
tail\
	push	bp
  	  
	db "s"
  #if 1
	inside
#endif
#define W word
end
	W 5
	mov	ax, bx
tail\
	mov	ax, bx

lbl:	ret
W
  #if 1
	inside
#endif
end
	mov	bp, sp
  	  
	db "s"
	push	bp
	mov	ax, bx
	mov	bp, sp
    
	dw 1,2,3
	; note
end
	
	
tail\
a W b
	
café
	db "s"
#define W word
	W 5
	
	W 5
lbl:	ret
	mov	bp, sp
	W 5
	%x
W
	; note
	%x
    

	%x
	dw 1,2,3

	db "s"
	db "s"
	dw 1,2,3
	
  	  
	
	W 5
	
tail\

	; note
	mov	bp, sp
tail\

  #if 1
	inside
#endif
a W b
end
	push	bp
end
  	  
end
	mov	bp, sp
end
café
	dw 1,2,3
W
  #if 1
	inside
#endif
	dw 1,2,3
	push	bp
	; note
  #if 1
	inside
#endif
W
    
tail\
	mov	ax, bx
	W 5
	mov	ax, bx


	dw 1,2,3
	%x
	%x
	; note

lbl:	ret
	%x
	%x
lbl:	ret
	mov	bp, sp
	mov	ax, bx
/* c */ nop
	dw 1,2,3
  #if 1
	inside
#endif
  	  
	W 5
a W b
	dw 1,2,3
W
café
#define W word
W
#define W word
	db "s"
café
	%x
  #if 1
	inside
#endif
	mov	ax, bx
lbl:	ret
	db "s"
	
	db "s"
	push	bp
tail\
	db "s"
	dw 1,2,3

lbl:	ret
	; note
/* c */ nop
end
	db "s"
    
	%x
  #if 1
	inside
#endif
	mov	bp, sp
	mov	bp, sp
/* c */ nop
lbl:	ret
	%x
	dw 1,2,3
	%x
	mov	bp, sp
  	  

	mov	ax, bx
	mov	ax, bx
	push	bp
	mov	ax, bx

    
W
a W b
W
lbl:	ret
lbl:	ret
  	  

W
	%x
	; note
	W 5
end
tail\
café
tail\
	mov	ax, bx
	db "s"
	%x
/* c */ nop
café

	%x
W
	; note
a W b
	mov	bp, sp
	%x
	mov	bp, sp
end
	push	bp
#define W word
	; note

tail\
	dw 1,2,3
lbl:	ret
a W b
	
a W b
	push	bp
lbl:	ret
end
	dw 1,2,3
	dw 1,2,3
a W b
#define W word
a W b
	%x
tail\
W
W
	
	%x
  	  
end
	dw 1,2,3
	
	mov	bp, sp
	mov	ax, bx
	mov	bp, sp
    
	; note
  #if 1
	inside
#endif
	mov	bp, sp
W
	mov	ax, bx
    
café
  #if 1
	inside
#endif
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
	mov	bp, sp
	dw 1,2,3
#define W word
  	  
W
    
lbl:	ret
  #if 1
	inside
#endif
    
/* c */ nop
a W b
	
	W 5
#define W word

end
	
a W b
	; note
	push	bp
	; note
tail\
café
a W b
	mov	ax, bx
	W 5
	%x
W
  #if 1
	inside
#endif
	
	dw 1,2,3
  	  
end
	%x
#define W word
a W b

	dw 1,2,3
	; note
	db "s"
	; note

W
tail\
#define W word
	%x
	dw 1,2,3
	
	mov	bp, sp
	%x
	mov	bp, sp
	db "s"
    
	mov	bp, sp
	push	bp

	; note
  #if 1
	inside
#endif
#define W word
	db "s"
end
end
	mov	bp, sp
  	  
	mov	bp, sp
#define W word
	dw 1,2,3
a W b
	%x
	W 5
	mov	bp, sp
	mov	ax, bx
	W 5
W
	mov	bp, sp
	push	bp
  	  
	

	db "s"
/* c */ nop
	mov	bp, sp
tail\
tail\
/* c */ nop
	
	%x
W
	push	bp
	
#define W word
	mov	ax, bx
#define W word
    
lbl:	ret
	
end
	push	bp
	%x
#define W word
  #if 1
	inside
#endif
W
  #if 1
	inside
#endif
  #if 1
	inside
#endif
	%x
	mov	ax, bx
	dw 1,2,3
W
	%x
	mov	bp, sp
	%x
  #if 1
	inside
#endif
	W 5
/* c */ nop
	%x
  #if 1
	inside
#endif
	dw 1,2,3
café
#define W word
	push	bp
	mov	bp, sp
a W b
	db "s"
lbl:	ret
/* c */ nop
a W b
#define W word
a W b
    
	
	push	bp
end
	db "s"
  	  
	db "s"
lbl:	ret
	; note
	dw 1,2,3
  #if 1
	inside
#endif
#define W word
	mov	ax, bx
W
	mov	ax, bx
/* c */ nop
  	  
	
/* c */ nop
    
/* c */ nop
	
  #if 1
	inside
#endif
    
	push	bp
end
café
	mov	bp, sp
	mov	bp, sp
	dw 1,2,3
end
	W 5
café
lbl:	ret
	; note
W
	W 5
	mov	bp, sp
end

tail\
	
  	  
	push	bp
tail\
	dw 1,2,3
	push	bp
	%x
	
tail\
end
tail\
  #if 1
	inside
#endif
W
#define W word
tail\
	mov	ax, bx
	; note
a W b
W
a W b
/* c */ nop
	
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
W

	%x
	; note
  	  
#define W word
	mov	ax, bx
	%x
    

tail\
a W b
	db "s"
	mov	bp, sp
	mov	bp, sp
lbl:	ret
	W 5
	%x
  	  
	; note
    
	%x
  #if 1
	inside
#endif
end
tail\
	; note
W
  #if 1
	inside
#endif
	%x
end
#define W word
W
	mov	ax, bx
#define W word
tail\
	push	bp
	; note
	dw 1,2,3
    
a W b
/* c */ nop
	
#define W word
	mov	ax, bx
    
	db "s"
W
	dw 1,2,3
lbl:	ret
    
	
	dw 1,2,3
  #if 1
	inside
#endif
	; note
W
	%x
a W b
	W 5
café
	mov	ax, bx
  #if 1
	inside
#endif
	%x
café
end
  #if 1
	inside
#endif

	mov	bp, sp
café
	%x
/* c */ nop
tail\
café
	mov	bp, sp
	mov	ax, bx
	mov	ax, bx
#define W word
#define W word
	dw 1,2,3
café
	db "s"
	dw 1,2,3
end
  #if 1
	inside
#endif

lbl:	ret
    
a W b
	mov	ax, bx
	dw 1,2,3
	dw 1,2,3
	; note
	; note
W

	%x
end
	%x
tail\
	dw 1,2,3
	W 5
	mov	ax, bx
	dw 1,2,3
/* c */ nop
	mov	bp, sp
	dw 1,2,3
	
/* c */ nop
tail\
W


W
	dw 1,2,3
W
	dw 1,2,3

#define W word

	mov	bp, sp
	mov	ax, bx
/* c */ nop
  	  
	mov	ax, bx
  #if 1
	inside
#endif
#define W word
	dw 1,2,3
    
end
#define W word
/* c */ nop
	%x
/* c */ nop

lbl:	ret
	dw 1,2,3
    
end
café
	mov	ax, bx
  #if 1
	inside
#endif

tail\
café
/* c */ nop
  #if 1
	inside
#endif
#define W word
	db "s"
	db "s"
#define W word
/* c */ nop
	push	bp

	push	bp
	mov	bp, sp
	mov	ax, bx
	push	bp

	; note
	W 5
café
	mov	ax, bx
	mov	ax, bx
/* c */ nop
	dw 1,2,3
	; note
/* c */ nop
  	  
	mov	ax, bx
/* c */ nop
	mov	ax, bx
	
	dw 1,2,3
	%x
café
/* c */ nop
	
	%x
a W b
a W b
  	  
W
	db "s"
	db "s"
tail\
	dw 1,2,3
	push	bp
	%x
café
lbl:	ret
W
	db "s"

  #if 1
	inside
#endif
café
café
    
	mov	ax, bx
	%x
	%x
a W b
  #if 1
	inside
#endif
café
	push	bp
	; note
	dw 1,2,3

#define W word
tail\
	db "s"
tail\
/* c */ nop
#define W word
	dw 1,2,3
	; note
W
/* c */ nop
	W 5
tail\
end
café
	db "s"
a W b

	mov	ax, bx
	W 5
	
	push	bp
lbl:	ret
W
    

#define W word
	db "s"
#define W word
  #if 1
	inside
#endif
	
/* c */ nop
	
/* c */ nop
    
	
	W 5
	mov	bp, sp
café
#define W word
  #if 1
	inside
#endif
  	  
	W 5
tail\
W
  #if 1
	inside
#endif
    
	dw 1,2,3
    

#define W word
  	  
W
lbl:	ret
tail\
a W b
lbl:	ret
    
	mov	bp, sp
	; note
    
  #if 1
	inside
#endif
end
end
#define W word
	mov	ax, bx
a W b
	db "s"
café
	W 5
tail\
  	  
	dw 1,2,3
	W 5
	; note
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
end
	mov	bp, sp
    
    
end

/* c */ nop
	
    

W
#define W word
	mov	ax, bx
	push	bp
  #if 1
	inside
#endif
  	  
    
a W b
  	  
  #if 1
	inside
#endif
  	  
	
/* c */ nop
	mov	ax, bx
tail\
a W b
W
end
	db "s"
a W b
tail\
lbl:	ret
	
	mov	bp, sp
  #if 1
	inside
#endif
	
café
	mov	bp, sp
	
	db "s"
W
	%x
W
	mov	ax, bx
	%x
	W 5
/* c */ nop
    
  #if 1
	inside
#endif

café
#define W word
/* c */ nop
  	  
lbl:	ret
lbl:	ret
	%x
	%x

	dw 1,2,3
lbl:	ret
	W 5
	; note
tail\
	
a W b
  	  
café
    
  #if 1
	inside
#endif
lbl:	ret
	W 5
	mov	ax, bx
  	  
	W 5
/* c */ nop
	push	bp
lbl:	ret
	%x
café
	W 5
	push	bp
	W 5
W
  #if 1
	inside
#endif
	; note
W
#define W word
end

	; note
	mov	ax, bx
#define W word
tail\
	
café
  #if 1
	inside
#endif
W
end
  #if 1
	inside
#endif
a W b
end
	mov	bp, sp
  #if 1
	inside
#endif
/* c */ nop
	
  #if 1
	inside
#endif

café
    
	db "s"
	; note
end

lbl:	ret
	mov	bp, sp
tail\
	db "s"
	%x
	
	%x
    
end
	W 5
	; note
  #if 1
	inside
#endif
	mov	bp, sp
#define W word
	push	bp
    

W
lbl:	ret
	dw 1,2,3
café
	%x
	; note
  #if 1
	inside
#endif
#define W word
#define W word
	dw 1,2,3
tail\
/* c */ nop
	%x
a W b
lbl:	ret
a W b
	
end
tail\
W
  #if 1
	inside
#endif
  	  
	db "s"
	; note
  #if 1
	inside
#endif
W
	%x
  #if 1
	inside
#endif
	W 5
a W b
	
W
end
	%x

a W b
  	  

	db "s"
W

	; note
	dw 1,2,3
  	  
  #if 1
	inside
#endif
	; note
#define W word
	mov	bp, sp
café
W
	push	bp
  #if 1
	inside
#endif
	%x
lbl:	ret
/* c */ nop
  #if 1
	inside
#endif
  	  
	mov	bp, sp
  	  
end
  	  
/* c */ nop
café
#define W word
lbl:	ret
	dw 1,2,3
	dw 1,2,3
	W 5
	W 5
    
	
a W b
  #if 1
	inside
#endif
	; note

  	  
	dw 1,2,3
	push	bp
	push	bp
	%x
  #if 1
	inside
#endif
	%x
  	  
	
	push	bp
	db "s"
	%x
	W 5
	%x
	mov	ax, bx
	
café
	mov	bp, sp
tail\
a W b
W
a W b
a W b
  #if 1
	inside
#endif
tail\
	db "s"
end
	W 5
#define W word
	push	bp
	push	bp
  	  
tail\
	dw 1,2,3
	push	bp
#define W word
	%x
end
a W b
	db "s"
	

	; note
	
café
  #if 1
	inside
#endif
    

  #if 1
	inside
#endif
	%x
	dw 1,2,3
#define W word
/* c */ nop
  #if 1
	inside
#endif

W
	; note
tail\
/* c */ nop
	push	bp
	
	push	bp
  #if 1
	inside
#endif
tail\
    
	dw 1,2,3
	%x
  #if 1
	inside
#endif
  #if 1
	inside
#endif
/* c */ nop
#define W word
	db "s"
café
café
  #if 1
	inside
#endif
café
	push	bp
	mov	ax, bx
	W 5
	W 5
    
	db "s"
	%x
	; note
	; note
/* c */ nop
	W 5
/* c */ nop
  #if 1
	inside
#endif
W
	
	; note
W
	dw 1,2,3
	mov	bp, sp
café
end
	W 5
  	  
	
	db "s"
end
	db "s"
end
end
	%x
#define W word
	mov	bp, sp
  	  
a W b
	; note
tail\
end
end
end
lbl:	ret
	W 5
	dw 1,2,3
	
  #if 1
	inside
#endif
tail\
  #if 1
	inside
#endif
	dw 1,2,3
  	  
café
	db "s"
  	  
tail\
end
	
a W b
	
	mov	bp, sp
	mov	bp, sp
    
end
a W b
café
a W b
W
lbl:	ret
    
  #if 1
	inside
#endif

a W b
	mov	bp, sp
tail\
	%x
lbl:	ret
	
  #if 1
	inside
#endif
  #if 1
	inside
#endif
  #if 1
	inside
#endif
	push	bp
a W b
#define W word
	dw 1,2,3
	%x
	dw 1,2,3
	W 5
	%x
a W b
  	  
	push	bp
#define W word
	%x
	mov	bp, sp
	db "s"

	; note
#define W word
	mov	ax, bx
tail\
	W 5
	; note
a W b
end
	; note
café
	mov	bp, sp
	W 5
lbl:	ret
  	  
café
#define W word
café
	mov	bp, sp
end
/* c */ nop
  	  
	mov	ax, bx
	W 5
lbl:	ret
	push	bp
tail\
	mov	ax, bx
end
  	  
    
a W b
#define W word
	dw 1,2,3
  #if 1
	inside
#endif
  	  
	db "s"
	
	
	; note
W
    
    
tail\
	db "s"
	
W
	W 5
    
a W b
lbl:	ret
	
café
	mov	bp, sp
a W b
a W b
end
	push	bp
a W b

#define W word
café
  #if 1
	inside
#endif
	
	dw 1,2,3
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
	
lbl:	ret
	; note
  #if 1
	inside
#endif
lbl:	ret
/* c */ nop
	%x
café
	push	bp
	
#define W word
	push	bp
	W 5
	push	bp
a W b
	W 5
tail\
	
	mov	bp, sp
	mov	ax, bx
W
	mov	bp, sp
	push	bp
	push	bp
end
	mov	bp, sp
end
/* c */ nop
	mov	bp, sp
	W 5
café
	mov	bp, sp
	db "s"
café
	db "s"
  	  
end
  #if 1
	inside
#endif
café
café
	dw 1,2,3
	%x
lbl:	ret
tail\
  #if 1
	inside
#endif

café

	dw 1,2,3
  	  
a W b
	dw 1,2,3
	dw 1,2,3
	dw 1,2,3

  #if 1
	inside
#endif
  #if 1
	inside
#endif
	; note
	push	bp
lbl:	ret
café
	

    
café
a W b
  #if 1
	inside
#endif
/* c */ nop
	push	bp
	db "s"
	; note
	db "s"
  	  
tail\
end
  	  


	%x
lbl:	ret
	dw 1,2,3
café
	W 5
	
a W b
	mov	ax, bx
tail\
/* c */ nop

  	  
lbl:	ret
W
  #if 1
	inside
#endif
end
	%x

lbl:	ret
#define W word
	db "s"
lbl:	ret
a W b

	dw 1,2,3
  #if 1
	inside
#endif
	db "s"
tail\
	W 5
	dw 1,2,3
#define W word
/* c */ nop
  #if 1
	inside
#endif
	db "s"
    
a W b
	mov	bp, sp
end
	db "s"
café
  #if 1
	inside
#endif
/* c */ nop
	mov	ax, bx
/* c */ nop
	W 5
tail\
	db "s"
  	  
tail\
	%x
end
W
  #if 1
	inside
#endif
	; note
	db "s"
	push	bp
	dw 1,2,3
	mov	ax, bx
	; note
	push	bp
end
café
café
W
  	  
a W b
	push	bp
lbl:	ret
lbl:	ret
W
	; note
W
	; note
    
  #if 1
	inside
#endif
tail\
	%x
/* c */ nop
	push	bp
    
	%x
	%x
  #if 1
	inside
#endif
  	  
	mov	bp, sp
	dw 1,2,3
lbl:	ret
tail\
tail\
#define W word
	W 5
	push	bp
	W 5
	mov	ax, bx
tail\
lbl:	ret
	mov	bp, sp
	dw 1,2,3

a W b
café
tail\
  	  
#define W word
a W b
a W b
  #if 1
	inside
#endif
a W b
	
	db "s"
	%x
	mov	ax, bx
	
/* c */ nop
	
	%x
#define W word
  	  
    
W
	mov	ax, bx
tail\
	
	dw 1,2,3
	dw 1,2,3
	
	push	bp
	push	bp
	; note
end
end
    

    
    
	
	; note
end
/* c */ nop
W
	mov	ax, bx
/* c */ nop
W
	mov	bp, sp
	push	bp
    

café
    
	%x
café
	%x
lbl:	ret
lbl:	ret
	push	bp

a W b
  #if 1
	inside
#endif
	mov	bp, sp
	W 5
  #if 1
	inside
#endif
  	  
end
	mov	ax, bx
	
	%x
	push	bp
tail\
	; note
tail\
a W b
	push	bp
	; note
café
	
	W 5
café
	push	bp
#define W word
end
a W b
	mov	ax, bx
	mov	ax, bx
	mov	bp, sp
/* c */ nop
café
#define W word
	
/* c */ nop
	mov	ax, bx
lbl:	ret
	%x
	dw 1,2,3
    
a W b
	%x

  	  
#define W word
/* c */ nop
	; note
	; note

	db "s"
	dw 1,2,3
	dw 1,2,3
	mov	bp, sp
	mov	ax, bx
	db "s"
	; note
  #if 1
	inside
#endif
lbl:	ret
a W b
    
#define W word
	
tail\
	%x
  #if 1
	inside
#endif
	push	bp
café
	
	mov	ax, bx
	db "s"
  	  
end
	; note
#define W word
tail\
  #if 1
	inside
#endif

	dw 1,2,3
	%x
    
tail\
	db "s"
#define W word
	mov	ax, bx
  	  
	db "s"
tail\
	db "s"
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
    
/* c */ nop
	mov	bp, sp
    
/* c */ nop
end
	mov	ax, bx
W
    
  	  
	
	db "s"
	mov	bp, sp
    
	db "s"
/* c */ nop
	mov	bp, sp

	push	bp
a W b
lbl:	ret
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
	dw 1,2,3
a W b
	W 5
end
  	  
  #if 1
	inside
#endif
/* c */ nop
lbl:	ret
	
end
W
tail\
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
a W b
end
/* c */ nop
	mov	ax, bx
    
café
	; note
	; note
	push	bp
	
tail\
	push	bp
	; note
  #if 1
	inside
#endif
	db "s"
    
#define W word
	db "s"
	push	bp
#define W word
	db "s"
end
	push	bp
lbl:	ret
	db "s"
	push	bp
café
	
	; note
	mov	bp, sp
a W b
	%x
  	  
    
café
end
#define W word
	
a W b
	mov	bp, sp
  	  
  #if 1
	inside
#endif
lbl:	ret
end
	mov	ax, bx
	dw 1,2,3
	push	bp
	push	bp
#define W word
#define W word
/* c */ nop
	
	push	bp
	
	mov	ax, bx
	mov	bp, sp
    
lbl:	ret
a W b
/* c */ nop
	; note
	dw 1,2,3
	
a W b
	push	bp
	dw 1,2,3
  #if 1
	inside
#endif

W

	
  	  
	W 5
	
	%x
	; note
W
	
	mov	ax, bx
W
W
	db "s"
	
	
	dw 1,2,3
  #if 1
	inside
#endif
lbl:	ret
  	  
	mov	ax, bx
	; note
	push	bp

	db "s"
	db "s"
	push	bp
	mov	bp, sp
W
	mov	bp, sp
	push	bp
W
	; note
	push	bp
W
	; note
    
	
	%x
	mov	ax, bx
a W b
  #if 1
	inside
#endif
lbl:	ret
	dw 1,2,3
	%x
a W b
tail\
	push	bp
W
a W b
	db "s"
/* c */ nop
	
	db "s"
  #if 1
	inside
#endif
	; note
W
a W b
  #if 1
	inside
#endif
	; note
	push	bp
	mov	bp, sp
a W b
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
	db "s"
	W 5
    
end
	dw 1,2,3
/* c */ nop
	db "s"
W
	push	bp
W
    
a W b
    
	dw 1,2,3
#define W word
	; note
#define W word
a W b
/* c */ nop
/* c */ nop
	push	bp
end
  #if 1
	inside
#endif
#define W word
	db "s"
/* c */ nop
    
	W 5
/* c */ nop
	
a W b


  	  
a W b
	mov	ax, bx
tail\
    
	dw 1,2,3
café
    
	mov	bp, sp
    
	push	bp
	db "s"
	
W
	mov	bp, sp
#define W word
lbl:	ret
	mov	ax, bx

W
a W b
tail\
  #if 1
	inside
#endif
	mov	bp, sp
	push	bp
end
    
  #if 1
	inside
#endif
	mov	ax, bx
	db "s"
W
	W 5
	mov	ax, bx
  	  
a W b
W
/* c */ nop
	; note
	W 5
W
	dw 1,2,3
end
	
	%x
    
tail\
	mov	ax, bx
café
end
	%x
	push	bp
	db "s"
	mov	ax, bx
a W b
café
	; note
  	  
#define W word
  #if 1
	inside
#endif
	db "s"
/* c */ nop
	mov	bp, sp
/* c */ nop
	W 5
	db "s"
	mov	bp, sp
  	  
	db "s"
W
    
	dw 1,2,3
end
W
	mov	bp, sp
    
/* c */ nop
/* c */ nop
café
lbl:	ret
  	  

café
	%x
lbl:	ret
tail\
  #if 1
	inside
#endif
	push	bp
	mov	bp, sp
	dw 1,2,3
    
#define W word
/* c */ nop
	%x
	%x
end
  #if 1
	inside
#endif
lbl:	ret
	
café
	; note
	; note
	%x
a W b
a W b
	push	bp
tail\
    
	mov	ax, bx
W

	; note
	
    
end
café
	mov	bp, sp
	db "s"
#define W word
  	  
	push	bp
	
	push	bp
lbl:	ret
	mov	ax, bx
	
	mov	ax, bx
  #if 1
	inside
#endif
end
	mov	ax, bx
	dw 1,2,3
	
	%x
café
	
lbl:	ret
#define W word
lbl:	ret
	push	bp
end
	mov	ax, bx
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
café
	; note
    
	W 5

	mov	ax, bx
	dw 1,2,3
café
	%x
	%x
	mov	ax, bx
	db "s"
#define W word
a W b

	
  	  
	dw 1,2,3
café
	; note
  #if 1
	inside
#endif
  #if 1
	inside
#endif
end
  	  
	W 5
  	  


tail\
	; note
	push	bp
	W 5
	mov	ax, bx
	; note
    
  	  
	%x
/* c */ nop
lbl:	ret
tail\
tail\
	push	bp
    
	db "s"
W
lbl:	ret


end
	W 5
    
	mov	ax, bx
tail\
W
café
tail\
  	  
	; note
W
	mov	bp, sp
tail\
a W b
	db "s"
  	  
	%x
	; note

	; note
	W 5
    
	db "s"
	%x
W
café
	; note
	mov	ax, bx
	%x
	mov	ax, bx
  	  
	mov	bp, sp
  #if 1
	inside
#endif
	mov	ax, bx
/* c */ nop
	mov	ax, bx
	%x
end
a W b
	mov	bp, sp
W
	%x
	mov	bp, sp
	mov	ax, bx
	; note
	dw 1,2,3


	%x
#define W word
W
	dw 1,2,3
