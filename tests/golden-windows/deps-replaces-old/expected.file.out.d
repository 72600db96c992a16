out.asm: in.asm a.inc
a.inc:
