top
%conv sort
c
%conv tr a-z A-Z
b
a
%endc
d
%endc
end
