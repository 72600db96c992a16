a
b \
c
xy
lastignored
