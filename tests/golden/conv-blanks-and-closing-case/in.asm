  %conv tr a-z A-Z
mov ax,1
  lbl: nop
  %ENDC trailing ignored
%conv tr x '\n'
axxb
	%Endc
end
