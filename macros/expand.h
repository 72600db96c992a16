// macros/expand.h: macro expansion of one text into a caller's buffer. One
// left-to-right scan; arguments are not expanded before they are put in, so
// words run across argument borders; a macro is never expanded inside its own
// expansion.
#ifndef RIX_MACROS_EXPAND_H
#define RIX_MACROS_EXPAND_H

#include <cstddef>
#include <cstdint>

// Expands source into dest (capacity bytes with the terminator) and removes
// the ESCAPE_MARK bytes from the result. With in_condition nonzero, "defined"
// and the name after it pass through unexpanded. Returns 0, or 1 after
// reporting "Line after macro expansion too long"; dest then holds the first
// capacity - 1 characters.
std::uint16_t expand_line(char* dest, std::uint16_t capacity,
                          const char* source, std::uint16_t in_condition);

// expand_line for a source line that holds no literal, comment, control
// byte, mark, backslash or byte above 0x7F (the reader's raw_line_plain), of
// the given length: it is copied at once and only its words are looked at.
// Returns what expand_line does; as_is tells whether dest is the source
// itself, every word left as it stood.
std::uint16_t expand_plain_line(char* dest, std::uint16_t capacity,
                                const char* source, std::size_t length,
                                bool& as_is);

// For a text like expand_plain_line's, of length bytes followed by one
// that is no word character: true when its expansion needs no more than
// bodies put in for words (each naming an idle object-like macro whose body
// holds no reference, literal, control byte or word that may name a macro)
// and fits the capacity. substituted then tells whether any word was
// replaced; if so dest holds the expansion, if not it is the text itself
// and dest is untouched. False when the full expansion is needed.
bool expand_inert_line(char* dest, std::size_t capacity, const char* text,
                       std::size_t length, bool& substituted);

// Makes every macro idle again after a run that ended in the middle of an
// expansion (a fatal report), releasing its argument texts.
void reset_expansion();

#endif  // RIX_MACROS_EXPAND_H
