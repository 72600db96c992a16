out.s: in.asm x.inc
x.inc:
