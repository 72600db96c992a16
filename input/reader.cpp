// input/reader.cpp: reads the next source line into raw_line. Joins continued
// lines, removes comments (block comments nest) and puts ESCAPE_MARK before
// every control character, so that later stages take it literally.
#include "input/reader.h"

#include <cstring>

#include "base/chars.h"
#include "base/cppwarn.h"
#include "base/diag.h"
#include "base/position.h"
#include "base/scan.h"
#include "base/settings.h"

char raw_line[RAW_LINE_SIZE];       // the current source line, marked
TextFile* current_input = nullptr;  // the file being read
std::uint16_t comment_depth = 0;    // open block comments, never reset
bool raw_line_tabs_bare = false;    // the line's tabs are not marked
bool raw_line_plain = false;
std::size_t raw_line_length = 0;

std::uint16_t open_input_file(const char* name) {
  current_file_name = name;
  set_line(0, 0);
  current_line_cut = false;
  current_input = open_text_file(name);
  if (current_input == nullptr) {
    report(SEV_ERROR, "Unable to open input file %s", name);
    return 1;
  }
  return 0;
}

std::uint16_t quoted_length(const char* text) {
  return static_cast<std::uint16_t>(literal_length(text));
}

// Control bytes of raw_line, in order, and the line's length: what
// scan_line found, for mark_control_bytes.
static std::uint16_t control_at[LINE_READ_SIZE];
static std::size_t control_count;
static std::size_t line_length;

// What the read's own vector pass found in the line (base/scan.h), or
// CLASSES_UNKNOWN for a line joined from several reads or cut at a NUL.
constexpr std::uint8_t CLASSES_UNKNOWN = 0x80;
static std::uint8_t read_classes = CLASSES_UNKNOWN;

// --warn=cpp: set when the last read stopped on its count. Unless the next
// one brings only the line end (or nothing), the line went on in a line of
// its own.
static bool cut_pending = false;
// Called after each read of got bytes at text, with space bytes of room.
[[gnu::noinline]] static void watch_line_cut(const char* text, std::size_t got,
                                             std::size_t space) {
  if (cut_pending && (got > 1 || (got == 1 && text[0] != '\n')))
    warn_cut_line();
  cut_pending = got + 1 == space && text[got - 1] != '\n';
}

// Reads physical lines into raw_line, joining at a trailing backslash.
// Returns 0 with a line, 1 when nothing more could be read.
static std::uint16_t join_physical_lines() {
  char* write = raw_line;
  read_classes = CLASSES_UNKNOWN;
  // The write position alone cannot tell: a lone backslash leaves it put.
  for (bool first = true;; first = false) {
    if (first)
      begin_line();
    else
      continue_line();
    std::size_t space =
        LINE_READ_SIZE - static_cast<std::size_t>(write - raw_line);
    std::size_t got = read_text_line(current_input, write, space);
    if (cpp_checks()) watch_line_cut(write, got, space);
    if (got == 0) {
      if (int error = text_file_error(current_input)) report_read_error(error);
      return 1;
    }
    current_line_cut = write[got - 1] != '\n';
    // A NUL read from the file ends the text there, as for any C line.
    const bool nul = text_line_has_nul(current_input);
    std::size_t length = nul ? std::strlen(write) : got;
    if (length > 0 && write[length - 1] == '\n') write[--length] = 0;
    if (length > 0 && write[length - 1] == '\\') {
      write += length - 1;
      continue;
    }
    if (write == raw_line && !nul) {
      read_classes = text_line_classes(current_input);
      line_length = length;
    }
    return 0;
  }
}

// Removes comments in place; literals outside comments are copied whole.
static void remove_comments() {
  const char* in = raw_line;
  char* out = raw_line;
  while (*in != 0) {
    if (comment_depth == 0 && (*in == '"' || *in == '\'')) {
      std::size_t n = quoted_length(in);
      std::memmove(out, in, n);
      out += n;
      in += n;
    } else if (in[0] == '/' && in[1] == '*') {
      if (cpp_checks() && comment_depth > 0) warn_comment_mark(true);
      ++comment_depth;
      in += 2;
    } else if (in[0] == '*' && in[1] == '/') {
      if (cpp_checks() && comment_depth == 0) warn_comment_mark(false);
      if (comment_depth > 0) --comment_depth;
      in += 2;
    } else if (comment_depth > 0) {
      ++in;
    } else if (in[0] == '/' && in[1] == '/') {
      break;
    } else {
      *out++ = *in++;
    }
  }
  *out = 0;
}

bool cut_line_comment(const char* text, std::size_t length, std::size_t& kept) {
  if (comment_depth != 0) return false;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {  // kept whole, as quoted_length measures it
      const char* q = text + i;
      const char* const end = text + length;
      i += measure_literal(static_cast<unsigned char>(c),
                           [&q, end] {
                             return ++q < end ? static_cast<unsigned char>(*q)
                                              : 0;
                           }) -
           1;
      continue;
    }
    if (c != '/') continue;
    // A '*' before the '/' would make a "*/", which goes first.
    if (i + 1 == length || (i > 0 && text[i - 1] == '*')) return false;
    if (text[i + 1] == '*') {
      // A block comment that the line's end ends, nothing nested in it.
      for (std::size_t j = i + 2; j + 1 < length; ++j) {
        if (text[j] == '/' && text[j + 1] == '*') return false;
        if (text[j] == '*' && text[j + 1] == '/') {
          if (j + 2 != length) return false;
          kept = i;
          return true;
        }
      }
      return false;
    }
    if (text[i + 1] != '/') return false;
    kept = i;
    return true;
  }
  kept = length;  // literals alone
  return true;
}

