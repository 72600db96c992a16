#include "semi;colon.inc"
#include "pct%1.inc"
#include "pct%%.inc"
#include "pct%{1}.inc"
#include "env%!x.inc"
#include "two  blanks.inc"
#include "back\slash.inc"
#include "bq`x.inc"
#include "'sq.inc'"
#include "plain.inc"
#line 100 ctlx.asm
control
#line 200 ctl;x.asm
not_carried
#line 300 esc%1.asm
escape
#line 400 del\x.asm
delete
