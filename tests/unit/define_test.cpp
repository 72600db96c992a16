// tests/unit/define_test.cpp: definition texts and the bodies they store,
// redefinitions, and the -d option text.
#include "macros/define.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/settings.h"
#include "input/reader.h"
#include "macros/symbols.h"
#include "portable.h"

namespace {

Macro* find_macro(const char* name) {
  return static_cast<Macro*>(*symbol_table.find_slot(name));
}

// Thirty or more parameters p1,p2,... and a body naming the last one.
std::string many_parameters(const char* name, int count) {
  std::string text = std::string(name) + "(";
  for (int i = 1; i <= count; ++i)
    text += (i > 1 ? ",p" : "p") + std::to_string(i);
  return text + ") p" + std::to_string(count);
}

class DefineTest : public testing::Test {
 protected:
  void SetUp() override {
    symbol_table.clear();
    current_file_name = "t.asm";
    current_line = 3;
  }
  void TearDown() override { symbol_table.clear(); }
  // What list_macros_to writes.
  static std::string listing() {
    MemoryStream stream;
    list_macros_to(stream.file);
    return stream.finish();
  }
  // Runs define_macro and returns what it reported.
  static std::string define(const std::string& text) {
    testing::internal::CaptureStdout();
    define_macro(text.c_str());
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(DefineTest, StoredBodies) {
  struct Row {
    std::string text;
    const char* name;
    std::int16_t count;
    const char* body;  // null: nothing defined
    const char* diagnostic;
  };
  const std::string thirty = many_parameters("T", 30);
  const std::string thirty_one = many_parameters("T", 31);
  const Row rows[] = {
      {"N 10", "N", 0, "10", ""},
      {"E", "E", 0, "", ""},
      {"ADD(a, b) a + b", "ADD", 2, "\x01 + \x02", ""},
      {"CAT(x,y) x ## y", "CAT", 2, "\x01\x02", ""},
      {"F() body", "F", 1, "body", ""},  // the one parameter has no name
      {"G (x) x", "G", 0, "(x) x", ""},
      {"M(x) 'x' x", "M", 1, "'x' \x01", ""},
      {"P(w) w1 w", "P", 1, "w1 \x01", ""},
      {"A+1", "A", 0, "+1", ""},
      {"", "", 0, "", ""},
      {"9N(x) x", "9N", 1, "\x01", ""},
      {"N    a  \x1F\t  b   ", "N", 0, "a \x1F b", ""},
      {"N\x1F\t"
       "1",
       "N", 0, "\x1F 1", ""},              // escaped tab after the name
      {"N 1\x1F\t", "N", 0, "1\x1F", ""},  // escaped blank at the end
      {"N ## a ##", "N", 0, "a", ""},
      {"N a   ##   b ## c", "N", 0, "abc", ""},
      {"Q(x) \"a  ## x\" x", "Q", 1, "\"a  ## x\" \x01", ""},
      {"U(x) 'x y", "U", 1, "'x y", ""},  // unclosed literal runs to the end
      {"L(x) 'a\\' x' x", "L", 1, "'a\\' x' \x01", ""},
      {"R(a b, c) ab c", "R", 2, "\x01 \x02", ""},
      {"D(x,x) x", "D", 2, "\x01", ""},  // the first of equal names wins
      {"H(x) xa 0x10 x_ X", "H", 1, "xa 0x10 x_ X", ""},
      {thirty, "T", 30, "\x1E", ""},
      {"F(a,b", "F", 0, nullptr, "**Error** t.asm(3): ) expected\n\a"},
      {thirty_one, "T", 0, nullptr,
       "**Error** t.asm(3): Too many parameters in macro 'T'\n\a"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    symbol_table.clear();
    EXPECT_EQ(r.diagnostic, define(r.text));
    const Macro* m = find_macro(r.name);
    if (r.body == nullptr) {
      EXPECT_EQ(nullptr, symbol_table.root);
      continue;
    }
    ASSERT_NE(nullptr, m);
    EXPECT_STREQ(r.name, m->name);
    EXPECT_EQ(r.count, m->parameter_count);
    EXPECT_EQ(std::string(r.body), m->body);
    EXPECT_EQ(nullptr, m->argument_slots[0]);  // idle
  }
}

TEST_F(DefineTest, Redefinition) {
  struct Row {
    const char* first;
    std::string second;
    const char* diagnostic;
    bool replaced;
    std::int16_t count;
    const char* body;
  };
  const char* const warning =
      "*Warning* t.asm(3): Redefinition of 'N' is not identical\n\a";
  const std::string long_body = "N " + std::string(1100, 'x');
  const Row rows[] = {
      {"N 1", "N 1", "", false, 0, "1"},
      {"N a  b", "N a b", "", false, 0, "a b"},    // blank runs do not count
      {"N(a) a", "N(b) b", "", false, 1, "\x01"},  // nor parameter names
      {"N 1", "N 2", warning, true, 0, "2"},
      {"N 1", "N(x) 1", warning, true, 1, "1"},  // the count alone differs
      {"N 1",
       "N\x1F\t"
       "1",
       warning, true, 0, "\x1F 1"},
      // Texts longer than a redefinition is compared in at once.
      {"N(a) a", "N(" + std::string(300, 'p') + ") " + std::string(300, 'p'),
       "", false, 1, "\x01"},
      {long_body.c_str(), long_body, "", false, 0, nullptr},
      {"N 1", "N(x", "**Error** t.asm(3): ) expected\n\a", false, 0, "1"},
      {"N 1", many_parameters("N", 31),
       "**Error** t.asm(3): Too many parameters in macro 'N'\n\a", false, 0,
       "1"},
  };
  // Identical redefinitions are dropped by a shortcut too: both roads.
  const bool shortcuts = shortcuts_on;
  for (const bool on : {true, false})
    for (const Row& r : rows) {
      SCOPED_TRACE(r.second + (on ? "" : " (no shortcuts)"));
      shortcuts_on = on;
      symbol_table.clear();
      define("B 0");
      define("Z 0");
      define(r.first);
      const Macro* before = find_macro("N");
      EXPECT_EQ(r.diagnostic, define(r.second));
      const Macro* m = find_macro("N");
      ASSERT_NE(nullptr, m);
      EXPECT_EQ(r.replaced, m != before);
      EXPECT_EQ(r.count, m->parameter_count);
      EXPECT_EQ(std::string(r.body ? r.body : r.first + 2), m->body);
      // The replacement took the old node's place between B and Z.
      EXPECT_EQ(m, symbol_table.root->right->left);
    }
  shortcuts_on = shortcuts;
}

TEST_F(DefineTest, FromOption) {
  struct Row {
    const char* argument;
    const char* name;
    std::int16_t count;
    const char* body;
  };
  const Row rows[] = {
      {"NAME", "NAME", 0, ""},
      {"NAME=text", "NAME", 0, "text"},
      {"NAME=", "NAME", 0, ""},
      {"F(a,b)=a+b", "F", 2, "\x01+\x02"},
      {"A+B=1", "A", 0, "+B=1"},  // an "=" after neither name nor ")" stays
      {"N=a=b", "N", 0, "a=b"},
      {"", "", 0, ""},
      // Raw control bytes are marked as the reader marks them, so none is
      // stored as a parameter reference.
      {"F(x)=x\x01x", "F", 1, "\x01\x1F\x01\x01"},
      {"N=a\x1F", "N", 0, "a\x1F\x1F"},
      {"N=a\tb", "N", 0, "a b"},  // a bare tab is a blank
      {"N='a\tb' \"\x02\"", "N", 0, "'a\x1F\tb' \"\x1F\x02\""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.argument);
    symbol_table.clear();
    testing::internal::CaptureStdout();
    define_from_option(r.argument);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    const Macro* m = find_macro(r.name);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(r.count, m->parameter_count);
    EXPECT_EQ(std::string(r.body), m->body);
  }
}

TEST_F(DefineTest, ListedDefinitions) {
  struct Row {
    const char* text;    // defined alone
    const char* listed;  // its line from list_macros_to
  };
  const Row rows[] = {
      {"N 10", "#define N 10\n"},
      {"E", "#define E\n"},
      {"E()", "#define E()\n"},
      {"ADD( a , b )   a   +  b ", "#define ADD(a,b) a + b\n"},
      {"CAT(x,y) x ## y", "#define CAT(x,y) x##y\n"},
      {"F(r,n) r##_##n r_n", "#define F(r,n) r##_##n r_n\n"},
      {"W(x) x##1 1##x (x)", "#define W(x) x##1 1##x (x)\n"},
      {"P(w) w1 w", "#define P(w) w1 w\n"},  // w1 is no reference
      {"G (x) x", "#define G (x) x\n"},      // object-like
      {"Q(x) \"x ## x\" 'x' x", "#define Q(x) \"x ## x\" 'x' x\n"},
      {"T(a,) a", "#define T(a,) a\n"},
      {"N \"a\x1F\tb\"", "#define N \"a\tb\"\n"},  // the tab as written
      {"N 1\x1F\t", "#define N 1\n"},  // a mark left by the dropped blank
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    symbol_table.clear();
    EXPECT_EQ("", define(r.text));
    EXPECT_EQ(r.listed, listing());
  }
  // Name order, bytes unsigned: digits, upper case, '_', lower case.
  symbol_table.clear();
  for (const char* text : {"b 2", "_u", "9", "B 1", "a(x) x"}) define(text);
  EXPECT_EQ(
      "#define 9\n#define B 1\n#define _u\n#define a(x) x\n"
      "#define b 2\n",
      listing());
}

TEST_F(DefineTest, ManyNamesInSortedOrder) {
  // Sorted names make the tree one long chain; every name is still found.
  char definition[32];
  for (int i = 0; i < 100000; ++i) {
    std::snprintf(definition, sizeof definition, "N%06d %d", i, i);
    define_macro(definition);
  }
  for (int i = 0; i < 100000; i += 997) {
    std::snprintf(definition, sizeof definition, "N%06d", i);
    const Macro* m = find_macro(definition);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(std::to_string(i), m->body);
  }
  EXPECT_EQ(nullptr, symbol_table.root->left);  // one long chain
  // Listed along the chain without recursion, in order.
  const std::string listed = listing();
  EXPECT_EQ(0u, listed.find("#define N000000 0\n#define N000001 1\n"));
  EXPECT_EQ(listed.size() - 22, listed.find("#define N099999 99999\n"));
  symbol_table.clear();
}

}  // namespace