// One pass over raw_line (at most 1023 bytes before comments go, so the
// terminator stands in its first LINE_READ_SIZE bytes): the classes it holds,
// where its control bytes stand, and its length.
static std::uint8_t scan_line(bool tabs_bare) {
  std::uint8_t found = 0;
  line_length = scan_in_use()->classify_line(
      raw_line, LINE_READ_SIZE, control_at, control_count, found, tabs_bare);
  return found;
}

// True when the line cannot be a directive whatever its comments hold: no
// comment is open and its first byte after spaces is neither '#' nor the
// '/' or '*' of a comment mark that could go and bare a '#'. Its tabs are
// then left bare from the start, as leave_tabs_bare would leave them.
static bool surely_no_directive() {
  if (comment_depth > 0) return false;
  const char* p = raw_line;
  while (*p == ' ') ++p;
  return *p != '#' && *p != '/' && *p != '*';
}

// Puts ESCAPE_MARK before every control byte that scan_line found. The bytes
// between them move right in runs, from the end, so that each moves once.
static void mark_control_bytes() {
  std::size_t count = control_count;
  std::size_t end = line_length + 1;  // the terminator moves too
  while (count > 0) {
    const std::size_t at = control_at[--count];
    std::memmove(raw_line + at + count + 1, raw_line + at, end - at);
    raw_line[at + count] = ESCAPE_MARK;
    end = at;
  }
}

// On a line that cannot be a directive, takes the tabs off the list of
// bytes to mark.
static void leave_tabs_bare() {
  const char* p = raw_line;
  while (*p == ' ') ++p;
  if (*p == '#') return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < control_count; ++i)
    if (raw_line[control_at[i]] != '\t') control_at[kept++] = control_at[i];
  raw_line_tabs_bare = kept != control_count;
  control_count = kept;
}

std::uint16_t read_source_line() {
  raw_line[0] = 0;
  raw_line_tabs_bare = false;
  raw_line_plain = false;
  if (text_file_at_end(current_input)) {
    if (comment_depth != 0) report(SEV_WARNING, "Unexpected EOF in comment");
    return 1;
  }
  std::uint16_t result = join_physical_lines();
  const bool comment_was_open = comment_depth > 0;
  // Shortcuts of the marking rule: bare tabs where no directive can stand,
  // and the read's own classes trusted for a line it brought whole. Both
  // leave what expansion makes of the line as it is: a bare tab of the
  // caller's text stands for itself, as a marked one does.
  const bool tabs_bare = shortcuts_on && surely_no_directive();
  // The read has seen every byte of a line that it brought whole: with
  // nothing to remove or mark in it, the line is done.
  if (shortcuts_on && result == 0 && !comment_was_open &&
      (read_classes &
       (CLASSES_UNKNOWN | SCAN_CONTROL | SCAN_COMMENT_OR_QUOTE)) == 0 &&
      (tabs_bare || (read_classes & SCAN_BARE_TAB) == 0)) {
    raw_line_tabs_bare = (read_classes & SCAN_BARE_TAB) != 0;
    raw_line_plain = (read_classes & SCAN_SPLIT_OR_HIGH) == 0;
    raw_line_length = line_length;
    return 0;
  }
  // Shortcut: inside a block comment, a line that the read brought whole
  // and that holds no '/' holds no comment mark either, so the comment takes
  // all of it: the line is left empty and plain, as removing the comment and
  // classing what is left would leave it.
  if (shortcuts_on && result == 0 && comment_was_open &&
      (read_classes & CLASSES_UNKNOWN) == 0 &&
      ((read_classes & SCAN_COMMENT_OR_QUOTE) == 0 ||
       std::memchr(raw_line, '/', line_length) == nullptr)) {
    raw_line[0] = 0;
    line_length = 0;
    control_count = 0;
    raw_line_plain = true;
    raw_line_length = 0;
    return 0;
  }
  std::uint8_t found = scan_line(tabs_bare);
  if (comment_depth > 0 || (found & SCAN_COMMENT_OR_QUOTE)) {
    remove_comments();
    // What the comments leave is classed again: often plain text.
    found = scan_line(tabs_bare);
  }
  if ((found & (SCAN_COMMENT_OR_QUOTE | SCAN_CONTROL | SCAN_SPLIT_OR_HIGH)) ==
      0) {
    raw_line_plain = true;
    raw_line_length = line_length;
  }
  if (result == 1 && text_file_error(current_input) == 0 && comment_depth > 0)
    report(SEV_WARNING, "Unexpected EOF in comment");
  if (tabs_bare) {
    raw_line_tabs_bare = (found & SCAN_BARE_TAB) != 0;
    if (found & SCAN_CONTROL) mark_control_bytes();
  } else if (found & SCAN_CONTROL) {
    if (shortcuts_on) leave_tabs_bare();
    mark_control_bytes();
  }
  return result;
}

void reset_reader() {
  current_input = nullptr;
  current_file_name.clear();
  set_line(0, 0);
  current_line_cut = false;
  comment_depth = 0;
  cut_pending = false;
  raw_line[0] = 0;
  raw_line_tabs_bare = false;
  raw_line_plain = false;
  raw_line_length = 0;
}
