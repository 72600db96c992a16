// tests/unit/scan_test.cpp: the reader's byte scans, every twin that this
// CPU runs against the same table, at every offset of a vector block.
#include "base/scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<const ScanTwin*> twins() {
  std::size_t count = 0;
  const ScanTwin* const* list = runnable_scan_twins(count);
  return std::vector<const ScanTwin*>(list, list + count);
}

TEST(Scan, TwinsInOrder) {
  std::vector<const ScanTwin*> all = twins();
  ASSERT_FALSE(all.empty());
  EXPECT_STREQ("scalar", all.front()->name);
  EXPECT_EQ(all.back(), scan_twin);  // the widest one runs
#if defined(__x86_64__)
  ASSERT_GE(all.size(), 2u);
  EXPECT_STREQ("sse2", all[1]->name);
#endif
}

// Each row is placed after every prefix of 0 to 40 'x' bytes, so that its
// bytes fall at every place of a 16- and a 32-byte block and across blocks.
TEST(Scan, FindLineStop) {
  struct Row {
    std::string bytes;
    std::size_t stop;    // in the row's bytes; bytes.size() for none
    bool nul;            // a NUL stands before the stop
    std::uint8_t found;  // the classes of the bytes before the stop
  };
  constexpr std::uint8_t TAB = SCAN_BARE_TAB, CONTROL = SCAN_CONTROL,
                         MARK = SCAN_COMMENT_OR_QUOTE,
                         SPLIT = SCAN_SPLIT_OR_HIGH;
  const std::vector<Row> rows = {
      {"", 0, false, 0},
      {"abc", 3, false, 0},
      {"abc\n", 3, false, 0},
      {"\n", 0, false, 0},
      {"ab\x1A\ncd", 2, false, 0},              // 0x1A before the line feed
      {"ab\r\ncd", 3, false, 0},                // the CR is no stop
      {std::string("a\0b\n", 4), 3, true, 0},   // nor is a NUL
      {std::string("ab\n\0", 4), 2, false, 0},  // a NUL after the stop
      {std::string("\0", 1), 1, true, 0},
      {"\x80\xFF\x9A\x8A\x0B\x1B", 6, false, SPLIT | CONTROL},
      {std::string(70, 'y') + "\n", 70, false, 0},  // past two whole blocks
      {std::string(70, 'y') + "\x1A", 70, false, 0},
      {std::string(40, 'y') + std::string(1, 0) + std::string(30, 'y'), 71,
       true, 0},
      // Classes count only before the stop; a CR LF's CR is the line end.
      {"\tmov\tax,1\n/'\x01\\", 9, false, TAB},
      {"a\rb\n", 3, false, CONTROL},
      {"a\r\r\n", 3, false, CONTROL},
      {"a\r\x1A", 2, false, CONTROL},
      {"a\r", 2, false, CONTROL},  // no line feed seen after it
      {"db \"x\", 'y' // z\n", 16, false, MARK},
      {"x\\y\n", 3, false, SPLIT},
      {std::string(33, 'q') + "\xE4\n\x01", 34, false, SPLIT},
  };
  for (const ScanTwin* twin : twins())
    for (const Row& r : rows)
      for (std::size_t pad = 0; pad <= 40; ++pad) {
        SCOPED_TRACE(std::string(twin->name) + " pad " + std::to_string(pad) +
                     " row " + r.bytes);
        const std::string bytes = std::string(pad, 'x') + r.bytes;
        bool nul = false;
        std::uint8_t found = 0;
        EXPECT_EQ(pad + r.stop,
                  twin->find_line_stop(bytes.data(), bytes.size(), nul, found));
        EXPECT_EQ(r.nul, nul);
        EXPECT_EQ(r.found, found);
      }
}

std::vector<int> first_offsets(int count) {
  std::vector<int> offsets;
  for (int i = 0; i < count; ++i) offsets.push_back(i);
  return offsets;
}

