out.asm: in.asm a.inc dir\b.inc c.inc dir\c.inc
a.inc:
dir\b.inc:
c.inc:
dir\c.inc:
