// tests/unit/expr_test.cpp: #if expression values and their diagnostics.
// Every row compares the value and the whole console text, headers included.
#include "expr/expr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "directives/directives.h"
#include "input/reader.h"
#include "macros/define.h"

namespace {

// The header report gives every error while t.asm line 1 is read.
std::string err(const char* message) {
  return std::string("**Error** t.asm(1): ") + message + "\n\a";
}

struct Row {
  std::string text;
  std::uint16_t value;
  std::string diagnostics;
};

class Expr : public testing::Test {
 protected:
  void SetUp() override {
    current_file_name = "t.asm";
    current_line = 1;
  }
  void TearDown() override {
    undefine_macro("FOO");
    current_file_name.clear();
    current_line = 0;
  }
  void check(const Row& r) {
    SCOPED_TRACE("text: " + r.text);
    testing::internal::CaptureStdout();
    const std::uint16_t value = evaluate_condition(r.text.c_str());
    const std::string diagnostics = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.value, value);
    EXPECT_EQ(r.diagnostics, diagnostics);
  }
};

// Each adjacent pair of the ten levels, in both orders: every row but those
// of parentheses and equal levels has another value when the two levels
// trade places.
TEST_F(Expr, Precedence) {
  const std::string none;
  const Row rows[] = {
      {"1 + 2 * 3", 7, none},  // * over +
      {"2 * 3 + 1", 7, none},
      {"(1 + 2) * 3", 9, none},
      {"2 * (3 + 4) - 1", 13, none},
      {"1 + 1 << 1", 4, none},  // + over <<
      {"1 << 1 + 1", 4, none},
      {"2 << 1 < 3", 0, none},  // << over <
      {"1 < 2 << 1", 1, none},
      {"1 < 2 == 2 > 1", 1, none},  // < over ==
      {"2 == 2 < 3", 0, none},
      {"1 & 2 == 2", 1, none},  // == over &
      {"2 == 2 & 1", 1, none},
      {"1 ^ 3 & 2", 3, none},  // & over ^
      {"2 & 3 ^ 1", 3, none},
      {"3 | 1 ^ 1", 3, none},  // ^ over |
      {"1 ^ 1 | 3", 3, none},
      {"1 | 6 ^ 3 & 5", 7, none},  // three levels, any swap of two shows
      {"2 | 1 && 0", 0, none},     // | over &&
      {"0 && 1 | 2", 0, none},
      {"1 || 0 && 0", 1, none},  // && over ||
      {"0 && 0 || 1", 1, none},
      {"1||0&&0", 1, none},    // operators need no blanks around them
      {"8 - 2 - 1", 5, none},  // equal precedence groups from the left
      {"2 * 3 % 4", 2, none},
  };
  for (const Row& r : rows) check(r);
}

// 16-bit unsigned arithmetic.
TEST_F(Expr, UnsignedArithmetic) {
  const std::string none;
  const Row rows[] = {
      {"-1 > 0", 1, none},
      {"-1 < 0", 0, none},
      {"-1 / 2", 32767, none},
      {"7 % 3", 1, none},
      {"0 - 1", 65535, none},
      {"65535 + 1", 0, none},
      {"65535 * 65535", 1, none},  // the product is taken in 32 bits
      {"300 * 300", 24464, none},
      {"~0", 65535, none},
      {"!0", 1, none},
      {"!7", 0, none},
      {"+3", 3, none},
      {"- -1", 1, none},
      {"3 ^ 5", 6, none},
      {"3 | 5", 7, none},
      {"2 && 3", 1, none},
      {"0 || 0", 0, none},
      {"2 <= 2", 1, none},
      {"3 >= 4", 0, none},
      {"1 != 1", 0, none},
  };
  for (const Row& r : rows) check(r);
}

// Shifts use the count's low five bits; 16..31 shift everything out.
TEST_F(Expr, Shifts) {
  const std::string none;
  const Row rows[] = {
      {"1 << 4", 16, none},      {"1 << 15", 32768, none},
      {"1 << 16", 0, none},      {"1 << 31", 0, none},
      {"1 << 32", 1, none},      {"0x8000 >> 15", 1, none},
      {"0x8000 >> 16", 0, none}, {"0x8000 >> 33", 0x4000, none},
  };
  for (const Row& r : rows) check(r);
}

// Numbers as a 32-bit C90 strtol with base 0 reads them, low 16 bits.
TEST_F(Expr, Numbers) {
  const std::string none;
  const Row rows[] = {
      {"0x10", 16, none},
      {"0X1f", 31, none},
      {"010", 8, none},
      {"0", 0, none},
      {"65536", 0, none},
      {"0x12345", 0x2345, none},
      {"4294967296", 0xFFFF, none},  // saturates at 0x7FFFFFFF, no wrap
      {"0x100000000", 0xFFFF, none},
      {"08", 0, err("Extra symbols in number representation (08) detected")},
      {"12abc", 12,
       err("Extra symbols in number representation (12abc) detected")},
      {"0x", 0, err("Extra symbols in number representation (0x) detected")},
      {"0b101", 0,  // no binary numbers
       err("Extra symbols in number representation (0b101) detected")},
      {"1" + std::string(90, 'a'), 1,  // the word is cut at 79 characters
       err(("Extra symbols in number representation (1" + std::string(78, 'a') +
            ") detected")
               .c_str())},
  };
  for (const Row& r : rows) check(r);
}

