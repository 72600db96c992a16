// tests/unit/directives_test.cpp: source files as next_logical_line turns
// them into logical lines: directive words, conditional sections, the other
// directives and the diagnostics they give. Each row is a whole file read to
// its end; the lines returned and the console text are compared whole.
#include "directives/directives.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/cppwarn.h"
#include "base/diag.h"
#include "base/settings.h"
#include "input/includes.h"
#include "input/reader.h"
#include "macros/cppwarn_define.h"
#include "macros/expand.h"
#include "macros/symbols.h"
#include "portable.h"

namespace {

using Lines = std::vector<std::string>;

// One source file with everything it must give. An empty diagnostics string is itself a check: the
// row must print nothing.
struct Row {
  const char* name;
  Lines source;  // the lines of t.asm, each ended by a line feed
  Lines want;    // "current_line:text" for each logical line
  std::string diagnostics;
};

std::string said(const char* severity, int line, const std::string& message) {
  return std::string(severity) + " t.asm(" + std::to_string(line) +
         "): " + message + "\n\a";
}
std::string error_at(int line, const std::string& message) {
  return said("**Error**", line, message);
}
std::string warning_at(int line, const std::string& message) {
  return said("*Warning*", line, message);
}

// Takes the left list by value and appends to that copy, so a shared list such as the macros of
// LookupKeyAcrossBorders can start several rows unchanged.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each check goes through read_source, which resets the global state, writes t.asm, reads it
// through next_logical_line and captures the console. Rows therefore share only the folder,
// warn_cpp and shortcuts_on.
class Directives : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_test_folder("rix-directives-");
    reset_state();
  }
  // CppWarnings changes warn_cpp and shortcuts_on in its loop, and a failed ASSERT there leaves
  // the test at once. Putting both back here keeps that from reaching the next test.
  void TearDown() override {
    reset_state();
    warn_cpp = false;
    shortcuts_on = true;
    std::filesystem::remove_all(dir_);
  }
  // Drops what an earlier source left behind: macros, open conditionals, reader and include state,
  // warnings already noted. It assigns neither warn_cpp nor shortcuts_on, since CppWarnings sets
  // them before a read that calls this function.
  static void reset_state() {
    reset_expansion();
    symbol_table.clear();
    reset_includes();
    reset_reader();
    reset_directives();
    reset_cpp_warnings();
    reset_definition_warnings();
  }
  // Writes the source to a file and reads it to its end: the lines (a
  // fatal report ends them with "fatal") and the console text, the folder
  // left out of the file names in diagnostics.
  Lines read_source(const std::vector<std::string>& source,
                    std::string& diagnostics) {
    // The reset comes first because a row may stop halfway, as after a fatal report or an end of
    // file inside a conditional, and the next row must start clean.
    reset_state();
    const std::string path = dir_ + "/t.asm";
    // Mode "wb" empties the file left by the row before, so a shorter source has no old lines
    // after it, and writes the line feeds as they are.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(nullptr, f);
    if (f == nullptr) return {};
    for (const std::string& line : source)
      std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
    // The capture starts before the file is opened, so anything printed while opening it is
    // compared too. Both ways out of the loop below, end of file and FatalExit, reach the call
    // that ends the capture.
    testing::internal::CaptureStdout();
    Lines got;
    if (open_input_file(path.c_str()) == 0) {
      char buffer[1024];
      try {
        // The limit of 100 lines ends the test if the reader should fail to report the end of the
        // file. A row that expects more lines than that would be cut short.
        while (got.size() < 100 && next_logical_line(buffer, 1024) == 0)
          got.push_back(std::to_string(current_line) + ":" + buffer);
      } catch (const FatalExit&) {
        // This entry has no number and colon in front, so it can't be confused with a line of
        // text. Lines returned before the fatal report stay in the list.
        got.push_back("fatal");
      }
    }
    diagnostics = testing::internal::GetCapturedStdout();
    // The search starts over after each removal until no occurrence is left. The extra 1 takes the
    // slash as well: the folder, "/" and "t.asm(3)" become "t.asm(3)", the form that said builds.
    for (std::size_t at;
         (at = diagnostics.find(dir_ + "/")) != std::string::npos;)
      diagnostics.erase(at, dir_.size() + 1);
    return got;
  }
  // Both comparisons are EXPECT, so a row with wrong lines still shows its diagnostics and the
  // later rows still run.
  void check(const Row& r) {
    SCOPED_TRACE(r.name);
    std::string diagnostics;
    const Lines got = read_source(r.source, diagnostics);
    EXPECT_EQ(r.want, got);
    EXPECT_EQ(r.diagnostics, diagnostics);
  }
  // Held without a slash at the end; read_source adds one both to build the path and to find the
  // folder in the console text.
  std::string dir_;
};

