// tests/unit/expand_test.cpp: macro expansion of lines: calls and their
// arguments, words across argument borders, the busy guard, "defined" in
// conditions, a full output buffer and deep chains.
#include "macros/expand.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "input/reader.h"
#include "macros/define.h"
#include "macros/symbols.h"

namespace {

struct Expansion {
  std::string text;
  std::uint16_t status;
  std::string diagnostics;
};

const char* const WRONG_COUNT =
    "**Error** t.asm(3): Wrong number of parameters into 'define'\n\a";
const char* const TOO_LONG =
    "**Error** t.asm(3): Line after macro expansion too long\n\a";

// True when no macro of the tree is busy.
bool all_idle(const SymbolNode* node) {
  std::vector<const SymbolNode*> pending{node};
  while (!pending.empty()) {
    const SymbolNode* n = pending.back();
    pending.pop_back();
    if (n == nullptr) continue;
    if (static_cast<const Macro*>(n)->argument_slots[0] != nullptr)
      return false;
    pending.push_back(n->left);
    pending.push_back(n->right);
  }
  return true;
}

class ExpandTest : public testing::Test {
 protected:
  void SetUp() override {
    symbol_table.clear();
    current_file_name = "t.asm";
    current_line = 3;
  }
  void TearDown() override {
    reset_expansion();
    symbol_table.clear();
  }
  // One definition a line.
  static void define_all(const std::string& definitions) {
    std::istringstream in(definitions);
    for (std::string line; std::getline(in, line);) define_macro(line.c_str());
  }
  // Expands into a buffer of exactly capacity bytes, so that the sanitizer
  // sees any write past it; afterwards every macro must be idle again.
  static Expansion expand(const std::string& source,
                          std::uint16_t capacity = 1024,
                          std::uint16_t in_condition = 0) {
    std::unique_ptr<char[]> dest(new char[capacity]);
    testing::internal::CaptureStdout();
    const std::uint16_t status =
        expand_line(dest.get(), capacity, source.c_str(), in_condition);
    std::string diagnostics = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(all_idle(symbol_table.root));
    return {dest.get(), status, diagnostics};
  }
};

TEST_F(ExpandTest, Lines) {
  struct Row {
    const char* definitions;
    std::string source;
    std::string expected;
    const char* diagnostics;
  };
  const std::string key32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  const Row rows[] = {
      {"", "", "", ""},
      {"X X+1", "X", "X+1", ""},
      {"A B\nB A", "A B", "A B", ""},     // mutual recursion stops
      {"F(x) x", "F(F(1))", "F(1)", ""},  // inner F met while F is busy
      {"F(x) F(x)", "F(1)", "F(1)", ""},
      {"F(x) x", "F + F  ;", "F + F  ;", ""},  // no "(": an ordinary word
      {"F(x) x", "F  (1)", "1", ""},
      {"N 1", "N(2)", "1(2)", ""},  // a parenthesis is plain text here
      {"M(x) [x]", "M()", "[]", ""},
      {"M(a,b) a-b", "M()", "-", WRONG_COUNT},
      {"M(a,b) a-b", "M(1,2,3)", "1-2", WRONG_COUNT},
      {"M(x) <x>", "M({a,b))", "<{a,b)>", ""},  // any closer ends any opener
      {"M(x) <x>", "M(a]b)", "<a]b>", ""},
      {"M(a,b) a|b", "M(a, 'x,y')", "a| 'x,y'", ""},
      {"M(a,b) a|b", "M((a,b),c)", "(a,b)|c", ""},
      {"M(a,b) a|b", "M( a , b )", " a | b ", ""},
      {"M(a,b) a|b", "M(\x1F\tx,y)", "\tx|y", ""},  // a tab stays a tab
      {"M(x) [x]", "M(a", "[a]", ""},               // no ")": to the end
      {"M(a,b) a|b", "M(a", "a|", WRONG_COUNT},
      {"M(x) [x]", "M('a)", "['a)]", ""},  // the open literal swallows ")"
      {"N 1", "'N N", "'N N", ""},         // so does one in the line
      {"N 1", "\"N\\\" N\" N", "\"N\\\" N\" 1", ""},
      {"M(x) 'x' x", "M(1)", "'x' 1", ""},
      {"CAT(a,b) a##b\nFOO bar", "CAT(FO,O) CAT(F,OO)", "bar bar", ""},
      // The end of a body ends its last word.
      {"CAT(a,b) a##b\nFOO bar", "CAT(FO,O)1", "bar1", ""},
      {"A(x) [x]\nB(y) A(y y)", "B(1)", "[1 1]", ""},
      {"FOO 1", "FOO1 1FOO FOO _FOO FOO.FOO", "FOO1 1FOO 1 _FOO 1.1", ""},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 ok", key32 + "6789 x", "ok x", ""},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456 no", key32 + "6", key32 + "6", ""},
      {"",
       "a\x1F\x1F"
       "b\x1F\x02"
       "c\x02"
       "d",
       "ab\x02"
       "cd",
       ""},
      // Bytes beyond the parameters (raw control bytes of a body) produce
      // nothing; they once read slots past the end of the table.
      {"N a\x05"
       "b\nF(x) x\x03",
       "N F(1)", "ab 1", ""},
      {"FOO 1", "defined FOO", "defined 1", ""},  // not in a condition
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.definitions) + " / " + r.source);
    symbol_table.clear();
    define_all(r.definitions);
    const Expansion e = expand(r.source);
    EXPECT_EQ(r.expected, e.text);
    EXPECT_EQ(0, e.status);
    EXPECT_EQ(r.diagnostics, e.diagnostics);
  }
}

