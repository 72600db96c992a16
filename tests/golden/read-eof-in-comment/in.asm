a
/* open
b