TEST_F(Directives, DirectiveWords) {
  const Row rows[] = {
      {"blank lines", {"", "   ", "a"}, {"3:a"}, ""},
      {"a tab is no blank", {"\t"}, {"1:\t"}, ""},
      {"indented with spaces", {"  #  define X 1", "X"}, {"2:1"}, ""},
      {"tab before the word",
       {"#\tdefine X 1", "X"},
       {"1:#\tdefine X 1", "2:X"},
       ""},
      {"tab after the word",
       {"#define\tX 1", "X"},
       {"1:#define\tX 1", "2:X"},
       ""},
      {"tab before the hash", {"\t#define X 1"}, {"1:\t#define X 1"}, ""},
      {"parenthesis after the word", {"#if(0)", "a"}, {"1:#if(0)", "2:a"}, ""},
      {"capitals, a digit, an unknown word",
       {"#define B b", "#IF 0", "#if0 B", "#foo   B", "#", "#  "},
       {"2:#IF 0", "3:#if0 b", "4:#foo   b", "5:#", "6:#  "},
       ""},
  };
  for (const Row& r : rows) check(r);
}

TEST_F(Directives, Conditionals) {
  const Row rows[] = {
      {"any nonzero value is true", {"#if 4", "a", "#endif"}, {"2:a"}, ""},
      {"first true branch",
       {"#if 0", "a", "#elif 1", "b", "#elif 1", "c", "#else", "d", "#endif",
        "e"},
       {"4:b", "10:e"},
       ""},
      // A second #elif after the taken branch must not switch back on.
      {"taken branch then two elifs",
       {"#if 1", "a", "#elif 1", "b", "#elif 1", "c", "#else", "d", "#endif"},
       {"2:a"},
       ""},
      {"else when nothing was taken",
       {"#if 0", "a", "#elif 0", "b", "#else", "c", "#endif"},
       {"6:c"},
       ""},
      {"else and endif ignore what follows",
       {"#if 0", "#else junk", "a", "#endif junk", "b"},
       {"3:a", "5:b"},
       ""},
      {"elif after a taken branch is still evaluated",
       {"#if 1", "#elif 1 +", "#endif"},
       {},
       error_at(2, "Operand expected")},
      // Its block is passed over, but the #if itself is still evaluated.
      {"if in skipped text",
       {"#if 0", "#if 1 +", "#elif", "#error no", "#endif", "#endif", "a"},
       {"7:a"},
       error_at(2, "Operand expected")},
      {"nested block in skipped text",
       {"#ifdef NONE", "#ifndef NONE", "x", "#else", "y", "#endif", "z",
        "#else", "w", "#endif"},
       {"9:w"},
       ""},
      // Passing over, a word counts whatever follows it, a tab too.
      {"tab after a word passed over",
       {"#if 0", "#if 0", "#if\t1", "#endif", "a", "#endif", "b", "#endif",
        "c"},
       {"9:c"},
       ""},
      {"ifdef and ifndef without a name",
       {"#ifdef", "a", "#endif", "#ifndef", "b", "#endif"},
       {"5:b"},
       ""},
      {"ifdef and ifndef of a defined name",
       {"#define X", "#ifdef X", "a", "#endif", "#ifndef X", "b", "#endif"},
       {"3:a"},
       ""},
      {"misplaced endif",
       {"#endif", "a"},
       {"2:a"},
       error_at(1, "Misplaced endif directive")},
      {"misplaced else and elif outside",
       {"#else", "#elif 1", "a"},
       {"3:a"},
       error_at(1, "Misplaced else directive") +
           error_at(2, "Misplaced elif directive")},
      {"second else",
       {"#if 1", "#else", "#else", "a", "#endif"},
       {},
       error_at(3, "Misplaced else directive")},
      {"elif after else",
       {"#if 0", "#else", "#elif 1", "a", "#endif"},
       {"4:a"},
       error_at(3, "Misplaced elif directive")},
      {"end inside a conditional",
       {"#if 1", "a"},
       {"2:a"},
       error_at(3, "Unexpected EOF in conditional")},
      {"end while passing over one",
       {"#if 0", "#if 1", "a"},
       {},
       error_at(4, "Unexpected EOF in conditional")},
      {"32 levels",
       Lines(32, "#if 1") + Lines{"a"} + Lines(32, "#endif"),
       {"33:a"},
       ""},
      {"a 33rd level",
       Lines(33, "#if 1") + Lines{"a"},
       {"fatal"},
       said("**Fatal**", 33, "Conditional nested too deeply")},
      {"levels in skipped text count for nothing",
       Lines{"#if 0"} + Lines(40, "#if 1") + Lines(40, "#endif") +
           Lines{"#endif", "b"},
       {"83:b"},
       ""},
  };
  for (const Row& r : rows) check(r);
}

