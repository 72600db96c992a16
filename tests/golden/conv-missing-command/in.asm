nop
%conv
a
%endc
%conv 
b
%endc
%conv	
c
%endc
%conv -l
d
%endc
ret
