nop
%conv sh -c 'exit 3'
a
%endc
ret