// The last row also shows that the skipped #line had no effect: had it acted, the line after it
// would be 90 and the #error four lines below the #line would report 93 instead of 7.
TEST_F(Directives, SkippedTextExecutesNothing) {
  const Row rows[] = {
      {"define", {"#if 0", "#define X 1", "#endif", "X"}, {"4:X"}, ""},
      // #undef acts in active sections only, like #define.
      {"undef",
       {"#define X 1", "#if 0", "#undef X", "#endif", "X"},
       {"5:1"},
       ""},
      {"error, line, include, pragma",
       {"#if 0", "#error no", "#line 90", "#include \"none.inc\"",
        "#pragma local", "#else", "#error yes", "#endif"},
       {},
       error_at(7, "yes")},
  };
  for (const Row& r : rows) check(r);
}

TEST_F(Directives, OtherDirectives) {
  const Row rows[] = {
      {"define and undef",
       {"#define X 1", "X", "#undef X", "X", "#undef X"},
       {"2:1", "4:X"},
       ""},
      {"undef cuts the name at the first non-word byte",
       {"#define X 1", "#undef X(", "X"},
       {"3:X"},
       ""},
      {"error text is shown unchanged",
       {"#define W world", "#error 100% %s W"},
       {},
       error_at(2, "100% %s world")},
      {"error without text",
       {"#define E", "#error E", "#error"},
       {},
       error_at(2, "User error") + error_at(3, "User error")},
      {"line number",
       {"#line 100", "a", "#error b"},
       {"100:a"},
       error_at(101, "b")},
      {"line number and file name",
       {"#line 7 \"other.asm\"", "#error x"},
       {},
       "**Error** other.asm(7): x\n\a"},
      {"line number from a macro",
       {"#define N 50", "#line N", "a"},
       {"50:a"},
       ""},
      {"line without a number",
       {"#line", "a"},
       {"2:a"},
       warning_at(1, "Missing line number in 'line' directive")},
      // Diagnostics show the line number as a signed 16-bit value.
      {"line number past 32767",
       {"#line 40000", "#error x"},
       {},
       error_at(-25536, "x")},
      {"negative line number", {"#line -5", "#error x"}, {}, error_at(-5, "x")},
  };
  for (const Row& r : rows) check(r);
}

TEST_F(Directives, CommentsInLines) {
  // A comment is removed without a blank in its place: the two spaces in "a  b" are the ones that
  // stood on either side of it. A block comment over several lines joins them into one logical
  // line, numbered by the last, hence "3: a".
  const Row rows[] = {
      // A "//" inside a block comment ends nothing; the comment goes on.
      {"line comment marker inside a block comment",
       {"a /* x // y */ b", "c"},
       {"1:a  b", "2:c"},
       ""},
      {"block comment over lines hides a directive",
       {"/*", "#error no", "*/ a"},
       {"3: a"},
       ""},
      {"comment before the hash", {"/* x */ #define X 1", "X"}, {"2:1"}, ""},
  };
  for (const Row& r : rows) check(r);
}

// Words formed across argument borders are looked up by the same key of 32
// characters as words that lie whole in one text.
TEST_F(Directives, LookupKeyAcrossBorders) {
  const Lines macros = {"#define ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 ok",
                        "#define CAT(a,b) a##b",
                        "#define HEAD(x) ABCDEFGHIJKLMNOP##x"};
  const Row rows[] = {
      {"two arguments",
       macros + Lines{"CAT(ABCDEFGHIJKLMNOP,QRSTUVWXYZ012345)"},
       {"4:ok"},
       ""},
      {"body and argument",
       macros + Lines{"HEAD(QRSTUVWXYZ012345)"},
       {"4:ok"},
       ""},
      {"longer word, first 32 count",
       macros + Lines{"CAT(ABCDEFGHIJKLMNOP,QRSTUVWXYZ0123456789) x"},
       {"4:ok x"},
       ""},
      {"31 characters name nothing",
       macros + Lines{"CAT(ABCDEFGHIJKLMNOP,QRSTUVWXYZ01234)"},
       {"4:ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"},
       ""},
      {"in a condition",
       macros + Lines{"#define ok 3",
                      "#if CAT(ABCDEFGHIJKLMNOP,QRSTUVWXYZ012345) == 3", "y",
                      "#endif"},
       {"6:y"},
       ""},
  };
  for (const Row& r : rows) check(r);
}

