#pragma local @@ S%s_N%n_W%5d_X%x_P%%_E%
@@a
@@
@@
@@
@@
@@
@@
@@
@@
#pragma local @@ %d.%i.%u.%X.%o.%04x.%-3d|%+d.%.3d.%ld
@@b
