nop
%conv rix-no-such-command
a
%endc
ret