// --warn=cpp only adds warnings: each row gives the same lines as without
// it, and a warning where cpp reads a line otherwise; the rows without one
// are forms that cpp reads as rix does.
TEST_F(Directives, CppWarnings) {
  // Holds no expected lines: they are taken from a read of the same source without the option.
  struct CppRow {
    const char* name;
    Lines source;
    std::string warnings;
  };
  const std::string pasted = "#define P(a,b) a##b";
  // In a section skipped by its own #if, "#endif" with a tab after it is text, so that row needs a
  // third line to close the section. This differs from a nested block that is passed over, where
  // the tab makes no difference (see Conditionals). In the row with the long word, 16 and 17
  // characters join to 33, one more than the key holds, so it matches the shorter macro.
  const CppRow rows[] = {
      {"directives with spaces, unknown words, a lone '#'",
       {"#  define X 1", "# ifdef X", "#endif", "#foo", "#", "# 12 comment"},
       ""},
      {"a tab after the word in a skipped section, not a conditional",
       {"#if 0", "#define\tX 1", "#endif"},
       ""},
      {"a tab after the word of a skipped #endif",
       {"#if 0", "#endif\tx", "#endif"},
       warning_at(2,
                  "Line is text to rix, not '#endif': a tab after the name "
                  "(cpp takes any blank there)")},
      {"'#' before a word that is no parameter, and in a literal",
       {"#define F(x) #1 '#x' x", "#define G #x"},
       ""},
      {"objects pasted directly, an empty argument",
       {pasted, "#define X x", "#define Y y", "P(X,Y) P(,Y)"},
       ""},
      // x##1 in O's body is pasted there: cpp does not expand it first.
      {"an outer argument that is itself pasted",
       {pasted, "#define X1 one", "#define O(x) P(x##1,z)", "O(X)"},
       ""},
      {"an outer argument pasted, at its start",
       {pasted, "#define X one", "#define O(x) P(pre,x)", "O(X)"},
       warning_at(4,
                  "'X' in argument 'X' of 'P' is pasted by ## unexpanded "
                  "(cpp expands an argument before it is passed on)")},
      {"__FILE__ defined by the source",
       {"#define __FILE__ \"f\"", "db __FILE__"},
       ""},
      {"32 characters are compared whole",
       {"#define ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 1",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345",
        "#ifdef ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "#endif"},
       ""},
      {"a long word across an argument border",
       {"#define ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 1", pasted,
        "P(ABCDEFGHIJKLMNOP,QRSTUVWXYZ0123456)"},
       warning_at(3,
                  "Name 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456' is looked up by "
                  "its first 32 characters and matches "
                  "'ABCDEFGHIJKLMNOPQRSTUVWXYZ012345' (cpp compares names "
                  "whole)")},
      {"comments one after another, marks in literals",
       {"a /* b */ c /* d */ e", "db '/*', \"*/\""},
       ""},
      {"a backslash in a GNU as macro's literal or comment",
       {".macro m", ".ascii \"\\n\" ; \\x", ".endm", "a\\b"},
       ""},
  };
  for (const CppRow& r : rows) {
    SCOPED_TRACE(r.name);
    // Without the option first: the lines and diagnostics to keep.
    Row plain{r.name, r.source, {}, ""};
    // The first read supplies the expected lines, so the second can only pass if the option leaves
    // them unchanged.
    plain.want = read_source(r.source, plain.diagnostics);
    // The diagnostics are replaced by the expected warnings below, so a row whose source prints
    // anything without the option would lose that text from the comparison. Such a source has no
    // place in this table.
    ASSERT_EQ("", plain.diagnostics);
    warn_cpp = true;
    shortcuts_on = false;
    plain.diagnostics = r.warnings;
    check(plain);
    // Put back inside the loop because the next row begins with a read that must run without the
    // option.
    warn_cpp = false;
    shortcuts_on = true;
  }
}

}  // namespace