TEST_F(ExpandTest, DefinedInCondition) {
  struct Row {
    std::string source;
    std::string expected;
  };
  const Row rows[] = {
      {"defined FOO && FOO", "defined FOO && 1"},
      {"defined  FOO", "defined FOO"},
      {"defined\x1F\tFOO", "defined FOO"},
      {"defined ( FOO )", "defined(FOO )"},
      {"defined(FOO)", "defined(FOO)"},
      {"defined", "defined "},
      {"definedFOO FOO", "definedFOO 1"},  // a longer, ordinary word
      {"!defined FOO+FOO", "!defined FOO+1"},
      {"D(FOO)", "defined FOO"},  // "defined" in a body
      {"D(  FOO)", "defined FOO"},
      // The test looks at the bytes of one text: "def" + "ined" pasted from
      // two arguments is an ordinary word, and FOO after it is expanded.
      {"CAT(def,ined) FOO", "defined 1"},
  };
  define_all("FOO 1\nD(x) defined x\nCAT(a,b) a##b");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.source);
    const Expansion e = expand(r.source, 1024, 1);
    EXPECT_EQ(r.expected, e.text);
    EXPECT_EQ("", e.diagnostics);
  }
}

// Lines that nearly qualify for the whole-line copy must expand as the
// full scan does: words sharing a name's first byte, last byte or length,
// marked tabs, other control bytes, high bytes, literals, full buffers.
TEST_F(ExpandTest, PlainLinesAgreeWithTheFullScan) {
  struct Row {
    std::string source;
    std::uint16_t capacity;
    std::string expected;
    std::uint16_t status;
  };
  const std::string key32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  define_all("FOO 1\nBAR(x) [x]\nGONE 2\n" + key32 + " k");
  delete symbol_table.find_node("GONE", 4);  // its filter bit stays
  const Row rows[] = {
      {"\x1F\tmov\x1F\tax, 1\x1F\t\x1F\t; FO FOOO FxO OOF", 1024,
       "\tmov\tax, 1\t\t; FO FOOO FxO OOF", 0},
      {"\x1F\tFOO\x1F\t", 1024, "\t1\t", 0},
      {"x FOO;", 1024, "x 1;", 0},
      {"FOO", 1024, "1", 0},
      {"GONE GONEs", 1024, "GONE GONEs", 0},
      {"BAR BAR(2)", 1024, "BAR [2]", 0},
      {"'FOO' \"FOO\" FOO", 1024, "'FOO' \"FOO\" 1", 0},
      {"'a\x1F\tb' c", 1024, "'a\tb' c", 0},
      {"'FOO\\' FOO' FOO \"FOO", 1024, "'FOO\\' FOO' 1 \"FOO", 0},
      {"a\x1F\x02"
       "b",
       1024,
       "a\x02"
       "b",
       0},
      {"a\x1F\x1F\x1F\x1F"
       "b",
       1024, "ab", 0},
      {"x\x80"
       "FOO \x80 FOO\xC0",
       1024,
       "x\x80"
       "FOO \x80 1\xC0",
       0},
      {key32 + "9 " + key32.substr(1), 1024, "k " + key32.substr(1), 0},
      {"abcd", 5, "abcd", 0},
      {"abcde", 5, "abcd", 1},
      {"ab\x1F\tc", 5, "ab\tc", 0},
      {"ab\x1F\tcd", 5, "ab\tc", 1},
      {"abc\x1F\t", 4, "abc", 1},
      // Tabs the reader left bare stand for themselves in the caller's text.
      {"\tmov\tax\t; FO\tFOO\tFOO", 1024, "\tmov\tax\t; FO\t1\t1", 0},
      {"BAR\t(\tx)\tBAR(\x1F\tz)", 1024, "[\tx]\t[\tz]", 0},
      {"'FOO\t' FOO\t", 1024, "'FOO\t' 1\t", 0},
      {"abc\t", 4, "abc", 1},
      // The full scan goes on where the copy stopped.
      {"\x1F\tx FOO\x1F\ty 'FOO' FOO", 1024, "\tx 1\ty 'FOO' 1", 0},
      {"ab FOO", 5, "ab 1", 0},
      {"abc FOO", 5, "abc ", 1},
      {"a\x1F\tb FOO", 5, "a\tb ", 1},
      // A marked 0x1F takes room until the marks go.
      {"a\x1F\tb FOO\x1F\x1F", 6, "a\tb 1", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.source);
    const Expansion e = expand(r.source, r.capacity);
    EXPECT_EQ(r.expected, e.text);
    EXPECT_EQ(r.status, e.status);
    EXPECT_EQ(r.status ? TOO_LONG : "", e.diagnostics);
  }
}

