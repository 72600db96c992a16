%conv echo x ><out>; cat <in> >><out>
one
%endc
%conv cat <INPUT> > <OUTPUT>
two
%endc
%conv cat <In> > <Out>
three
%endc
%conv cat <Input> ><Output>
four
%endc
%conv sed 's/</[/g' <IN> ><OUT>
a<b
%endc
%conv cp <iNpUt> <oUtPuT>
six
%endc
