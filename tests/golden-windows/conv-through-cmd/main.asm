before
%conv type <in> > <out>
line one
  line two
%endc
%conv -l type <input> ><output>
third
%endc
after