// Plain lines (no literal, comment, control byte but the tab, backslash or
// high byte) go a shorter way: bodies that expand to themselves are put in
// at once. Each row must give what the full scan gives, at every room, and
// a body must stop counting as inert once a name it holds is defined.
TEST_F(ExpandTest, InertBodiesAgreeWithTheFullScan) {
  const std::string key32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  std::string chain;  // D0 is D1, ... D19 is "end": deeper than put in
  for (int i = 0; i < 20; ++i)
    chain += "D" + std::to_string(i) + " <D" + std::to_string(i + 1) + ">\n";
  define_all("A 1 + 2\nB A\nC(x) [x]\nE\nS S\nH caf\xE9 \\ x\nX1 later\n" +
             key32 + " k\nM1 a M2 b\nM2 c M1 d\nFF C(1) A\nQ 'x' A\n" +
             "N1 (B - M1)\nD20 end\nJ(x) pre##x##post\npreApost 99\n" +
             "P(a,b) {b a C(a)}\nFL(x) [x] FL(x)\n" + chain +
             // Tabs of a directive line reach a body marked.
             "T1 5\x1f\t\x1f\t; note\nT2 T1\x1f\tA\x1f\tT1\n"
             "T3(x) x\x1f\t[x]\x1f\t\nT4(x) <x\x1f\tT1>\n");
  const std::vector<std::string> sources = {
      "\tmov\tax, A",
      "A A\tA",
      "x B y",
      "C C(A) A",
      "E E x E",
      "S S",
      "H, A",
      key32 + "99 A",
      key32.substr(0, 31),
      "X1 A",
      "nothing here 12",
      "A(1) B",
      "\t",
      "aA Aa A_ _A 0A",
      "M1 M2",
      "x N1, FF",
      "Q A",
      "D5",
      "D3 D2",
      "S B N1 E",
      // Calls: arguments split at depth 0, words across their borders, the
      // wrong count, no end, a literal, blanks before "(".
      "C(A) C()",
      "C ( B )\t C\t(1)",
      "P(x,(y, z))",
      "P([1,2],{3,4})",
      "J(A) J(B) J()",
      "C(1,2) A",
      "C(1",
      "x C(A",
      "FL(1) FL",
      "P(C(1),A)",
      "C (",
      "CC C",
      "C(E) C(S)",
      // Bodies with marked blanks: inert, expanding further, a call.
      "T1, A",
      "dw\tT2 T1",
      "T1T1 T1",
      "T3(A) T4(T1)",
      "T4(T2)",
  };
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) define_all("later 7");  // X1's body now expands further
    for (const std::string& source : sources)
      for (std::uint16_t capacity : {1024, 12, 9, 6, 5, 2, 1}) {
        SCOPED_TRACE(source + " / " + std::to_string(capacity));
        const Expansion full = expand(source, capacity);
        std::unique_ptr<char[]> dest(new char[capacity]);
        PlainExpansion result;
        testing::internal::CaptureStdout();
        const std::uint16_t status = expand_plain_line(
            dest.get(), capacity, source.c_str(), source.size(), result);
        EXPECT_EQ(full.diagnostics, testing::internal::GetCapturedStdout());
        EXPECT_EQ(full.status, status);
        EXPECT_EQ(full.text, dest.get());
        // Only a line no word of which names a macro is known to be as is.
        if (result.plain) {
          EXPECT_EQ(full.text.size(), result.length);
          EXPECT_EQ(std::string::npos, full.text.find_first_of("\\\xE9"));
        }
        if (source.find_first_of("ABCDEFHMNQSTXk") == std::string::npos) {
          EXPECT_EQ(full.status == 0, result.plain);
        }
        EXPECT_TRUE(all_idle(symbol_table.root));
        PlainExpansion inert_result;
        std::unique_ptr<char[]> inert(new char[capacity]);
        if (expand_by_put_in(inert.get(), capacity, source.c_str(),
                             source.size(), inert_result)) {
          EXPECT_EQ(0, full.status);
          EXPECT_EQ(full.text, inert_result.substituted ? inert.get() : source);
          if (inert_result.plain) {
            EXPECT_EQ(full.text.size(), inert_result.length);
            EXPECT_EQ(std::string::npos, full.text.find_first_of("\\\xE9"));
          }
        }
      }
  }
  // Only the length given is read.
  PlainExpansion result;
  char dest[64];
  EXPECT_TRUE(expand_by_put_in(dest, sizeof dest, "A B", 1, result));
  EXPECT_TRUE(result.substituted);
  EXPECT_TRUE(result.plain);
  EXPECT_STREQ("1 + 2", dest);
  EXPECT_TRUE(expand_by_put_in(dest, sizeof dest, "x B", 3, result));
  EXPECT_STREQ("x 1 + 2", dest);
  EXPECT_EQ(7u, result.length);
  EXPECT_TRUE(expand_by_put_in(dest, sizeof dest, "H x", 3, result));
  EXPECT_FALSE(result.plain);  // a backslash and a byte above 0x7F
  EXPECT_TRUE(expand_by_put_in(dest, sizeof dest, "x FF", 4, result));
  EXPECT_STREQ("x [1] 1 + 2", dest);
  EXPECT_TRUE(expand_by_put_in(dest, sizeof dest, "C(1) C x", 6, result));
  EXPECT_STREQ("[1] C", dest);
  EXPECT_FALSE(expand_by_put_in(dest, sizeof dest, "C(1,2)", 6, result));
  EXPECT_FALSE(expand_by_put_in(dest, sizeof dest, "C('a')", 6, result));
  EXPECT_FALSE(expand_by_put_in(dest, sizeof dest, "C(1", 3, result));
}

