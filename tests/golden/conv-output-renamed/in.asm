#pragma local
%conv sed s/@@1/@@2/
#define VAL 5
@@1: mov ax,VAL
@@
@@1: mov bx,VAL\ret
%endc
VAL
