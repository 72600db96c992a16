first
bad\
op_2
after_join
// a comment \
swallowed by it
after_comment
one\
 two\three
after_split
%conv \
cat
conv_line
%endc
last
