nop
%conv cat <in>
a
%endc
ret
