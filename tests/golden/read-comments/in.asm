a/* x /* y */ z */b
c */ d
e /* open
still */ f
g // gone \
gone too
'/*' "//" h
i /* it's */ j
k