// With no name defined, words are copied as plain bytes; what the full scan
// does with marks, control bytes, literals and a short buffer stays.
TEST_F(ExpandTest, NoNameDefinedWordsArePlain) {
  struct Row {
    std::string source;
    std::uint16_t capacity;
    std::string expected;
    std::uint16_t status;
  };
  const Row rows[] = {
      {"\tmov\tax, FOO\t; FOO(1) x", 1024, "\tmov\tax, FOO\t; FOO(1) x", 0},
      {"\x1F\tFOO\x1F\tBAR", 1024, "\tFOO\tBAR", 0},
      {"'a\x1F\tb' FOO 'c\td' \"FOO", 1024, "'a\tb' FOO 'c\td' \"FOO", 0},
      {"a\x1F\x02"
       "b c",
       1024,
       "a\x02"
       "b c",
       0},
      {"x\x80"
       "FOO\xC0",
       1024,
       "x\x80"
       "FOO\xC0",
       0},
      {"abcd", 5, "abcd", 0},
      {"abcde", 5, "abcd", 1},
      {"ab\x1F\tcd", 5, "ab\tc", 1},
  };
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass: a name defined and the tree emptied again.
    if (pass == 1) {
      define_all("FOO 1");
      symbol_table.clear();
    }
    for (const Row& r : rows) {
      SCOPED_TRACE(r.source);
      const Expansion e = expand(r.source, r.capacity);
      EXPECT_EQ(r.expected, e.text);
      EXPECT_EQ(r.status, e.status);
      EXPECT_EQ(r.status ? TOO_LONG : "", e.diagnostics);
    }
  }
  define_all("FOO 1");
  EXPECT_EQ("\tmov\tax, 1", expand("\tmov\tax, FOO").text);
}

