// Found under its name as written:
#include "config.inc"
// Found along the -i list, in inc/ and then in lib/:
#include <sys.inc>
#include <io.inc>

        mov edi, STDOUT
        call write_line
        EXIT(0)
