before
%conv exit 3
line
%endc
after
