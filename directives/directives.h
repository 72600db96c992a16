// directives/directives.h: turns source lines into logical lines. Drops blank
// lines, carries out directive lines, drops skipped conditional sections and
// returns every other line macro-expanded.
#ifndef RIX_DIRECTIVES_DIRECTIVES_H
#define RIX_DIRECTIVES_DIRECTIVES_H

#include <cstddef>
#include <cstdint>

// 0 with the next output line in buffer (at most size bytes with the
// terminator), 1 at the end of input.
std::uint16_t next_logical_line(char* buffer, std::uint16_t size);
// True when the line next_logical_line gave last holds no literal, comment,
// control byte, backslash or byte above 0x7F (so label renaming and the
// splitting of lines have nothing to do in it but at a prefix), and its
// length then.
extern bool logical_line_plain;
extern std::size_t logical_line_length;
// True while the lines read are text to keep: the input has not ended and
// no conditional section passes over them.
bool keeping_lines();
// The body of the macro named by the first word of text, or null.
const char* is_defined(const char* text);
// Carries out #undef: removes the macro named by the leading word, if any.
void undefine_macro(const char* text);
// Back to COND_NONE with an empty stack.
void reset_directives();

#endif  // RIX_DIRECTIVES_DIRECTIVES_H
