out.asm: in.asm ok.inc
ok.inc:
