// output/labels.cpp: local labels, high bytes and backslash splitting of each
// output line, and the pattern formatter that keeps the pattern from printf.
// A renamed line may grow without limit, so each piece is built in a string
// of its own, never in the caller's buffer.
#include "output/labels.h"

#include <cstddef>
#include <cstring>

#include "base/chars.h"
#include "base/diag.h"
#include "base/settings.h"
#include "directives/pragma.h"
#include "input/reader.h"
#include "output/writer.h"

// A width or precision above this is not formatted: the conversion is copied
// as it stands, so that a pattern cannot ask for gigabytes of padding.
constexpr std::size_t LABEL_FIELD_MAX = 1000000;

// One conversion of the pattern, as far as rix formats it.
struct LabelConversion {
  bool left = false, plus = false, space = false, alternate = false,
       zero = false;
  std::size_t width = 0;
  bool has_precision = false;
  std::size_t precision = 0;
  char conversion = 0;
};

// Reads digits into a size, saturating; false when it passes the maximum.
static bool read_field(const char*& cursor, std::size_t& value) {
  value = 0;
  bool fits = true;
  for (; is_digit(*cursor); ++cursor) {
    if (value > LABEL_FIELD_MAX)
      fits = false;
    else
      value = value * 10 + static_cast<std::size_t>(*cursor - '0');
  }
  return fits && value <= LABEL_FIELD_MAX;
}

// Parses the conversion after a '%'. Returns false when it is no integer
// conversion rix formats; cursor then stands after the conversion character
// (or at the terminator), so the caller can copy the text as it stands.
static bool parse_conversion(const char*& cursor, LabelConversion& conv) {
  for (;; ++cursor) {
    if (*cursor == '-')
      conv.left = true;
    else if (*cursor == '+')
      conv.plus = true;
    else if (*cursor == ' ')
      conv.space = true;
    else if (*cursor == '#')
      conv.alternate = true;
    else if (*cursor == '0')
      conv.zero = true;
    else
      break;
  }
  bool fits = read_field(cursor, conv.width);
  if (*cursor == '.') {
    ++cursor;
    conv.has_precision = true;
    fits = read_field(cursor, conv.precision) && fits;
  }
  if (*cursor == 'h' || *cursor == 'l') {
    const char first = *cursor++;
    if (*cursor == first) ++cursor;
  } else if (*cursor != 0 && std::strchr("jztL", *cursor) != nullptr) {
    ++cursor;
  }
  conv.conversion = *cursor;
  if (*cursor != 0) ++cursor;
  return fits && conv.conversion != 0 &&
         std::strchr("diuxXo", conv.conversion) != nullptr;
}

// Appends one integer conversion of the counter: signed 16-bit for d and i,
// unsigned 16-bit otherwise, with the flags, width and precision as printf
// gives them. Length modifiers do not change the value.
static void append_number(std::string& out, const LabelConversion& conv,
                          std::uint16_t counter) {
  const bool is_signed = conv.conversion == 'd' || conv.conversion == 'i';
  unsigned magnitude = counter;
  std::string sign;
  if (is_signed) {
    const int value = static_cast<std::int16_t>(counter);
    magnitude = static_cast<unsigned>(value < 0 ? -value : value);
    if (value < 0)
      sign = "-";
    else if (conv.plus)
      sign = "+";
    else if (conv.space)
      sign = " ";
  }
  const unsigned base = conv.conversion == 'o' ? 8
                        : (conv.conversion == 'x' || conv.conversion == 'X')
                            ? 16
                            : 10;
  const char* digit_set =
      conv.conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string digits;
  for (unsigned rest = magnitude; rest != 0; rest /= base)
    digits.insert(digits.begin(), digit_set[rest % base]);
  std::size_t precision = conv.has_precision ? conv.precision : 1;
  if (digits.size() < precision)
    digits.insert(0, precision - digits.size(), '0');
  if (conv.alternate && conv.conversion == 'o' &&
      (digits.empty() || digits[0] != '0'))
    digits.insert(digits.begin(), '0');
  if (conv.alternate && magnitude != 0 &&
      (conv.conversion == 'x' || conv.conversion == 'X'))
    sign = conv.conversion == 'x' ? "0x" : "0X";
  const std::size_t length = sign.size() + digits.size();
  const std::size_t padding = conv.width > length ? conv.width - length : 0;
  if (conv.left) {
    out += sign + digits;
    out.append(padding, ' ');
  } else if (conv.zero && !conv.has_precision) {
    out += sign;
    out.append(padding, '0');
    out += digits;
  } else {
    out.append(padding, ' ');
    out += sign + digits;
  }
}

std::string format_local_label(const std::string& pattern,
                               std::uint16_t counter) {
  std::string out;
  const char* cursor = pattern.c_str();
  while (*cursor != 0 && out.size() <= RENAMED_PIECE_MAX) {
    const char* percent = std::strchr(cursor, '%');
    if (percent == nullptr) {
      out += cursor;
      break;
    }
    out.append(cursor, percent);
    if (percent[1] == '%') {
      out += '%';
      cursor = percent + 2;
      continue;
    }
    cursor = percent + 1;
    LabelConversion conv;
    if (parse_conversion(cursor, conv))
      append_number(out, conv, counter);
    else
      out.append(percent, cursor);
  }
  return out;
}

// Whether the text at cursor starts with the prefix, ASCII case ignored.
// Stops at the line's terminator, which no prefix byte matches.
static bool starts_with_prefix(const char* cursor) {
  for (char c : local_prefix) {
    if (*cursor == 0 || fold_case(*cursor) != fold_case(c)) return false;
    ++cursor;
  }
  return true;
}

static bool is_scope_line(const char* line, std::size_t length) {
  return local_counter != 0 && length == local_prefix.size() &&
         starts_with_prefix(line);
}

// A prefix continues no name or number, and none stands right after a
// backslash split. The byte before it is the renamed line's: the last byte of
// an inserted label counts, and at a piece start it is the split's NUL. Only
// the very first byte of the line has none.
static bool prefix_may_start(const char* run, const char* cursor,
                             const std::string& piece, bool split) {
  char before;
  if (cursor > run)
    before = cursor[-1];
  else if (!piece.empty())
    before = piece.back();
  else if (split)
    before = 0;
  else
    return true;  // at the start of the whole line
  return before != 0 && !is_ident(before) && before != '_' && before != '.' &&
         before != '$';
}

// The bytes whose folded case is that of the prefix's first byte: where a
// prefix may begin (0 stands for none).
static void prefix_first_bytes(char& first_upper, char& first_lower) {
  first_upper = first_lower = 0;
  const unsigned char folded = fold_case(local_prefix[0]);
  if (fold_case(static_cast<char>(folded)) == folded)
    first_upper = static_cast<char>(folded);
  if (folded <= 0xDF && (char_class[folded + 0x20] & CC_LOWER))
    first_lower = static_cast<char>(folded + 0x20);
}

bool plain_line_needs_renaming(const char* line, std::size_t length) {
  if (local_counter == 0) return false;
  if (is_scope_line(line, length)) return true;
  if (local_prefix.empty()) return false;
  char first_upper, first_lower;
  prefix_first_bytes(first_upper, first_lower);
  return (first_upper != 0 && std::memchr(line, first_upper, length)) ||
         (first_lower != 0 && std::memchr(line, first_lower, length));
}

// Hands a finished piece to the writer. The string is reused, so a long
// line costs its allocation once.
static void write_piece(std::string& piece, const LinePosition& at) {
  write_output_line(&piece[0], at);
  piece.clear();
}

// Whether any of the length bytes at text is above 127, eight at a time.
static bool has_high_byte(const char* text, std::size_t length) {
  std::uint64_t bits = 0;
  std::size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text + i, 8);
    bits |= word;
  }
  for (; i < length; ++i) bits |= static_cast<unsigned char>(text[i]);
  return (bits & 0x8080808080808080u) != 0;
}

// The bytes at which the scan of a line has something to do, beside the
// prefix's first letter.
static constexpr struct ScanStops {
  bool stop[256];
  constexpr ScanStops() : stop() {
    stop[0] = true;
    stop[unsigned{'"'}] = stop[unsigned{'\''}] = true;
    stop[unsigned{';'}] = stop[unsigned{'\\'}] = true;
  }
} scan_stops;

// The label that the open scope's prefix becomes. Shortcut: formatted again
// only when the counter or the pattern has changed, which gives the label
// the rule formats, since the same two always give the same label.
static const std::string& scope_label() {
  static std::string label, pattern;
  static std::uint16_t counter = 0;
  static bool known = false;
  if (!shortcuts_on || !known || counter != local_counter ||
      pattern != local_pattern) {
    label = format_local_label(local_pattern, local_counter);
    pattern = local_pattern;
    counter = local_counter;
    known = true;
  }
  return label;
}

void rename_local_labels(char* line, const LinePosition& at) {
  const std::size_t length = std::strlen(line);
  if (has_high_byte(line, length))
    for (char* cursor = line; *cursor != 0; ++cursor)
      if (static_cast<unsigned char>(*cursor) > 127) *cursor = '.';
  if (is_scope_line(line, length)) {
    open_scope();
    return;
  }
  const bool renaming = local_counter != 0 && !local_prefix.empty();
  // Where a prefix may begin (0 stands for none: the scan stops there anyway).
  char first_upper = 0, first_lower = 0;
  if (renaming) prefix_first_bytes(first_upper, first_lower);
  // Without a backslash or a byte where a prefix may begin, the scan would
  // find nothing to do: the line goes to the writer as it lies.
  if (std::memchr(line, '\\', length) == nullptr &&
      (first_upper == 0 || std::memchr(line, first_upper, length) == nullptr) &&
      (first_lower == 0 || std::memchr(line, first_lower, length) == nullptr)) {
    if (length > 0) write_output_line(line, at);
    return;
  }
  const std::string* label = nullptr;  // taken when the line first needs it
  static std::string piece;            // the current piece, renamed
  piece.clear();
  bool split = false;      // a backslash has split the line
  const char* run = line;  // start of the bytes not yet in piece
  const char* cursor = line;
  for (;;) {
    char c = *cursor;
    while (!scan_stops.stop[static_cast<unsigned char>(c)] &&
           c != first_upper && c != first_lower)
      c = *++cursor;
    if (c == 0) break;
    if (c == '"' || c == '\'') {
      cursor += literal_length(cursor);
    } else if (c == ';') {
      cursor = line + length;
    } else if (c == '\\') {
      piece.append(run, cursor);
      write_piece(piece, at);
      split = true;
      run = ++cursor;
    } else if (renaming && starts_with_prefix(cursor) &&
               prefix_may_start(run, cursor, piece, split)) {
      if (label == nullptr) label = &scope_label();
      piece.append(run, cursor);
      if (piece.size() + label->size() > RENAMED_PIECE_MAX) {
        piece += *label;
        piece.resize(RENAMED_PIECE_MAX);  // the line as far as it may grow
        report(SEV_ERROR, "Line after label renaming too long");
        write_piece(piece, at);
        return;
      }
      piece += *label;  // not scanned again
      cursor += local_prefix.size();
      run = cursor;
    } else {
      ++cursor;
    }
  }
  // A line left whole goes to the writer as it lies.
  if (run == line) {
    if (length > 0) write_output_line(line, at);
    return;
  }
  piece.append(run, cursor);
  if (!piece.empty()) write_piece(piece, at);
}
