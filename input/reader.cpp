// input/reader.cpp: reads the next source line into raw_line. Joins continued
// lines, removes comments (block comments nest) and puts ESCAPE_MARK before
// every control character, so that later stages take it literally.
#include "input/reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "driver/diag.h"

char raw_line[RAW_LINE_SIZE];       // the current source line, marked
TextFile* current_input = nullptr;  // the file being read
std::string current_file_name;      // shown in diagnostics and marks
std::uint16_t current_line = 0;     // line number in that file
std::uint16_t comment_depth = 0;    // open block comments, never reset

constexpr char END_OF_TEXT = '\x1A';
constexpr std::size_t TEXT_BUFFER_SIZE = 1 << 16;

struct TextFile {
  int fd;
  std::size_t start = 0;  // next unread byte in buffer
  std::size_t end = 0;    // one past the last byte read
  bool at_end = false;    // a read met the end, 0x1A or an error
  int error = 0;          // errno of that error
  char buffer[TEXT_BUFFER_SIZE];
};

TextFile* open_text_file(const char* path) {
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // A directory opens on POSIX but is no text file.
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return nullptr;
  }
  TextFile* file = new (std::nothrow) TextFile;
  if (file == nullptr) ::close(fd);
  check_alloc(file);
  file->fd = fd;
  return file;
}

// Reads more bytes behind the keep bytes from start; false when none came.
static bool fill_buffer(TextFile* file) {
  if (file->at_end) return false;
  std::size_t keep = file->end - file->start;
  std::memmove(file->buffer, file->buffer + file->start, keep);
  file->start = 0;
  file->end = keep;
  for (;;) {
    ssize_t got =
        ::read(file->fd, file->buffer + keep, TEXT_BUFFER_SIZE - keep);
    if (got > 0) {
      file->end += static_cast<std::size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) file->error = errno;
    file->at_end = true;
    return false;
  }
}

std::size_t read_text_line(TextFile* file, char* dest, std::size_t size) {
  std::size_t stored = 0;
  const std::size_t limit = size - 1;
  while (stored < limit) {
    if (file->start == file->end && !fill_buffer(file)) break;
    const char* bytes = file->buffer + file->start;
    std::size_t take = std::min(file->end - file->start, limit - stored);
    const char* line_end =
        static_cast<const char*>(std::memchr(bytes, '\n', take));
    if (line_end != nullptr)
      take = static_cast<std::size_t>(line_end - bytes) + 1;
    if (const char* stop =
            static_cast<const char*>(std::memchr(bytes, END_OF_TEXT, take))) {
      // Text mode: 0x1A ends the file; nothing after it is read.
      take = static_cast<std::size_t>(stop - bytes);
      line_end = nullptr;
      file->end = file->start + take;
      file->at_end = true;
    }
    if (line_end != nullptr && take >= 2 && bytes[take - 2] == '\r') {
      std::memcpy(dest + stored, bytes, take - 2);
      dest[stored + take - 2] = '\n';
      stored += take - 1;
      file->start += take;
      break;
    }
    if (line_end == nullptr && take > 0 && bytes[take - 1] == '\r') {
      // A CR at the edge of what is at hand: the next byte decides whether it
      // belongs to a line end.
      std::memcpy(dest + stored, bytes, take - 1);
      stored += take - 1;
      file->start += take - 1;
      if (file->start + 1 == file->end) fill_buffer(file);
      if (file->start + 1 < file->end &&
          file->buffer[file->start + 1] == '\n') {
        dest[stored++] = '\n';
        file->start += 2;
        break;
      }
      dest[stored++] = '\r';
      file->start += 1;
      continue;
    }
    std::memcpy(dest + stored, bytes, take);
    stored += take;
    file->start += take;
    if (line_end != nullptr) break;
  }
  // As with fgets, a read error leaves nothing usable of the line.
  if (file->error != 0) stored = 0;
  dest[stored] = 0;
  return stored;
}

int text_file_error(const TextFile* file) { return file->error; }

bool text_file_at_end(const TextFile* file) {
  return file->at_end && file->start == file->end;
}

