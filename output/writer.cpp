// output/writer.cpp: writes one output line. Mark mode first strips the line
// to its statement (blanks, comment) and drops what is left empty; then -g
// doubles label colons or -g -g adds a global line, and the editor mark goes
// last, before the line end. With --line-markers a marker goes before every
// line whose source position the assembler's own count would not give.
#include "output/writer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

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

// What the assembler takes the next output line for, after the markers and
// lines written so far: that file, that line, and the step it counts by.
static bool marker_known = false;  // no marker written yet
static std::string marker_file;
static std::uint32_t marker_next = 0;
static std::uint32_t marker_step = 1;

// nasm refuses a control byte in a string, the tab and ESC aside, however
// it is written; such a byte of a name it cannot take bare goes as '?'.
static bool nasm_string_takes(unsigned char byte) {
  return byte >= 0x20 || byte == '\t' || byte == 0x1B;
}

// The name as a string literal of the assembler: gas reads C escapes inside
// double quotes, nasm inside backquotes. Control bytes go as octal escapes.
static void write_quoted_name(const char* name, char quote) {
  std::fputc(quote, output_file);
  for (const char* c = name; *c != 0; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (quote == '`' && !nasm_string_takes(byte))
      std::fputc('?', output_file);
    else if (byte < 0x20 || byte == 0x7F)
      std::fprintf(output_file, "\\%03o", byte);
    else if (*c == quote || *c == '\\')
      std::fprintf(output_file, "\\%c", *c);
    else
      std::fputc(*c, output_file);
  }
  std::fputc(quote, output_file);
}

// Whether nasm reads the name back written bare after the numbers of its
// %line: it trims the blanks around the name, makes a blank of a tab, a
// vertical tab or a form feed and one of two blanks, cuts it at a ';' and
// at a line end, 0x1A included, takes quotes for strings and '%' for its
// own forms (%1, %%, %{1}, %!VAR), and joins the next line to a trailing
// backslash. Any other byte is itself.
static bool nasm_reads_bare(const char* name) {
  const std::size_t length = std::strlen(name);
  if (length == 0 || name[0] == ' ' || name[length - 1] == ' ' ||
      name[length - 1] == '\\' || std::strstr(name, "  ") != nullptr)
    return false;
  return name[std::strcspn(name, ";%\"'`\t\n\v\f\r\x1A")] == 0;
}

// Whether nasm reads the name back in backquotes: a control byte is refused
// there unless it is a tab or ESC.
static bool nasm_reads_quoted(const char* name) {
  for (const char* c = name; *c != 0; ++c)
    if (!nasm_string_takes(static_cast<unsigned char>(*c))) return false;
  return true;
}

// A backslash or control byte goes in backquotes where nasm takes them
// there: its escape shows the byte plainly.
static bool has_control_or_backslash(const char* name) {
  for (const char* c = name; *c != 0; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte < 0x20 || byte == 0x7F || byte == '\\') return true;
  }
  return false;
}

// A name without backslash and control bytes that nasm reads back bare goes
// bare, any other in backquotes when nasm reads that back, else bare when
// that reads back. The rest (a control byte but the tab and ESC, with a
// byte that bare writing changes) nasm cannot be told; it goes in
// backquotes with those control bytes as '?', which at least is no error.
static void write_nasm_name(const char* name) {
  if (nasm_reads_bare(name) &&
      (!has_control_or_backslash(name) || !nasm_reads_quoted(name)))
    std::fputs(name, output_file);
  else
    write_quoted_name(name, '`');
}

// gas: "# N "FILE"" makes the next line N. nasm: "%line N+S FILE" makes it
// N+S and counts by S, so +0 holds every line of a split at one number.
static void write_marker(const char* file, std::uint32_t line,
                         std::uint32_t step) {
  if (line == 0) step = 0;  // nasm counts no line below 0
  if (line_markers == MARKERS_GAS) {
    std::fprintf(output_file, "# %lu ", static_cast<unsigned long>(line));
    write_quoted_name(file, '"');
  } else {
    std::fprintf(output_file, "%%line %lu+%lu ",
                 static_cast<unsigned long>(line - step),
                 static_cast<unsigned long>(step));
    write_nasm_name(file);
  }
  std::fputc('\n', output_file);
  marker_known = true;
  marker_file = file;
  marker_next = line;
  marker_step = step;
}

// Before each output line: a marker unless the count already gives its
// position. A line at the same position as the one before (a split, a
// global line, a conversion block's output) is, for nasm, counted by 0.
static void mark_source_line(const LinePosition& at) {
  if (line_markers == MARKERS_NONE) return;
  const char* file = at.marker_file_name;
  const bool same_file = marker_known && marker_file == file;
  const std::uint32_t previous = marker_next - marker_step;
  if (same_file && marker_next == at.marker_line) {
  } else if (line_markers == MARKERS_NASM && same_file &&
             previous == at.marker_line) {
    write_marker(file, at.marker_line, 0);
  } else {
    write_marker(file, at.marker_line, 1);
  }
  marker_next += marker_step;  // past LINE_FULL_MAX: a marker every line
}

void reset_line_markers() {
  marker_known = false;
  marker_file.clear();
  marker_next = 0;
  marker_step = 1;
}

// Puts the text and a line end into the output stream. In glibc the stream's
// buffer is open to the macros of stdio.h (as putc_unlocked uses it): a line
// that fits goes in with one copy; the rest, and a stream that wants every
// line at once, take the library's way.
static inline __attribute__((always_inline)) void put_bytes(const char* text,
                                                            std::size_t length,
                                                            bool line_end) {
#ifdef __GLIBC__
  std::FILE* const file = output_file;
  if (file->_IO_write_ptr<file->_IO_write_end&& static_cast<std::size_t>(
          file->_IO_write_end - file->_IO_write_ptr)>
          length) {
    std::memcpy(file->_IO_write_ptr, text, length);
    file->_IO_write_ptr += length;
    if (line_end) *file->_IO_write_ptr++ = '\n';
    return;
  }
#endif
  std::fwrite(text, 1, length, output_file);
  if (line_end) putc('\n', output_file);
}

static inline void put_line(const char* text, std::size_t length) {
  put_bytes(text, length, true);
}

void put_output_lines(const char* text, std::size_t length) {
  put_bytes(text, length, false);
}

void put_output_line(const char* text, std::size_t length,
                     const LinePosition& at) {
  mark_source_line(at);
  put_line(text, length);
}

void write_plain_output_line(char* text, std::size_t length,
                             const LinePosition& at) {
  if (label_mode != 0 || mark_mode != 0)
    write_output_line(text, at);
  else
    put_output_line(text, length, at);
}

void write_output_line(char* text, const LinePosition& at) {
  char* start = text;
  if (mark_mode != 0) {
    start = clean_for_mark(text);
    if (start == nullptr) return;
  }
  mark_source_line(at);
  // -g -g names the text from its very first byte up to the first label
  // colon, so the blanks that mark mode skipped are part of the name.
  const char* label_end = nullptr;
  if (label_mode == 0 && mark_mode == 0) {
    put_line(start, std::strlen(start));
    return;
  }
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
    mark_source_line(at);
    std::fputs("\tglobal\t", output_file);
    std::fwrite(text, 1, static_cast<std::size_t>(label_end - text),
                output_file);
    std::fputc('\n', output_file);
  }
}
