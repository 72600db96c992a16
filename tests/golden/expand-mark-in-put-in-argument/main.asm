#define PASTE(x, y)
#define Z PASTE(a, b) c
Z
