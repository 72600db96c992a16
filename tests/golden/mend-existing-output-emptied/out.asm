a much longer older output
of two lines
