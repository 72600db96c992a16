// output/writer.cpp: writes one output line. Mark mode first strips the line
// to its statement (blanks, comment) and drops what is left empty; then -g
// doubles label colons or -g -g adds a global line, and the editor mark goes
// last, before the line end.
#include "output/writer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/chars.h"
#include "base/settings.h"

static bool is_space_or_tab(char c) { return c == ' ' || c == '\t'; }

// The first ';' outside quoted literals, or end. An unclosed literal runs to
// the end, so its ';' never cuts.
// A renamed line can hold a literal longer than 16 bits count (a pattern
// with a quote and a wide field), so it is measured in full.
static char* find_comment(char* cursor) {
  for (;;) {
    cursor += std::strcspn(cursor, ";'\"");
    if (*cursor != '\'' && *cursor != '"') return cursor;
    cursor += literal_length(cursor);
  }
}

// Mark-mode cleaning: the statement without leading blanks, comment and
// trailing blanks, terminated in place; null when nothing is left.
static char* clean_for_mark(char* text) {
  char* start = text;
  while (is_space_or_tab(*start)) ++start;
  if (*start == 0) return nullptr;
  char* end = find_comment(start);
  while (end > start && is_space_or_tab(end[-1])) --end;
  if (end == start) return nullptr;
  if (*end != 0) *end = 0;
  return start;
}

// -g: every colon before the first ';' or quote becomes two, but an existing
// pair stays a pair rather than growing to three.
static void write_doubled_colons(const char* text) {
  const char* cursor = text;
  for (;;) {
    const char* stop = cursor + std::strcspn(cursor, ":;'\"");
    if (*stop != ':') {
      std::fputs(cursor, output_file);  // the rest from ';' or quote, as is
      return;
    }
    std::fwrite(cursor, 1, static_cast<std::size_t>(stop - cursor) + 1,
                output_file);
    std::fputc(':', output_file);
    cursor = stop + 1;
    if (*cursor == ':') ++cursor;
  }
}

// -m and -M: " ;~L<line>~F<file>". The number is the line less the bias in
// 16 bits, shown as a signed 16-bit value, as the mark has always shown it.
static void write_mark(const LinePosition& at) {
  std::uint16_t bias = 0;
  if (mark_mode == 1) bias = static_cast<std::uint16_t>(at.bias);
  auto number =
      static_cast<std::int16_t>(static_cast<std::uint16_t>(at.line - bias));
  std::fprintf(output_file, " ;~L%d~F", static_cast<int>(number));
  std::fputs(at.file_name, output_file);
}

void write_output_line(char* text, const LinePosition& at) {
  char* start = text;
  if (mark_mode != 0) {
    start = clean_for_mark(text);
    if (start == nullptr) return;
  }
  // -g -g names the text from its very first byte up to the first label
  // colon, so the blanks that mark mode skipped are part of the name.
  const char* label_end = nullptr;
  if (label_mode == 1) {
    write_doubled_colons(start);
  } else {
    std::fputs(start, output_file);
    if (label_mode >= 2) {
      const char* colon = start + std::strcspn(start, ":;'\"");
      if (*colon == ':') label_end = colon;
    }
  }
  if (mark_mode != 0) write_mark(at);
  std::fputc('\n', output_file);
  if (label_end != nullptr) {
    std::fputs("\tglobal\t", output_file);
    std::fwrite(text, 1, static_cast<std::size_t>(label_end - text),
                output_file);
    std::fputc('\n', output_file);
  }
}
