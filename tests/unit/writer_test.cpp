// tests/unit/writer_test.cpp: the output line writer, byte for byte: mark
// mode cleaning, -g colon doubling, the -g -g global line and the editor
// mark with the line bias, and the line markers of gas and nasm.
#include "output/writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/settings.h"
#include "portable.h"

namespace {

// Sets the options and line position of a row and captures what the writer
// puts into output_file.
class WriterTest : public testing::Test {
 protected:
  void SetUp() override { at = {"file.asm", 12, 0, "file.asm", 12}; }
  void TearDown() override {
    label_mode = 0;
    mark_mode = 0;
    output_file = nullptr;
  }

  // Writes the text from a heap copy of exactly its size, so that a read
  // past the terminator shows under the sanitizer.
  static inline LinePosition at;

  static std::string written(const std::string& text) {
    MemoryStream stream;
    output_file = stream.file;
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    write_output_line(copy.get(), at);
    output_file = nullptr;
    return stream.finish();
  }
};

struct Row {
  std::uint16_t labels;  // number of -g
  std::uint16_t marks;   // 0, 1 for -m, 2 for -M
  const char* text;
  const char* expected;
};

void run_rows(const Row* rows, std::size_t count,
              std::string (*write)(const std::string&)) {
  for (std::size_t i = 0; i < count; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(testing::Message() << "-g x" << r.labels << " mark " << r.marks
                                    << " [" << r.text << "]");
    label_mode = r.labels;
    mark_mode = r.marks;
    EXPECT_EQ(r.expected, write(r.text));
  }
}

TEST_F(WriterTest, LabelModes) {
  const Row rows[] = {
      {0, 0, "", "\n"},
      {0, 0, "  start: db ';' ; x:  ", "  start: db ';' ; x:  \n"},
      {1, 0, "start: mov ax,1", "start:: mov ax,1\n"},
      {1, 0, "start:: nop", "start:: nop\n"},
      {1, 0, "mov ax,es:[bx]", "mov ax,es::[bx]\n"},
      {1, 0, "db 'a:b' ; x:y", "db 'a:b' ; x:y\n"},
      {1, 0, "a:b \"c:d\" e:f", "a::b \"c:d\" e:f\n"},
      {1, 0, "a:::b", "a::::b\n"},  // a pair, then a single colon
      {1, 0, ":", "::\n"},
      {2, 0, "start: mov ax,1", "start: mov ax,1\n\tglobal\tstart\n"},
      {2, 0, "a: b: nop", "a: b: nop\n\tglobal\ta\n"},
      {2, 0, "mov ax,es:[bx]", "mov ax,es:[bx]\n\tglobal\tmov ax,es\n"},
      {2, 0, "  x: nop", "  x: nop\n\tglobal\t  x\n"},
      {2, 0, "db 'a:b'", "db 'a:b'\n"},
      {2, 0, "nop ; x:", "nop ; x:\n"},
      {2, 0, ":", ":\n\tglobal\t\n"},
      {3, 0, "a: nop", "a: nop\n\tglobal\ta\n"},  // -g three times
  };
  run_rows(rows, sizeof rows / sizeof rows[0], written);
}

TEST_F(WriterTest, MarkModeCleaning) {
  const Row rows[] = {
      {0, 1, "mov ax,1 ; load", "mov ax,1 ;~L12~Ffile.asm\n"},
      {0, 1, "db ';' ; comment", "db ';' ;~L12~Ffile.asm\n"},
      {0, 1, "   mov ax,1   ; c", "mov ax,1 ;~L12~Ffile.asm\n"},
      {0, 1, "\t mov ax,1 \t", "mov ax,1 ;~L12~Ffile.asm\n"},
      {0, 1, "db 'a;b", "db 'a;b ;~L12~Ffile.asm\n"},  // unclosed literal
      {0, 1, "db \"a\\\";b\" ; c", "db \"a\\\";b\" ;~L12~Ffile.asm\n"},
      {0, 1, "\fnop\v", "\fnop\v ;~L12~Ffile.asm\n"},  // only space and tab
      {0, 2, "mov ax,1 ; load", "mov ax,1 ;~L12~Ffile.asm\n"},
      {0, 1, "", ""},
      {0, 1, " \t ", ""},
      {0, 1, "; only a comment", ""},
      {0, 2, "  \t; indented comment", ""},
      {1, 1, "start: nop ; c:", "start:: nop ;~L12~Ffile.asm\n"},
      {2, 1, "  start: nop ; c",
       "start: nop ;~L12~Ffile.asm\n\tglobal\t  start\n"},
      {2, 2, "\tstart:", "start: ;~L12~Ffile.asm\n\tglobal\t\tstart\n"},
      {2, 1, "nop ; a:", "nop ;~L12~Ffile.asm\n"},
  };
  run_rows(rows, sizeof rows / sizeof rows[0], written);
}

TEST_F(WriterTest, MarkNumber) {
  struct MarkRow {
    std::uint16_t marks;
    std::int32_t bias;
    std::uint16_t line;
    const char* expected;
  };
  const MarkRow rows[] = {
      {1, 1, 12, "x ;~L11~Ffile.asm\n"},
      {2, 1, 12, "x ;~L12~Ffile.asm\n"},
      {1, 0x10001, 12, "x ;~L11~Ffile.asm\n"},   // low 16 bits only
      {1, 1, 0, "x ;~L-1~Ffile.asm\n"},          // 16-bit subtraction
      {2, 0, 40000, "x ;~L-25536~Ffile.asm\n"},  // signed 16-bit
      {1, 0, 65535, "x ;~L-1~Ffile.asm\n"},
  };
  for (const MarkRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "mark " << r.marks << " bias " << r.bias
                                    << " line " << r.line);
    mark_mode = r.marks;
    at.bias = r.bias;
    at.line = r.line;
    EXPECT_EQ(r.expected, written("x"));
  }
}