// The classes, control offsets and length of a line, with tabs marked and
// with tabs left bare. Every byte past the terminator is one that would
// count ('/', a tab, a control byte, a backslash, a high byte), so a twin
// that reads on shows.
TEST(Scan, ClassifyLine) {
  struct Row {
    std::string text;           // the line, before its terminator
    bool tabs_bare;             // a tab is then no control byte
    std::vector<int> controls;  // offsets of its control bytes
    std::uint8_t found;
  };
  const std::vector<Row> rows = {
      {"", false, {}, 0},
      {"mov ax,1", false, {}, 0},
      {"a\tb", false, {1}, SCAN_CONTROL},
      {"\x01\x1F\x20\x7F", false, {0, 1}, SCAN_CONTROL},    // not 0x20, 0x7F
      {"\x80\x9F\xFF\xE0", false, {}, SCAN_SPLIT_OR_HIGH},  // no controls
      {"mov ax,1 \\ ret", false, {}, SCAN_SPLIT_OR_HIGH},
      {std::string(33, 'k') + "\xC4", true, {}, SCAN_SPLIT_OR_HIGH},
      {"\x7F~`|", false, {}, 0},
      {"x // c", false, {}, SCAN_COMMENT_OR_QUOTE},
      {"db \"a\"", false, {}, SCAN_COMMENT_OR_QUOTE},
      {"db 'a'\t;", false, {6}, SCAN_COMMENT_OR_QUOTE | SCAN_CONTROL},
      {std::string(40, '\t'), false, first_offsets(40), SCAN_CONTROL},
      {std::string(50, 'z') + "/", false, {}, SCAN_COMMENT_OR_QUOTE},
      {"mov ax,1", true, {}, 0},
      {"a\tb", true, {}, SCAN_BARE_TAB},
      {"\t\x01\t\x1F\x0B", true, {1, 3, 4}, SCAN_BARE_TAB | SCAN_CONTROL},
      {"db 'a'\t;", true, {}, SCAN_COMMENT_OR_QUOTE | SCAN_BARE_TAB},
      {std::string(40, '\t'), true, {}, SCAN_BARE_TAB},
      {std::string(40, 'q') + "\x02", true, {40}, SCAN_CONTROL},
  };
  for (const ScanTwin* twin : twins())
    for (const Row& r : rows)
      for (std::size_t pad = 0; pad <= 40; ++pad) {
        SCOPED_TRACE(std::string(twin->name) + " pad " + std::to_string(pad) +
                     (r.tabs_bare ? " bare" : " marked") + " row " + r.text);
        char buffer[256];
        for (std::size_t i = 0; i < sizeof buffer; ++i)
          buffer[i] = "/\t\x01\\\x80"[i % 5];
        const std::string text = std::string(pad, 'x') + r.text;
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = 0;
        std::uint16_t control_at[256];
        std::size_t count = 99;
        std::uint8_t found = 0;
        EXPECT_EQ(text.size(),
                  twin->classify_line(buffer, sizeof buffer, control_at, count,
                                      found, r.tabs_bare));
        EXPECT_EQ(r.found, found);
        ASSERT_EQ(r.controls.size(), count);
        for (std::size_t i = 0; i < count; ++i)
          EXPECT_EQ(pad + static_cast<std::size_t>(r.controls[i]),
                    control_at[i]);
      }
}

// A terminator in the last bytes that may be read, after no whole block.
TEST(Scan, ClassifyLineAtTheEndOfTheRange) {
  for (const ScanTwin* twin : twins())
    for (std::size_t size = 1; size <= 70; ++size) {
      SCOPED_TRACE(std::string(twin->name) + " size " + std::to_string(size));
      std::string text(size - 1, 'q');
      if (size >= 2) text[size - 2] = '\x05';
      std::vector<char> buffer(text.begin(), text.end());
      buffer.push_back(0);
      std::uint16_t control_at[70];
      std::size_t count = 0;
      std::uint8_t found = 0;
      EXPECT_EQ(size - 1, twin->classify_line(buffer.data(), size, control_at,
                                              count, found, false));
      EXPECT_EQ(size >= 2 ? 1u : 0u, count);
    }
}

