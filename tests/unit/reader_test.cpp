// tests/unit/reader_test.cpp: source lines as the reader delivers them, the
// text-mode file reader, and quoted_length.
#include "input/reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

class ReaderTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rix-reader-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
    reset_reader();
  }
  void TearDown() override {
    close_text_file(current_input);
    current_input = nullptr;
    std::system(("rm -rf " + dir_).c_str());
  }
  std::string write_file(const std::string& bytes) {
    std::string path = dir_ + "/in.asm";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  }
  // Every source line until the end, from line number from on:
  // "line-number:text" a row, marks shown as '^'; the call that meets the end
  // adds "end@line-number".
  std::vector<std::string> read_all(const std::string& bytes, int from = 0) {
    open_input_file(write_file(bytes).c_str());
    std::vector<std::string> rows;
    while (read_source_line() == 0) {
      if (current_line < from) continue;
      std::string text = raw_line;
      for (char& c : text)
        if (c == ESCAPE_MARK) c = '^';
      rows.push_back(std::to_string(current_line) + ":" + text);
      if (rows.size() > 50) break;
    }
    rows.push_back("end@" + std::to_string(current_line));
    return rows;
  }
  std::string dir_;
};

using Rows = std::vector<std::string>;

TEST_F(ReaderTest, LinesAndLineNumbers) {
  struct Row {
    const char* name;
    std::string bytes;
    Rows want;
  };
  const Row rows[] = {
      {"empty file", "", {"end@1"}},
      {"three lines", "a\nb\nc\n", {"1:a", "2:b", "3:c", "end@4"}},
      {"no final line end", "a\nb\nc", {"1:a", "2:b", "3:c", "end@3"}},
      {"continuation", "ab\\\ncd\nx\n", {"2:abcd", "3:x", "end@4"}},
      {"backslash and blank", "ab\\ \ncd\n", {"1:ab\\ ", "2:cd", "end@3"}},
      {"empty line never continues", "a\\\n\nb\n", {"2:a", "3:b", "end@4"}},
      {"last line continued", "a\nb\\\n", {"1:a", "end@3"}},
      {"CR LF reads as LF", "a\r\nb\\\r\nc\r\n", {"1:a", "3:bc", "end@4"}},
      {"lone CR kept", "a\rb\n", {"1:a^\rb", "end@2"}},
      {"0x1A ends the file",
       "a\n\x1A"
       "b\n",
       {"1:a", "end@2"}},
      {"0x1A mid line",
       "ab\x1A"
       "cd\n",
       {"1:ab", "end@1"}},
      {"bytes after a NUL are lost",
       std::string("ab\0cd\nx\n", 8),
       {"1:ab", "2:x", "end@3"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.want, read_all(r.bytes));
    close_text_file(current_input);
    current_input = nullptr;
  }
}

TEST_F(ReaderTest, CommentsAndLiterals) {
  struct Row {
    const char* name;
    std::string bytes;
    Rows want;
  };
  const Row rows[] = {
      {"block comment joins sides", "a/* x */b\n", {"1:ab", "end@2"}},
      {"nesting", "a/* /* */ still */b\n", {"1:ab", "end@2"}},
      {"stray close removed", "a*/b\n", {"1:ab", "end@2"}},
      {"over lines", "a/*\nx\n*/b\n", {"1:a", "2:", "3:b", "end@4"}},
      {"line comment", "a // x\n", {"1:a ", "end@2"}},
      {"line comment continued", "a // x\\\ny\nz\n", {"2:a ", "3:z", "end@4"}},
      {"markers in literals", "\"/*\" '//' x\n", {"1:\"/*\" '//' x", "end@2"}},
      {"quote inside comment", "/* don't */a'b'\n", {"1:a'b'", "end@2"}},
      // A "//" inside a block comment ends nothing; the comment goes on.
      {"line comment marker inside", "a/* // */b\n", {"1:ab", "end@2"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    comment_depth = 0;
    EXPECT_EQ(r.want, read_all(r.bytes));
    close_text_file(current_input);
    current_input = nullptr;
  }
}

TEST_F(ReaderTest, CrAtTheBufferEdge) {
  // Lines of 1002 bytes, and a last one of fewer, put a CR at the last byte
  // of the file reader's first read; what follows it comes with the next.
  const std::size_t lines = (TEXT_BUFFER_SIZE - 1) / 1002;
  std::string head;
  for (std::size_t i = 0; i < lines; ++i)
    head += std::string(1000, 'x') + "\r\n";
  const std::size_t rest = TEXT_BUFFER_SIZE - 1 - head.size();
  head += std::string(rest, 'y') + "\r";
  ASSERT_EQ(TEXT_BUFFER_SIZE, head.size());
  const auto number = [&](std::size_t k) { return std::to_string(lines + k); };
  const std::string y = number(1) + ":" + std::string(rest, 'y');
  struct Row {
    const char* name;
    std::string tail;
    Rows want;  // from line 66 on
  };
  const Row rows[] = {
      // The CR and the LF that comes with the next read are one line end.
      {"LF next", "\nz\r\n", {y, number(2) + ":z", "end@" + number(3)}},
      {"other byte next", "z\r\n", {y + "^\rz", "end@" + number(2)}},
      {"end of file next", "", {y + "^\r", "end@" + number(1)}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.want, read_all(head + r.tail, static_cast<int>(lines + 1)));
    close_text_file(current_input);
    current_input = nullptr;
  }
}

TEST_F(ReaderTest, CrAtTheEndOfOneRead) {
  // Through a pipe the CR arrives alone at the end of one read, whatever the
  // size of the reader's buffer, and its LF with the next.
  const std::string fifo = dir_ + "/pipe.asm";
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  ssize_t written = 0;
  std::thread writer([&fifo, &written] {
    int fd = open(fifo.c_str(), O_WRONLY);
    if (fd < 0) return;
    written = write(fd, "ab\r", 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (written == 3) written += write(fd, "\ncd\r\n", 5);
    close(fd);
  });
  ASSERT_EQ(0, open_input_file(fifo.c_str()));
  Rows got;
  while (read_source_line() == 0)
    got.push_back(std::to_string(current_line) + ":" + raw_line);
  writer.join();
  EXPECT_EQ(8, written);
  EXPECT_EQ((Rows{"1:ab", "2:cd"}), got);
}

// Every control byte is marked, but tabs only where the line may be a
// directive: its first byte after spaces is '#'.
TEST_F(ReaderTest, ControlBytesAreMarked) {
  struct Row {
    std::string bytes, marked;
    bool tabs_bare;
  };
  const Row rows[] = {
      {"a\tb\x1F\x7F\xE9\x01\n", "a\tb\x1F\x1F\x7F\xE9\x1F\x01", true},
      {"  #x\ty\x01\n", "  #x\x1F\ty\x1F\x01", false},
      {"#\t\n", "#\x1F\t", false},
      {"\t#define X\n", "\t#define X", true},
      {"  \t\n", "  \t", true},
      {"a\x01\n", "a\x1F\x01", false},
      {"ab\n", "ab", false},
      // Comment marks that go may bare a '#', or leave no tab behind.
      {"/**/#\tx\n", "#\x1F\tx", false},
      {"*/#\tx\n", "#\x1F\tx", false},
      {"x/*\t*/y\n", "xy", false},
      {"x\t// \t\n", "x\t", true},
      {"x /*\t*/\t\x02\n", "x \t\x1F\x02", true},
      {"db '\t'\n", "db '\t'", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.marked);
    open_input_file(write_file(r.bytes).c_str());
    ASSERT_EQ(0, read_source_line());
    EXPECT_EQ(r.marked, raw_line);
    EXPECT_EQ(r.tabs_bare, raw_line_tabs_bare);
    close_text_file(current_input);
    current_input = nullptr;
  }
}

// A joined line counts every physical line in both counts, and its markers
// name the first: "line/start:text" for each source line.
TEST_F(ReaderTest, JoinedLinesStartWhereTheyBegin) {
  struct Row {
    std::string bytes;
    Rows want;
  };
  const Row rows[] = {
      {"a\\\nb\nc\n", {"2/1:ab", "3/3:c"}},
      {"x // c \\\ny\n\\\n\\\nz\n", {"2/1:x ", "5/3:z"}},
      {"a\\\n\nb\n", {"2/1:a", "3/3:b"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bytes);
    open_input_file(write_file(r.bytes).c_str());
    Rows got;
    while (read_source_line() == 0) {
      EXPECT_EQ(current_line, current_line_full);
      got.push_back(std::to_string(current_line) + "/" +
                    std::to_string(current_line_start) + ":" + raw_line);
    }
    EXPECT_EQ(r.want, got);
    close_text_file(current_input);
    current_input = nullptr;
  }
}

TEST_F(ReaderTest, LongLinesComeInPieces) {
  // 1023 marked bytes fill raw_line to 2046 bytes and leave the line end for
  // the next read, an empty line; the rest of a 5000-byte physical line
  // arrives as further lines, each counted.
  open_input_file(write_file(std::string(1023, '\x01') + "\n" +
                             std::string(5000, 'x') + "\n")
                      .c_str());
  ASSERT_EQ(0, read_source_line());
  EXPECT_EQ(2046u, std::string(raw_line).size());
  std::vector<std::size_t> sizes;
  // The markers name the physical line of each piece.
  std::vector<std::uint32_t> starts;
  while (read_source_line() == 0) {
    sizes.push_back(std::string(raw_line).size());
    starts.push_back(current_line_start);
  }
  EXPECT_EQ((std::vector<std::size_t>{0, 1023, 1023, 1023, 1023, 908}), sizes);
  EXPECT_EQ((std::vector<std::uint32_t>{1, 2, 2, 2, 2, 2}), starts);
  EXPECT_EQ(8, current_line);
  EXPECT_EQ(8u, current_line_full);
}

TEST_F(ReaderTest, OpenCommentAtEnd) {
  struct Row {
    std::string bytes;
  };
  for (const Row& r : {Row{"a /* x\n"}, Row{"a /* x"}}) {
    SCOPED_TRACE(r.bytes);
    comment_depth = 0;
    testing::internal::CaptureStdout();
    read_all(r.bytes);
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ("*Warning* " + current_file_name + "(" +
                  std::to_string(current_line) +
                  "): Unexpected EOF in comment\n\a",
              said);
    close_text_file(current_input);
    current_input = nullptr;
  }
}

TEST_F(ReaderTest, UnreadableInput) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(1, open_input_file(dir_.c_str()));  // a directory is no text file
  EXPECT_EQ(
      "**Error** " + dir_ + "(0): Unable to open input file " + dir_ + "\n\a",
      testing::internal::GetCapturedStdout());
}

TEST(TextFile, ReadsLikeFgetsInTextMode) {
  struct Row {
    std::string bytes;
    std::size_t size;
    Rows want;
  };
  const Row rows[] = {
      {"abcdef\n", 4, {"abc", "def", "\n"}},
      {"ab\r\ncd", 4, {"ab\n", "cd"}},  // CR LF counts as one byte
      {"abc\r\n", 4, {"abc", "\n"}},
      {"ab\r\r\n", 4, {"ab\r", "\n"}},
      {"a\r", 4, {"a\r"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bytes);
    char path[] = "/tmp/rix-text-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_EQ(static_cast<ssize_t>(r.bytes.size()),
              write(fd, r.bytes.data(), r.bytes.size()));
    close(fd);
    TextFile* file = open_text_file(path);
    ASSERT_NE(nullptr, file);
    Rows got;
    char piece[16];
    while (std::size_t n = read_text_line(file, piece, r.size))
      got.push_back(std::string(piece, n));
    EXPECT_EQ(r.want, got);
    EXPECT_TRUE(text_file_at_end(file));
    close_text_file(file);
    unlink(path);
  }
}

// Closed files lend their buffers to later opens: what a closed file had
// read, met or noted must not reach the file that gets its buffer.
TEST(TextFile, ReusedBufferStartsClean) {
  char dir[] = "/tmp/rix-text-XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(dir));
  auto make = [&](int i, const std::string& bytes) {
    std::string path = std::string(dir) + "/f" + std::to_string(i);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  };
  // More files open at once than are kept, each left in the middle, one
  // after a NUL, one at its 0x1A.
  std::vector<TextFile*> open;
  char piece[64];
  for (int i = 0; i < 20; ++i) {
    std::string bytes =
        i % 2 ? std::string("a\0b\nrest\n", 10) : std::string("x\x1Ay\n");
    open.push_back(open_text_file(make(i, bytes).c_str()));
    ASSERT_NE(nullptr, open.back());
    ASSERT_NE(0u, read_text_line(open.back(), piece, sizeof piece));
  }
  for (TextFile* file : open) close_text_file(file);
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    TextFile* file = open_text_file(make(100 + i, "line\n").c_str());
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(5u, read_text_line(file, piece, sizeof piece));
    EXPECT_EQ("line\n", std::string(piece));
    EXPECT_FALSE(text_line_has_nul(file));
    EXPECT_EQ(0u, read_text_line(file, piece, sizeof piece));
    EXPECT_TRUE(text_file_at_end(file));
    EXPECT_EQ(0, text_file_error(file));
    close_text_file(file);
  }
  std::system(("rm -rf " + std::string(dir)).c_str());
}

// Once fstat has sized a regular file, the read that would only meet its
// end is not made; the lines and the end must be those the reads give.
TEST(TextFile, SizedFileEndsAsReadsEndIt) {
  FileIdentity other{~0ull, ~0ull};
  auto read_all = [&](const char* path, bool grow) {
    TextFile* file = open_text_file(path);
    EXPECT_NE(nullptr, file);
    Rows got;
    if (file == nullptr) return got;
    if (grow) {  // bytes added after the first read, before the fstat
      std::FILE* f = std::fopen(path, "ab");
      std::fputs("more\n", f);
      std::fclose(f);
    }
    EXPECT_FALSE(text_file_has_identity(file, other));
    char piece[8];
    while (std::size_t n = read_text_line(file, piece, sizeof piece))
      got.push_back(std::string(piece, n));
    EXPECT_TRUE(text_file_at_end(file));
    EXPECT_EQ(0, text_file_error(file));
    close_text_file(file);
    return got;
  };
  char path[] = "/tmp/rix-text-XXXXXX";
  int fd = mkstemp(path);
  const std::string bytes = "ab\ncdefghijk\r";  // ends in a CR at the edge
  ASSERT_EQ(static_cast<ssize_t>(bytes.size()),
            write(fd, bytes.data(), bytes.size()));
  close(fd);
  EXPECT_EQ(Rows({"ab\n", "cdefghi", "jk\r"}), read_all(path, false));
  EXPECT_EQ(Rows({"ab\n", "cdefghi", "jk\rmore", "\n"}), read_all(path, true));
  unlink(path);
#ifdef __linux__
  // A file of /proc is sized 0 but holds text.
  EXPECT_FALSE(read_all("/proc/self/status", false).empty());
#endif
}

TEST(QuotedLength, CountsBothQuotes) {
  struct Row {
    const char* text;
    std::uint16_t length;
  };
  const Row rows[] = {
      {"'abc'", 5},      {"\"a\\\"b\" x", 6},  // an escaped quote stays inside
      {"'abc", 4},                             // unclosed: runs to the end
      {"'a\\\\' x'", 8},  // a quote after two backslashes still does not close
      {"''", 2},         {"\"", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(r.length, quoted_length(r.text));
  }
}

}  // namespace
