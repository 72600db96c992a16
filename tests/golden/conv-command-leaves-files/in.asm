%conv cat <in> > <out>; touch <out>.left; mkdir <out>.dir; touch <out>.dir/f
x
%endc
