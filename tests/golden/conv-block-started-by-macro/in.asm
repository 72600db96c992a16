#define UPPER %conv tr a-z A-Z
#define END %endc
mov ax,1
UPPER
mov bx,2
END
mov cx,3
  UPPER
nop
%endc
