%conv -Lcat
b
%endc
