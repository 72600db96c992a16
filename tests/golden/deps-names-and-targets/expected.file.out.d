out\ put.o $$weird\#.o: in.asm my\ file.inc cost$$.inc h\#1.inc c\:d.inc back\\\\\ slash.inc
my\ file.inc:
cost$$.inc:
h\#1.inc:
c\:d.inc:
back\\\\\ slash.inc:
