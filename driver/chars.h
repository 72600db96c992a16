// driver/chars.h: rix's own byte classes. Every blank, identifier and digit
// test goes through char_class, never the C library, because rix counts '_'
// and some bytes above 0x7F as letters.
#ifndef RIX_DRIVER_CHARS_H
#define RIX_DRIVER_CHARS_H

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

#endif  // RIX_DRIVER_CHARS_H
