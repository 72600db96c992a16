nop
%conv sort
b
a
%endc
