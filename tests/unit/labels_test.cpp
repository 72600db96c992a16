// tests/unit/labels_test.cpp: #pragma local, the renaming of local labels,
// high bytes and backslash splitting as seen in the output, and the pattern
// formatter that keeps the pattern away from printf.
#include "output/labels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/settings.h"
#include "directives/pragma.h"
#include "portable.h"

namespace {

class LabelsTest : public testing::Test {
 protected:
  void SetUp() override { reset_local_labels(); }
  void TearDown() override {
    reset_local_labels();
    label_mode = 0;
    mark_mode = 0;
    output_file = nullptr;
  }

  static void pragma(const std::string& text) {
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back(0);
    pragma_local(copy.data());
  }

  // Renames each line from a buffer of exactly its size and returns the
  // output: the renamed line never grows in the caller's buffer.
  static std::string renamed(const std::vector<std::string>& lines) {
    MemoryStream stream;
    output_file = stream.file;
    for (const std::string& line : lines) {
      std::vector<char> copy(line.begin(), line.end());
      copy.push_back(0);
      rename_local_labels(copy.data(), {"t.asm", 1, 0, "t.asm", 1});
    }
    output_file = nullptr;
    return stream.finish();
  }
};

TEST_F(LabelsTest, PragmaLocal) {
  struct Row {
    const char* text;
    std::uint16_t counter;
    const char* prefix;
    const char* pattern;
  };
  const Row rows[] = {
      {"local", 1, "@@", "??%d?"},
      {"local L_ L%d_", 1, "L_", "L%d_"},
      {" \tlocal\t X  ", 1, "X", "??%d?"},  // leading blanks skipped
      {"local L_ L%d_ more words", 1, "L_", "L%d_"},
      {"once", 0, "@@", "??%d?"},
      {"", 0, "@@", "??%d?"},
      {"  ", 0, "@@", "??%d?"},
      {"LOCAL L_", 0, "@@", "??%d?"},  // the word is case-sensitive
      {"locals L_", 0, "@@", "??%d?"},
      {"local,L_", 0, "@@", "??%d?"},  // only blanks separate words
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    reset_local_labels();
    pragma(r.text);
    EXPECT_EQ(r.counter, local_counter);
    EXPECT_EQ(r.prefix, local_prefix);
    EXPECT_EQ(std::strlen(r.prefix), local_prefix_length);
    EXPECT_EQ(r.pattern, local_pattern);
  }
}

TEST_F(LabelsTest, EveryPragmaOpensAScope) {
  pragma("local");
  pragma("local L_");
  pragma("once");
  pragma("local");
  EXPECT_EQ(3, local_counter);
  EXPECT_EQ("L_", local_prefix);
  local_counter = 65535;
  pragma("local");
  // a wrap to 0 used to switch renaming off for good
  EXPECT_EQ(1, local_counter);
  EXPECT_EQ("??1?x\n", renamed({"L_x"}));
}

TEST_F(LabelsTest, Renaming) {
  struct Row {
    const char* pragmas;  // "|"-separated texts given to pragma_local
    std::vector<std::string> lines;
    const char* expected;
  };
  const Row rows[] = {
      {"", {"@@1: nop", "@@"}, "@@1: nop\n@@\n"},  // renaming still off
      {"once", {"@@1: nop"}, "@@1: nop\n"},
      {"local", {"@@1: nop", "jmp @@1"}, "??1?1: nop\njmp ??1?1\n"},
      {"local", {"@@", "@@1"}, "??2?1\n"},            // a scope line
      {"local", {"  @@", "@@ "}, "  ??1?\n??1? \n"},  // no scope lines
      {"local",
       {"x@@1", "_@@1", ".@@1", "$@@1", "9@@1"},
       "x@@1\n_@@1\n.@@1\n$@@1\n9@@1\n"},
      {"local", {"+@@1,(@@2)", "[@@3]"}, "+??1?1,(??1?2)\n[??1?3]\n"},
      {"local",
       {"db '@@1',\"@@2\",@@3 ; @@4"},
       "db '@@1',\"@@2\",??1?3 ; @@4\n"},
      {"local", {"db '@@1"}, "db '@@1\n"},  // unclosed literal
      {"local", {"@@@@"}, "??1???1?\n"},
      {"local L_ L%d_", {"L_L_"}, "L1_L_\n"},  // byte before: inserted '_'
      {"local L_ L%d_", {"L_x: nop", "l_x", "@@1"}, "L1_x: nop\nL1_x\n@@1\n"},
      {"local L_ L%d_", {"l_", "L_x"}, "L2_x\n"},  // scope line, any case
      {"local", {"@"}, "@\n"},
      // Lines with and without the prefix's first byte, in either case.
      {"local L_ L%d_",
       {"nop ax", "mov al,l_1", "ML_2", "ld"},
       "nop ax\nmov al,L1_1\nML_2\nld\n"},
      {"local", {"nop", "db 1 ; @@1", "'@@1'"}, "nop\ndb 1 ; @@1\n'@@1'\n"},
      {"local", {"nop\\@@1"}, "nop\n@@1\n"},
      {"local", {"@@1\\ @@2"}, "??1?1\n ??1?2\n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.pragmas << " / " << r.lines[0]);
    reset_local_labels();
    std::string pragmas = r.pragmas;
    for (std::size_t start = 0; !pragmas.empty() && start <= pragmas.size();) {
      std::size_t bar = pragmas.find('|', start);
      if (bar == std::string::npos) bar = pragmas.size();
      pragma(pragmas.substr(start, bar - start));
      start = bar + 1;
    }
    EXPECT_EQ(r.expected, renamed(r.lines));
  }
}

TEST_F(LabelsTest, SplittingAndHighBytes) {
  struct Row {
    std::string line;
    const char* expected;
  };
  const Row rows[] = {
      {"mov ax,1\\mov bx,2", "mov ax,1\nmov bx,2\n"},
      {"db '\\',\"\\\" ; a\\b", "db '\\',\"\\\" ; a\\b\n"},
      {"\\nop", "\nnop\n"},  // an empty piece before a backslash is written
      {"nop\\", "nop\n"},    // an empty last piece is not
      {"a\\\\b", "a\n\nb\n"},
      {"\\", "\n"},
      {"", ""},
      {"\xE9t\xE9 '\xE9' ; \xFF", ".t. '.' ; .\n"},
      {"\x80", ".\n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_EQ(r.expected, renamed({r.line}));
  }
  EXPECT_EQ(std::string(1000, '\n'), renamed({std::string(1000, '\\')}));
}

// A prefix after a high byte stays: the byte has become '.', even one that
// char_class counts as a letter.
TEST_F(LabelsTest, HighBytesBeforeAPrefix) {
  pragma("local");
  EXPECT_EQ(".@@1\n.@@1\n", renamed({"\x80@@1", "\xC0@@1"}));
}

TEST_F(LabelsTest, LongPrefixAndPattern) {
  const std::string prefix = "P" + std::string(199, 'p');
  const std::string pattern =
      std::string(100, 'L') + "%d" + std::string(98, '_');
  pragma("local " + prefix + " " + pattern);
  EXPECT_EQ(prefix, local_prefix);
  EXPECT_EQ(200, local_prefix_length);
  EXPECT_EQ(pattern, local_pattern);
  const std::string label1 = std::string(100, 'L') + "1" + std::string(98, '_');
  const std::string label2 = std::string(100, 'L') + "2" + std::string(98, '_');
  std::string lowered = prefix;
  lowered[0] = 'p';
  EXPECT_EQ("jmp " + label1 + "x\n" + label2 + ":\n",
            renamed({"jmp " + prefix + "x", lowered, prefix + ":"}));
}

// The renamed line is longer than the 1024-byte line buffer; nothing is cut.
TEST_F(LabelsTest, LineGrowsPast1024Bytes) {
  pragma("local @@ LONG_LOCAL_%d_");
  std::string line, expected;
  for (int i = 0; i < 255; ++i) {
    line += "@@, ";
    expected += "LONG_LOCAL_1_, ";
  }
  line += "@@!";  // 1023 bytes
  expected += "LONG_LOCAL_1_!\n";
  const std::string output = renamed({line});
  EXPECT_GT(output.size(), 3000u);
  EXPECT_EQ(expected, output);
}

TEST_F(LabelsTest, ColonsThroughTheWriter) {
  const std::string colons(500, ':');
  label_mode = 1;  // pairs stay pairs
  EXPECT_EQ(colons + "\n", renamed({colons}));
  label_mode = 2;
  EXPECT_EQ(colons + "\n\tglobal\t\n", renamed({colons}));
  EXPECT_EQ("a" + colons + "x\n\tglobal\ta\n", renamed({"a" + colons + "x"}));
}

TEST_F(LabelsTest, FormatLocalLabel) {
  struct Row {
    const char* pattern;
    std::uint16_t counter;
    const char* expected;
  };
  const Row rows[] = {
      {"??%d?", 1, "??1?"},
      {"%d", 40000, "-25536"},
      {"%i", 40000, "-25536"},
      {"%u", 40000, "40000"},
      {"%5d", 1, "    1"},
      {"%-4d|", 1, "1   |"},
      {"%04x", 40000, "9c40"},
      {"%04x", 1, "0001"},
      {"%X", 40000, "9C40"},
      {"%o", 40000, "116100"},
      {"%#o", 8, "010"},
      {"%#x", 255, "0xff"},
      {"%+d %+u", 1, "+1 1"},
      {"%.3d|%08.3d|%-05d", 7, "007|     007|7    "},
      {"%ld %hhd %lld %zu %jx %td %Ld %hd", 300,
       "300 300 300 300 12c 300 "
       "300 300"},
      {"%d%i%u%x", 1, "1111"},
      {"%d.%d.%d.%d.%d", 2, "2.2.2.2.2"},  // more than four conversions
      {"%%d%%", 1, "%d%"},
      {"%s %5s %n %c", 1, "%s %5s %n %c"},
      {"%", 1, "%"},
      {"ab%", 1, "ab%"},
      {"%5", 1, "%5"},
      {"%*d", 1, "%*d"},
      {"%.*d", 1, "%.*d"},
      {"%-%d", 1, "%-%d"},
      {"%hhh", 1, "%hhh"},
      {"%1000001d", 1, "%1000001d"},  // wider than rix pads
      {"%99999999999999999999999d", 1, "%99999999999999999999999d"},
      {"", 1, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pattern);
    EXPECT_EQ(r.expected, format_local_label(r.pattern, r.counter));
  }
  const std::string wide = format_local_label("%99999d", 1);
  EXPECT_EQ(std::string(99998, ' ') + "1", wide);
}

// rix's own formatter gives what printf gives for every integer conversion
// it accepts.
TEST_F(LabelsTest, FormatterAgreesWithPrintf) {
  const char* const conversions[] = {
      "%d",     "%i",    "%u",  "%x",   "%X",    "%o",    "%5d",   "%-5d",
      "%05d",   "%+d",   "% d", "%+ d", "%-+6i", "%.0d",  "%.4d",  "%8.4d",
      "%08.4d", "%-08d", "%#x", "%#X",  "%#o",   "%#.0o", "%#8x",  "%#08x",
      "%.0x",   "%#5o",  "%+u", "% x",  "%3.1u", "%010o", "%-#6X", "%0d",
  };
  const std::uint16_t counters[] = {0, 1, 9, 255, 32767, 32768, 40000, 65535};
  for (const char* conv : conversions) {
    for (std::uint16_t counter : counters) {
      SCOPED_TRACE(testing::Message() << conv << " " << counter);
      const char conversion = conv[std::strlen(conv) - 1];
      char expected[64];
      if (conversion == 'd' || conversion == 'i')
        std::snprintf(expected, sizeof expected, conv,
                      static_cast<int>(static_cast<std::int16_t>(counter)));
      else
        std::snprintf(expected, sizeof expected, conv,
                      static_cast<unsigned>(counter));
#ifdef __MINGW32__
      // MinGW's printf writes nothing for "%#.0o" of 0, where C asks for the
      // one digit "0" that '#' adds (rix writes "0").
      if (std::strcmp(conv, "%#.0o") == 0 && counter == 0)
        std::strcpy(expected, "0");
#endif
      EXPECT_EQ(expected, format_local_label(conv, counter));
    }
  }
}

}  // namespace
