one
#error oops





























two