TEST_F(ExpandTest, FullBuffer) {
  struct Row {
    std::uint16_t capacity;
    std::string source;
    std::string kept;
    std::uint16_t status;
  };
  define_all("F(x) <x>\nE\nW 0123456789");
  std::vector<Row> rows = {
      {1, "", "", 0},  {1, "E", "", 0},  // an empty body produces nothing
      {1, "a", "", 1}, {2, "a", "a", 0}, {2, "W", "0", 1},
  };
  for (std::uint16_t capacity : {255, 1023, 1024}) {
    const std::string fill(capacity - 4, '.');
    rows.push_back({capacity, fill + "bcd", fill + "bcd", 0});
    rows.push_back({capacity, fill + "bcde", fill + "bcd", 1});
    // Cut inside a call: its argument text must be released.
    rows.push_back({capacity, fill + "F(1)", fill + "<1>", 0});
    rows.push_back({capacity, fill + "F(12)", fill + "<12", 1});
  }
  for (const Row& r : rows) {
    SCOPED_TRACE(
        std::to_string(r.capacity) + " / " +
        r.source.substr(r.source.size() > 8 ? r.source.size() - 8 : 0));
    const Expansion e = expand(r.source, r.capacity);
    EXPECT_EQ(r.kept, e.text);
    EXPECT_EQ(r.status, e.status);
    EXPECT_EQ(r.status ? TOO_LONG : "", e.diagnostics);
    // The next line expands as usual.
    EXPECT_EQ("<2>", expand("F(2)").text);
  }
}

TEST_F(ExpandTest, LongChains) {
  // M0 is M1, ... M99999 is "end": each body is read while all before it
  // are busy.
  const int depth = 100000;
  for (int i = 0; i < depth; ++i) {
    const std::string next =
        i + 1 < depth ? "M" + std::to_string(i + 1) : std::string("end");
    define_macro(("M" + std::to_string(i) + " " + next).c_str());
  }
  EXPECT_EQ("(end)", expand("(M0)").text);
  EXPECT_EQ("end", expand("M99999").text);

  // Each of C0 ... C99999 puts out one character before the next call: the
  // buffer fills while 1023 macros are busy, and all are released.
  for (int i = 0; i < depth; ++i) {
    const std::string next =
        i + 1 < depth ? "C" + std::to_string(i + 1) : std::string();
    define_macro(("C" + std::to_string(i) + " ." + next).c_str());
  }
  const Expansion e = expand("C0");
  EXPECT_EQ(std::string(1023, '.'), e.text);
  EXPECT_EQ(1, e.status);
  EXPECT_EQ(".", expand("C99999").text);
}

// Argument texts of nested calls fill a shared space and spill over into
// texts of their own; both kinds end with their call, in any mix.
TEST_F(ExpandTest, ArgumentsPastTheSharedSpace) {
  define_all("M(x,y) [x|y]\nO(y,z) M(y,z)M(z,y)");
  const std::string a(9000, 'a'), b(7000, 'b');
  for (int round = 0; round < 2; ++round) {
    const Expansion e = expand("O(" + a + "," + b + ") O(c,d)", 40000);
    EXPECT_EQ("[" + a + "|" + b + "][" + b + "|" + a + "] [c|d][d|c]", e.text);
    EXPECT_EQ("", e.diagnostics);
  }
}

TEST_F(ExpandTest, LongArguments) {
  define_all("M(x) [x]\nO(y) M(y)\nL(x) x");
  const std::string a(5000, 'a');
  struct Row {
    std::string source;
    std::string expected;
  };
  const Row rows[] = {
      {"M(" + a + ")", "[" + a + "]"},
      {"O(" + a + ")", "[" + a + "]"},    // gathered twice
      {"L('" + a + "')", "'" + a + "'"},  // one literal
      {"L(" + a + ",b)", a},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.source.substr(0, 2));
    const Expansion e = expand(r.source, 8000);
    EXPECT_EQ(r.expected, e.text);
    EXPECT_EQ(r.source.find(",b") == std::string::npos ? "" : WRONG_COUNT,
              e.diagnostics);
  }
}

TEST_F(ExpandTest, DoublingArgumentsStop) {
  // Each level passes its argument on twice: 40 levels would gather 2^40
  // bytes before anything is put out. The line stops where the call began,
  // and later lines expand as usual.
  for (int i = 0; i < 40; ++i)
    define_macro(
        ("A" + std::to_string(i) + "(x) A" + std::to_string(i + 1) + "(x x)")
            .c_str());
  define_macro("A40(x) y");
  const Expansion e = expand("before A0(ab) after");
  EXPECT_EQ("before ", e.text);
  EXPECT_EQ(1, e.status);
  EXPECT_EQ("**Error** t.asm(3): Macro expansion needs too much work\n\a",
            e.diagnostics);
  EXPECT_EQ("y", expand("A39(z)").text);
}

}  // namespace
