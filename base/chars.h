// base/chars.h: rix's own byte classes. Every blank, identifier and digit
// test goes through char_class, never the C library, because rix counts '_'
// and some bytes above 0x7F as letters.
#ifndef RIX_BASE_CHARS_H
#define RIX_BASE_CHARS_H

#include <cstddef>
#include <cstdint>

enum : std::uint8_t {
  CC_SPACE = 0x01,    // blank: space, tab, newline, vertical tab, form feed, CR
  CC_DIGIT = 0x02,    // decimal digit
  CC_UPPER = 0x04,    // upper-case letter, '_' and 0x80..0x8F
  CC_LOWER = 0x08,    // lower-case letter, 0x90..0x97 and 0xB0..0xB7
  CC_HEX = 0x10,      // a..f and A..F, set beside a letter bit
  CC_CONTROL = 0x20,  // control character
  CC_PUNCT = 0x40,    // punctuation
  CC_IDENT = CC_DIGIT | CC_UPPER | CC_LOWER,  // any of these: identifier byte
};

// The class bits of each byte value; index with the unsigned byte.
extern const std::uint8_t char_class[256];

inline bool is_blank(char c) {
  return (char_class[static_cast<unsigned char>(c)] & CC_SPACE) != 0;
}
inline bool is_ident(char c) {
  return (char_class[static_cast<unsigned char>(c)] & CC_IDENT) != 0;
}
inline bool is_digit(char c) {
  return (char_class[static_cast<unsigned char>(c)] & CC_DIGIT) != 0;
}

// A byte 0x01..0x1F: what the reader marks and the scans class as control.
inline bool is_control_byte(unsigned char b) { return b != 0 && b < 0x20; }

// A backslash (label renaming splits the line there) or a byte above 0x7F
// (it becomes '.'): the bytes that renaming changes.
inline bool is_split_or_high(unsigned char b) { return b == '\\' || b > 0x7F; }

// Folds a lower-case letter to its capital and leaves every other byte alone,
// so that only a..z and A..Z compare equal across case.
inline unsigned char fold_case(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  return (char_class[b] & CC_LOWER) ? static_cast<unsigned char>(b - 0x20) : b;
}

// Moves the cursor over CC_SPACE bytes; stops at the first other byte, the
// terminating NUL included.
inline void skip_blanks(const char*& cursor) {
  while (is_blank(*cursor)) ++cursor;
}
inline void skip_blanks(char*& cursor) {
  while (is_blank(*cursor)) ++cursor;
}

// The rule of a quoted literal, for every reader of literals: it opens with
// quote, a quote right after a backslash does not close it, and an unclosed
// literal runs to the end of the text. next_byte gives the bytes after the
// opening quote, 0 at the end. Returns the literal's length, both quotes
// included.
template <typename NextByte>
std::size_t measure_literal(unsigned char quote, NextByte next_byte) {
  unsigned char before = quote;
  std::size_t n = 1;
  for (;;) {
    const unsigned char c = next_byte();
    if (c == 0) return n;
    ++n;
    if (c == quote && before != '\\') return n;
    before = c;
  }
}

// The length of the quoted literal at text (text[0] is its quote).
inline std::size_t literal_length(const char* text) {
  const char* p = text;
  return measure_literal(static_cast<unsigned char>(*p),
                         [&p] { return static_cast<unsigned char>(*++p); });
}

#endif  // RIX_BASE_CHARS_H
