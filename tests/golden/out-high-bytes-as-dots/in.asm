db 'café',€ÿ ; À
#pragma local
À@@1 é@@2 @@3°
	nop	