TEST_F(WriterTest, FileNameIsNoFormat) {
  at.file_name = "%s%n%d.asm";
  mark_mode = 2;
  EXPECT_EQ("x ;~L12~F%s%n%d.asm\n", written("x"));
  mark_mode = 0;
  EXPECT_EQ("%s%n %d\n", written("%s%n %d"));
}

// A renamed line can hold a literal longer than quoted_length's 16-bit
// count; such a literal used to be mismeasured and read before the text.
TEST_F(WriterTest, LiteralLongerThan16Bits) {
  const std::string body(70000, 'a');
  struct LongRow {
    std::string text;
    std::string expected;
  };
  const LongRow rows[] = {
      {"'" + body + "' ; c", "'" + body + "' ;~L12~Ffile.asm\n"},
      {"db '" + body + ";x", "db '" + body + ";x ;~L12~Ffile.asm\n"},
      {"'" + body + "\\' ;'", "'" + body + "\\' ;' ;~L12~Ffile.asm\n"},
  };
  mark_mode = 1;
  for (const LongRow& r : rows) {
    SCOPED_TRACE(r.text.substr(0, 8));
    EXPECT_EQ(r.expected, written(r.text));
  }
}

// The caller goes on scanning the bytes after a piece it handed over, so the
// writer must leave them as they were, whatever it cuts in the piece.
TEST_F(WriterTest, NothingPastTheTerminator) {
  const char tail[] = "; x:'\" \t";
  const Row rows[] = {
      {0, 0, "nop", "nop\n"},
      {1, 0, "a:", "a::\n"},
      {2, 0, "a: b", "a: b\n\tglobal\ta\n"},
      {0, 1, "nop  ", "nop ;~L12~Ffile.asm\n"},
      {2, 1, " a: b ; c", "a: b ;~L12~Ffile.asm\n\tglobal\t a\n"},
      {0, 1, "db 'x", "db 'x ;~L12~Ffile.asm\n"},
      {0, 1, "  ", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    label_mode = r.labels;
    mark_mode = r.marks;
    std::string buffer = std::string(r.text) + '\0' + tail;
    MemoryStream stream;
    output_file = stream.file;
    write_output_line(&buffer[0], at);
    output_file = nullptr;
    EXPECT_EQ(r.expected, stream.finish());
    EXPECT_EQ(tail, buffer.substr(std::strlen(r.text) + 1));
  }
}

// A run of lines from (file, line) positions through the markers: each row
// the names and numbers the assembler must be told, and how.
struct MarkerRow {
  LineMarkers form;
  const char* file;
  const char* expected;    // marker and line, for two lines of the same file:
                           // line 7, then line 7 again (a split)
  std::uint32_t line = 7;  // or this one
};

TEST(LineMarkers, NamesAsTheAssemblerReadsThem) {
  const MarkerRow rows[] = {
      {MARKERS_GAS, "a.s", "# 7 \"a.s\"\nx\n# 7 \"a.s\"\nx\n"},
      {MARKERS_GAS, "q\"b\\c",
       "# 7 \"q\\\"b\\\\c\"\nx\n# 7 \"q\\\"b\\\\c\"\nx\n"},
      {MARKERS_GAS, "tab\there",
       "# 7 \"tab\\011here\"\nx\n# 7 \"tab\\011here\"\nx\n"},
      {MARKERS_NASM, "a b.asm", "%line 6+1 a b.asm\nx\n%line 7+0 a b.asm\nx\n"},
      {MARKERS_NASM, " lead", "%line 6+1 ` lead`\nx\n%line 7+0 ` lead`\nx\n"},
      {MARKERS_NASM, "it's`q",
       "%line 6+1 `it's\\`q`\nx\n%line 7+0 `it's\\`q`\nx\n"},
      // nasm cuts a bare name at ';', reads '%' forms and makes one blank of
      // two; a control byte it takes only bare, ESC in backquotes too.
      {MARKERS_NASM, "s;c", "%line 6+1 `s;c`\nx\n%line 7+0 `s;c`\nx\n"},
      {MARKERS_NASM, "p%1", "%line 6+1 `p%1`\nx\n%line 7+0 `p%1`\nx\n"},
      {MARKERS_NASM, "a  b", "%line 6+1 `a  b`\nx\n%line 7+0 `a  b`\nx\n"},
      {MARKERS_NASM, "c\x01\\x",
       "%line 6+1 c\x01\\x\nx\n%line 7+0 c\x01\\x\nx\n"},
      {MARKERS_NASM, "e\x1B%",
       "%line 6+1 `e\\033%`\nx\n%line 7+0 `e\\033%`\nx\n"},
      // No form carries a control byte with a ';': it shows as '?'.
      {MARKERS_NASM, "c\x02;", "%line 6+1 `c?;`\nx\n%line 7+0 `c?;`\nx\n"},
      {MARKERS_NASM, "a\\", "%line 6+1 `a\\\\`\nx\n%line 7+0 `a\\\\`\nx\n"},
      // Past 16 bits the markers count on.
      {MARKERS_GAS, "a.s", "# 70000 \"a.s\"\nx\n# 70000 \"a.s\"\nx\n", 70000},
      {MARKERS_NASM, "a.s", "%line 69999+1 a.s\nx\n%line 70000+0 a.s\nx\n",
       70000},
  };
  for (const MarkerRow& r : rows) {
    SCOPED_TRACE(r.file);
    line_markers = r.form;
    reset_line_markers();
    MemoryStream stream;
    output_file = stream.file;
    const LinePosition at{r.file, 7, 0, r.file, r.line};
    for (int i = 0; i < 2; ++i) {
      char text[] = "x";
      write_output_line(text, at);
    }
    output_file = nullptr;
    EXPECT_EQ(stream.finish(), r.expected);
  }
  line_markers = MARKERS_NONE;
  reset_line_markers();
}

}  // namespace
