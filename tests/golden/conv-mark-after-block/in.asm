nop
%conv cat
b
  ; c
a
%endc
ret
%conv cat
x
