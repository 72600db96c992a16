@@1: nop
@@
#pragma local
@@1: nop
jmp @@1
  @@
@@
@@1: jmp @@1
x@@1 _@@1 .@@1 $@@1 9@@1
db '@@1',"@@2" ; @@3
(@@1),-@@2+[@@3]
@@@@1
#pragma once
#pragma LOCAL
@@5
#pragma local
@@5
