// With --strict=warnings a port fails its CI run at the first difference.
#define	N 1
        dw N
