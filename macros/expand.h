// macros/expand.h: macro expansion of one text into a caller's buffer. One
// left-to-right scan; arguments are not expanded before they are put in, so
// words run across argument borders; a macro is never expanded inside its own
// expansion.
#ifndef RIX_MACROS_EXPAND_H
#define RIX_MACROS_EXPAND_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Expands source into dest (capacity bytes with the terminator) and removes
// the ESCAPE_MARK bytes from the result. With in_condition nonzero, "defined"
// and the name after it pass through unexpanded. Returns 0, or 1 after
// reporting "Line after macro expansion too long"; dest then holds the first
// capacity - 1 characters.
std::uint16_t expand_line(char* dest, std::uint16_t capacity,
                          const char* source, std::uint16_t in_condition);

// What expand_plain_line and expand_by_put_in tell of a result.
struct PlainExpansion {
  bool substituted = false;  // a word was replaced by what its macro gives
  // The result holds no literal (but those of expand_by_put_in's text),
  // comment, control byte, backslash or byte above 0x7F either (label
  // renaming finds nothing in it but at a prefix), and length bytes.
  bool plain = false;
  std::size_t length = 0;
};

// expand_line for a source line that holds no literal, comment, control
// byte, mark, backslash or byte above 0x7F (the reader's raw_line_plain), of
// the given length and followed by a byte that is no word character (its
// terminator, in raw_line): only its words are looked at, and the words and
// calls that need nothing more (see expand_by_put_in) are replaced by their
// bodies at once.
// Returns what expand_line does.
std::uint16_t expand_plain_line(char* dest, std::uint16_t capacity,
                                const char* source, std::size_t length,
                                PlainExpansion& result);

// For a text like expand_plain_line's but for its literals (copied whole,
// as the full scan copies them), of length bytes followed by one that is
// no word character: true when its expansion needs no more than
// bodies put in for words, and fits the capacity. A body is put in when its
// macro is object-like and idle and the body holds only plain bytes and
// words, each naming no macro or one whose body is put in the same way.
// A call of a function-like macro is put in the same way when its
// arguments hold no literal and are as many as its parameters. When
// result.substituted dest holds the expansion; if not, the expansion is the
// text itself and dest holds nothing of use. False when the full expansion
// is needed.
bool expand_by_put_in(char* dest, std::size_t capacity, const char* text,
                      std::size_t length, PlainExpansion& result);

// Makes every macro idle again after a run that ended in the middle of an
// expansion (a fatal report), releasing its argument texts.
void reset_expansion();

// The work counted for the last line expanded (calls entered, argument bytes
// gathered, body bytes read).
std::size_t line_work_spent();

// A test seam, not a user option: when the environment variable
// RIX_WORK_TRACE names a file at the start of a run, each line whose
// expansion counted work adds "FILE:LINE WORK" to it, so that the tests can
// hold the roads of a line to the same work. Closed by reset_expansion.
void open_work_trace();
// Adds the line just expanded to the trace; each road calls it once it has
// taken the line.
extern std::FILE* work_trace_file;  // open_work_trace's file, or null
void write_line_work();
inline void trace_line_work() {
  if (work_trace_file != nullptr) write_line_work();
}

#endif  // RIX_MACROS_EXPAND_H