// Each row follows a plain line of 0 to 40 'x' bytes (none for 0), so that
// its bytes fall at every place of a block; the run then holds that line.
TEST(Scan, FindPlainRun) {
  struct Row {
    std::string bytes;
    std::size_t length;  // of the run in the row's bytes
    std::size_t lines;
    std::size_t max_lines = 100;
    std::size_t max_length = 1022;
  };
  const std::vector<Row> rows = {
      {"", 0, 0},
      {"abc", 0, 0},  // no line feed: not whole
      {"abc\n", 4, 1},
      {"\tmov\tax, 1 ; c\n\tret\n", 20, 2},
      {"a\n\n b\n", 2, 1},         // an empty line ends the run
      {"a\n  \nb\n", 2, 1},        // so does a line of spaces
      {"a\n  b\n  \tc\n", 11, 3},  // spaces before text are plain
      {"a\n#x\nb\n", 2, 1},        // a directive ends it
      {"a\n  #x\nb\n", 2, 1},      // after spaces too
      {"a\n\t#x\nb\n", 8, 3},      // but not after a tab
      {"a\n  \r\nb\n", 2, 1},      // nor a line of spaces and a CR LF
      {"a\nb#x\n", 6, 2},          // '#' later on is plain
      {"a\n\t%conv\n", 2, 1},      // '%' anywhere ends it
      {"a\nb\r\nc\n", 7, 3},       // a CR LF's CR goes with the line end
      {"a\nb\r\r\n", 2, 1},        // but no other CR
      {"a\r\n\r\nb\r\n", 3, 1},    // an empty CR LF line ends the run
      {"a\nb\rc\n", 2, 1},
      {"a\nb\r", 2, 1},  // nor one with no line feed after it
      {std::string(31, 'r') + "\r\nb\n", 35, 2},  // CR and LF in two blocks
      {"a\nb/c\n", 2, 1},
      {"a\nb\"c\"\n", 2, 1},
      {"a\nb'c'\n", 2, 1},
      {"a\nb\\c\n", 2, 1},
      {"a\nb\xE4\n", 2, 1},
      {"a\nb\x01\n", 2, 1},
      {"a\nb\x7F\n", 5, 2},  // DEL is plain
      {"a\nb\x1A\n", 2, 1},
      {std::string("a\nb\0\n", 6), 2, 1},
      {"a\nb\nc\n", 4, 2, 2},  // at most max_lines
      {"a\nb\nc\n", 0, 0, 0},
      {"ab\nabc\nab\n", 3, 1, 100, 2},  // a line past max_length ends it
      {std::string(70, 'y') + "\n" + std::string(70, 'z') + "\n", 142, 2},
      {std::string(70, 'y') + "\n" + std::string(40, 'z') + "/\n", 71, 1},
  };
  for (const ScanTwin* twin : twins())
    for (const Row& r : rows)
      for (std::size_t pad = 0; pad <= 40; ++pad) {
        SCOPED_TRACE(std::string(twin->name) + " pad " + std::to_string(pad) +
                     " row " + r.bytes);
        // The first line takes one line of the limit; it must fit in length.
        if (pad > r.max_length) continue;
        const std::string first = pad == 0 ? "" : std::string(pad, 'x') + "\n";
        const std::string bytes = first + r.bytes;
        const std::size_t first_lines = pad == 0 ? 0 : 1;
        std::size_t lines = 99;
        EXPECT_EQ(first.size() + r.length,
                  twin->find_plain_run(bytes.data(), bytes.size(),
                                       r.max_lines + first_lines, r.max_length,
                                       lines));
        EXPECT_EQ(first_lines + r.lines, lines);
      }
}

// Random bytes from the alphabet the rules look at, every twin against the
// scalar one, whatever the limits.
TEST(Scan, FindPlainRunTwinsAgree) {
  const char alphabet[] = {'a',  'b',    '\t',   ' ',  '#',  '%',  '/',
                           '"',  '\'',   '\\',   '\n', '\n', '\r', '\x1A',
                           '\0', '\x7F', '\x80', 'z',  'q',  '\n'};
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(next() % 200, 'a');
    const unsigned spread = 1 + next() % sizeof alphabet;
    for (char& c : bytes)
      c = next() % 4 == 0 ? alphabet[next() % spread] : 'a' + next() % 3;
    const std::size_t max_lines = next() % 12;
    const std::size_t max_length = next() % 60;
    std::size_t want_lines = 0;
    const std::size_t want = scalar_scan_twin->find_plain_run(
        bytes.data(), bytes.size(), max_lines, max_length, want_lines);
    for (const ScanTwin* twin : twins()) {
      std::size_t lines = 0;
      ASSERT_EQ(want, twin->find_plain_run(bytes.data(), bytes.size(),
                                           max_lines, max_length, lines))
          << twin->name << " round " << round;
      ASSERT_EQ(want_lines, lines) << twin->name << " round " << round;
    }
  }
}

}  // namespace
