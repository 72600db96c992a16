#define ENTRY(name) dq name##_command
// The block's lines are expanded first, then sorted by the outside command.
commands:
%conv sort
ENTRY(zebra)
ENTRY(apple)
ENTRY(mango)
%endc
        dq 0
