nop
%conv kill -TERM $$
a
%endc
ret
