// macros/expand.h: macro expansion of one text into a caller's buffer. One
// left-to-right scan; arguments are not expanded before they are put in, so
// words run across argument borders; a macro is never expanded inside its own
// expansion.
#ifndef RIX_MACROS_EXPAND_H
#define RIX_MACROS_EXPAND_H

#include <cstdint>

// Expands source into dest (capacity bytes with the terminator) and removes
// the ESCAPE_MARK bytes from the result. With in_condition nonzero, "defined"
// and the name after it pass through unexpanded. Returns 0, or 1 after
// reporting "Line after macro expansion too long"; dest then holds the first
// capacity - 1 characters.
std::uint16_t expand_line(char* dest, std::uint16_t capacity,
                          const char* source, std::uint16_t in_condition);

// Makes every macro idle again after a run that ended in the middle of an
// expansion (a fatal report), releasing its argument texts.
void reset_expansion();

#endif  // RIX_MACROS_EXPAND_H
