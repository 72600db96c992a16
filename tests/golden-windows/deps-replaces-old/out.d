old.o: old.asm and a longer line than the new rule has
