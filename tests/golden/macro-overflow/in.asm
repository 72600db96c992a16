#define H abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij
#define K H H H H H H H H H H
K K
K 0123456789abc
K 0123456789abcd
