// tests/unit/chars_test.cpp: the byte classes and blank skipping.
#include "base/chars.h"

#include <gtest/gtest.h>

// Only the CC_IDENT bit is checked here. The rows above 0x7F sit on both sides of each change:
// 0x97 and 0x98, 0xAF and 0xB0, 0xB7 and 0xB8.
TEST(CharClass, IdentifierBytes) {
  struct Row {
    unsigned byte;
    bool ident;
  };
  const Row rows[] = {
      {'_', true},   {'$', false},  {'.', false},  {'@', false},  {'?', false},
      {'0', true},   {'z', true},   {'Z', true},   {0x7F, false}, {0x80, true},
      {0x8F, true},  {0x90, true},  {0x97, true},  // high letters
      {0x98, false}, {0xAF, false}, {0xB0, true},  {0xB7, true},  {0xB8, false},
      {0xBF, false}, {0xC0, false}, {0xFF, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.byte);
    EXPECT_EQ(r.ident, (char_class[r.byte] & CC_IDENT) != 0);
  }
}

// Compares the whole class byte, so a stray extra bit fails as well as a missing one. Rows stand
// at range ends, where bits combine: 'F' is 0x14, the letter bit 0x04 plus 0x10, while 'G' is 0x04
// alone.
TEST(CharClass, ExactClassBytes) {
  struct Row {
    unsigned byte;
    std::uint8_t cls;
  };
  const Row rows[] = {
      {0x00, 0x20}, {0x08, 0x20}, {0x09, 0x21}, {0x0D, 0x21}, {0x0E, 0x20},
      {0x1F, 0x20}, {0x20, 0x01}, {0x21, 0x40}, {0x2F, 0x40}, {0x30, 0x02},
      {0x39, 0x02}, {0x3A, 0x40}, {0x40, 0x40}, {0x41, 0x14}, {0x46, 0x14},
      {0x47, 0x04}, {0x5A, 0x04}, {0x5B, 0x40}, {0x5E, 0x40}, {0x5F, 0x04},
      {0x60, 0x40}, {0x61, 0x18}, {0x66, 0x18}, {0x67, 0x08}, {0x7A, 0x08},
      {0x7B, 0x40}, {0x7E, 0x40}, {0x7F, 0x20}, {0x80, 0x04}, {0x90, 0x08},
      {0x98, 0x40}, {0xB0, 0x08}, {0xB8, 0x40}, {0xC0, 0x00}, {0xFF, 0x00},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.byte);
    EXPECT_EQ(r.cls, char_class[r.byte]);
  }
}

TEST(CharClass, SkipBlanks) {
  struct Row {
    const char* text;
    std::size_t skipped;
  };
  const Row rows[] = {
      {"", 0},  // NUL is no blank
      {"  x", 2},     {"\t\n\v\f\r x", 6},
      {"\x1F\tx", 0},  // a marked tab stops the skip
      {"\x7F", 0},     // DEL is control, not blank
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const char* cursor = r.text;
    // The cursor is moved in place, so its distance from the text's start is the number of blanks
    // skipped.
    skip_blanks(cursor);
    EXPECT_EQ(r.skipped, static_cast<std::size_t>(cursor - r.text));
  }
}

// Folding takes 0x20 off a lower-class byte, once: 0x90 gives 0x70, which is 'p' and would itself
// fold again.
TEST(CharClass, FoldCase) {
  EXPECT_EQ('A', fold_case('a'));
  EXPECT_EQ('Z', fold_case('z'));
  EXPECT_EQ('A', fold_case('A'));
  EXPECT_EQ('@', fold_case('@'));
  // 0x90 is a letter of the lower class but has no ASCII capital
  EXPECT_EQ(0x70, fold_case('\x90'));
}
