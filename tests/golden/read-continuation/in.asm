ab\
cd
e\ 
f\

g
lost\
