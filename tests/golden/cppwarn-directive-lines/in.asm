// Lines that cpp takes as directives and rix as text: cpp allows any
// blank around # and the name, and ends the name at any other byte.
// rix: the line as text       cpp: defines A
#define	A 1
	#define B 2
#	define C 3
// rix: the line as text       cpp: opens a conditional
#if(0)
        if_text
#endif
// In a skipped section, an #else that rix does not see.
// rix: nothing                cpp: else_branch
#if 0
	#else
        else_branch
#endif
// #if lines that rix does not count, in a conditional passed over whole
// (where a tab after the '#' counts) and in a skipped section (where it does
// not): rix ends the outer conditional early.
// rix: inner                  cpp: nothing
#if 0
#if 1
	#if 1
#endif
#	if 1
#endif
        inner
#endif
#endif
// Directives of cpp that rix does not have stay text.
#warning check this
#include_next <sys.inc>
#ifdef A
#elifdef B
#endif
// No warning: lines that are no directive to cpp either.
# a comment of GNU as
#	comment with a tab
	mov eax, 1	# a tab before a comment