void close_text_file(TextFile* file) {
  if (file == nullptr) return;
  ::close(file->fd);
  delete file;
}

std::uint16_t open_input_file(const char* name) {
  current_file_name = name;
  current_line = 0;
  current_input = open_text_file(name);
  if (current_input == nullptr) {
    report(SEV_ERROR, "Unable to open input file %s", name);
    return 1;
  }
  return 0;
}

std::uint16_t quoted_length(const char* text) {
  const char quote = text[0];
  std::size_t n = 1;
  while (text[n] != 0) {
    if (text[n] == quote && text[n - 1] != '\\')
      return static_cast<std::uint16_t>(n + 1);
    ++n;
  }
  return static_cast<std::uint16_t>(n);
}

// Reads physical lines into raw_line, joining at a trailing backslash.
// Returns 0 with a line, 1 when nothing more could be read.
static std::uint16_t join_physical_lines() {
  char* write = raw_line;
  for (;;) {
    ++current_line;
    std::size_t space =
        LINE_READ_SIZE - static_cast<std::size_t>(write - raw_line);
    std::size_t got = read_text_line(current_input, write, space);
    if (got == 0) {
      if (int error = text_file_error(current_input))
        report(SEV_ERROR, "Unable to reading input file (%s)",
               std::strerror(error));
      return 1;
    }
    // A NUL read from the file ends the text there, as for any C line.
    std::size_t length = std::memchr(write, 0, got) ? std::strlen(write) : got;
    if (length > 0 && write[length - 1] == '\n') write[--length] = 0;
    if (length > 0 && write[length - 1] == '\\') {
      write += length - 1;
      continue;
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
      ++comment_depth;
      in += 2;
    } else if (in[0] == '*' && in[1] == '/') {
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

// Control bytes of raw_line, in order, and the line's length: what
// scan_line found, for mark_control_bytes.
static std::uint16_t control_at[LINE_READ_SIZE];
static std::size_t control_count;
static std::size_t line_length;

// What a line holds that the cleaning passes act on: comment markers all
// contain '/', literals begin with a quote, and control bytes get marks.
enum : std::uint8_t { SCAN_COMMENT_OR_QUOTE = 1, SCAN_CONTROL = 2 };

static constexpr struct ScanTable {
  std::uint8_t bits[256];
  constexpr ScanTable() : bits() {
    for (int b = 1; b < 0x20; ++b) bits[b] = SCAN_CONTROL;
    bits[unsigned{'/'}] = bits[unsigned{'"'}] = bits[unsigned{'\''}] =
        SCAN_COMMENT_OR_QUOTE;
  }
} scan_table;

// One pass over raw_line (at most 1023 bytes before comments go): the
// classes it holds, where its control bytes stand, and its length.
static std::uint8_t scan_line() {
  std::uint8_t found = 0;
  control_count = 0;
  std::size_t i = 0;
  for (; raw_line[i] != 0; ++i) {
    const std::uint8_t bits =
        scan_table.bits[static_cast<unsigned char>(raw_line[i])];
    if (bits == 0) continue;
    found |= bits;
    if (bits == SCAN_CONTROL)
      control_at[control_count++] = static_cast<std::uint16_t>(i);
  }
  line_length = i;
  return found;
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

std::uint16_t read_source_line() {
  raw_line[0] = 0;
  if (text_file_at_end(current_input)) {
    if (comment_depth != 0) report(SEV_WARNING, "Unexpected EOF in comment");
    return 1;
  }
  std::uint16_t result = join_physical_lines();
  std::uint8_t found = scan_line();
  if (comment_depth > 0 || (found & SCAN_COMMENT_OR_QUOTE)) {
    remove_comments();
    if (found & SCAN_CONTROL) found = scan_line();
  }
  if (result == 1 && text_file_error(current_input) == 0 && comment_depth > 0)
    report(SEV_WARNING, "Unexpected EOF in comment");
  if (found & SCAN_CONTROL) mark_control_bytes();
  return result;
}

void reset_reader() {
  current_input = nullptr;
  current_file_name.clear();
  current_line = 0;
  comment_depth = 0;
  raw_line[0] = 0;
}
