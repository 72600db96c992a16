%conv printf '%01500d\n%01023d\n' 0 0
x
%endc