// Words that no macro replaced; NAME is never defined.
TEST_F(Expr, UndefinedWords) {
  const std::string none;
  const Row rows[] = {
      {"NAME", 0, none},
      {std::string(200, 'X') + " + 1", 1, none},  // the rest is skipped
      {"defined NAME", 0, none},
      {"defined(NAME)", 0, none},
      {"defined ( NAME )", 0, none},
      {"!defined(NAME)", 1, none},
      {"defined", 0, none},
      {"defined $X", 0, err("One of ' (' expected")},
      {"defined(NAME", 0, err("')' expected")},
      {"defined(NAME) BAR", 0, err("Operation before 'BAR' omited")},
  };
  for (const Row& r : rows) check(r);
}

TEST_F(Expr, CharacterConstants) {
  const std::string none;
  const Row rows[] = {
      {"'a'", 97, none},
      {"'ab'", 195, none},
      {"'\xFF\xFF'", 510, none},  // bytes count unsigned
      {"'a' == 97", 1, none},
      {"'\\n'", 10, none},
      {"'\\\\'", 92, none},
      {"'\\f' + '\\r' + '\\t' + '\\v'", 12 + 13 + 9 + 11, none},
      {"'a", 97, none},  // unterminated: runs to the end
      {"'abc'", 195, err("Character constant too long")},
      {"''", 0, err("Character constant omited")},
      {"'\\", 0, err("Character constant omited")},
      {"'\\qa'", 97, err("Unknown '\\q' sequence")},
      {"'\\''", 0,  // no escape for the quote
       err("Unknown '\\'' sequence") + err("Character constant omited")},
      {"'abc'x", 195,
       err("Operation before 'x' omited") + err("Character constant too long")},
  };
  for (const Row& r : rows) check(r);
}

// Syntax errors, and where the expression ends.
TEST_F(Expr, SyntaxErrors) {
  const std::string none;
  const Row rows[] = {
      {"", 0, err("Operand expected")},
      {"1 +", 1, err("Operand expected")},
      {"1 )", 1, err("Extra symbols after expression encounted")},
      {"1 2", 1, none},
      {"1 = 2", 1, err("Unknown op-code '='")},
      {"1 += 2", 3, err("Unknown unary operation =")},  // + then =2
      {"(1", 1, err("')' expected")},
      {"((1)", 1, err("')' expected")},
      {"(1)2", 1, err("Operation before '2' omited")},
      {"(1) + 2", 3, none},
      {"$2", 2, err("Unknown unary operation $")},
      {")", 0, err("Unknown unary operation )") + err("Operand expected")},
  };
  for (const Row& r : rows) check(r);
}

TEST_F(Expr, DivisionByZero) {
  const std::string none;
  const Row rows[] = {
      {"1 / 0", 0, err("Division by zero")},
      {"1 % 0", 0, err("Division by zero")},
      {"5 / 0 + 1", 1, err("Division by zero")},
  };
  for (const Row& r : rows) check(r);
}

// A decided && or || silences only the tighter-binding continuation.
TEST_F(Expr, ShortCircuitSilencing) {
  const std::string none;
  const Row rows[] = {
      {"0 && 1 + $2", 0, none},
      {"0 && $2", 0, err("Unknown unary operation $")},
      {"1 || 0 * $2", 1, none},
      {"1 || $2", 1, err("Unknown unary operation $")},
      {"0 || 1 + $2", 1, err("Unknown unary operation $")},
      {"0 && 1 = 2", 0, err("Unknown op-code '='")},
      {"0 && 1 + 2 = 3", 0, none},
      {"0 && 1 + (2", 0, none},
      {"0 && 1 + 'abc'", 0, none},
      {"0 && 1 + 1 / 0", 0, none},
      {"1 || 1 / 0", 1, none},
      {"0 && 1 + -$2", 0, err("Unknown unary operation $")},  // unary: on
      {"0 && 1 + '\\q'", 0, err("Unknown '\\q' sequence")},   // always shown
  };
  for (const Row& r : rows) check(r);
}

TEST_F(Expr, DefinedNames) {
  define_macro("FOO 1");
  ASSERT_NE(nullptr, is_defined("FOO")) << "FOO 1 defines no macro";
  const std::string none;
  const Row rows[] = {
      {"defined FOO", 1, none},
      {"defined(FOO)", 1, none},
      {"defined ( FOO )", 1, none},
      {"!defined(FOO)", 0, none},
      {"defined FOO && !defined BAR", 1, none},
      {"defined(FOO) BAR", 1, err("Operation before 'BAR' omited")},
      {"FOO", 0, none},  // an unexpanded name is just a word
  };
  for (const Row& r : rows) check(r);
}

// The reader recurses once per nesting level; a line full of openers or
// unary operators must neither crash nor hang.
TEST_F(Expr, DeepNesting) {
  std::string unclosed;
  for (int i = 0; i < 1000; ++i) unclosed += err("')' expected");
  const Row rows[] = {
      {std::string(1000, '!') + "0", 0, ""},
      {std::string(1000, '-') + "1", 1, ""},
      {std::string(1000, '(') + "1", 1, unclosed},
      {std::string(500, '(') + "7" + std::string(500, ')'), 7, ""},
  };
  for (const Row& r : rows) check(r);
}

}  // namespace
