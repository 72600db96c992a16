%CONV sort
b
a
%endc
%Conv sort
%convert cat
x
   %Endc
