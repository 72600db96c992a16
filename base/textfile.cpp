// base/textfile.cpp: the text-mode reader. Each file reads through a 64 KiB
// buffer of its own; a line end or 0x1A is found in one vector pass
// (base/scan.h) and the line copied out whole.
#include "base/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "base/diag.h"
#include "base/scan.h"
#include "base/system.h"

struct TextFile {
  int fd;
  const ScanTwin* twin;      // scan_in_use() when opened: the switch is set
  std::size_t start = 0;     // next unread byte in buffer
  std::size_t end = 0;       // one past the last byte read
  bool at_end = false;       // a read met the end, 0x1A or an error
  int error = 0;             // errno of that error
  bool nul = false;          // the last line read held a NUL
  std::uint8_t classes = 0;  // what find_line_stop found in it
  // What peek_whole_line's scan found, for a read from the same place:
  // the scan is not made twice. Valid while peek_take is not 0.
  std::size_t peek_start = 0, peek_take = 0, peek_stop = 0;
  bool peek_nul = false;
  std::uint8_t peek_classes = 0;
  // The last read stopped on its count: whatever it saw past that, the end
  // is met only by the next read.
  bool stopped_on_count = false;
  // A regular file's size from the fstat made to tell it from the output,
  // or -1: once a short read has brought that many bytes, the next read
  // could only meet the end, and is not made.
  std::int64_t known_size = -1;
  std::int64_t bytes_read = 0;  // all the reads brought
  bool short_read = false;      // the last read brought less than it asked for
  // A read brought nothing: the end, which stays the end, as it does for
  // the C library's streams.
  bool read_nothing = false;
  char buffer[TEXT_BUFFER_SIZE];
};

// Closed files kept for the next open: without them each include grows and
// shrinks the heap by a whole buffer, a system call each way. As many as
// the include stack holds at once, so a chain of includes reuses them all;
// a fixed array, so that closing a file never needs memory.
constexpr std::size_t SPARE_FILES = 17;
static TextFile* spare_files[SPARE_FILES];
static std::size_t spare_count = 0;

static TextFile* take_spare_file() {
  if (spare_count == 0) return nullptr;
  TextFile* file = spare_files[--spare_count];
  file->start = file->end = 0;
  file->at_end = false;
  file->error = 0;
  file->nul = false;
  file->stopped_on_count = false;
  file->known_size = -1;
  file->bytes_read = 0;
  file->short_read = false;
  file->read_nothing = false;
  file->peek_take = 0;
  return file;
}

// Counts what a read of want bytes brought.
static void count_read(TextFile* file, long got, std::size_t want) {
  file->bytes_read += got;
  file->short_read = static_cast<std::size_t>(got) < want;
  file->read_nothing = got == 0;
}

// Reads into the buffer at offset keep.
static long read_some(TextFile* file, std::size_t keep) {
  const std::size_t want = TEXT_BUFFER_SIZE - keep;
  const long got = read_bytes(file->fd, file->buffer + keep, want);
  if (got >= 0) count_read(file, got, want);
  return got;
}

// True when the reads have brought the whole of a regular file as fstat
// sized it. A pipe, a device or a file of /proc (sized 0) never is.
static bool read_whole_file(const TextFile* file) {
  return file->known_size > 0 && file->short_read &&
         file->bytes_read >= file->known_size;
}

// A directory opens on POSIX but is no text file. Where the first read says
// so (base/system.h), what that read brings stays for the first line, and
// an empty file or another failure is left for the reads to meet as they
// would have (an empty file counts its one line so).
static bool opens_directory(TextFile* file) {
  long got;
  if (is_directory(file->fd, file->buffer, TEXT_BUFFER_SIZE, got)) return true;
  if (got < 0) return false;
  count_read(file, got, TEXT_BUFFER_SIZE);
  file->end = static_cast<std::size_t>(got);
  return false;
}

// A file structure for fd (closed when none can be had).
static TextFile* new_text_file(int fd) {
  TextFile* file = take_spare_file();
  if (file == nullptr) file = new (std::nothrow) TextFile;
  if (file == nullptr && fd >= 0) close_descriptor(fd);
  check_alloc(file);
  file->fd = fd;
  file->twin = scan_in_use();
  return file;
}

TextFile* open_text_file(const char* path) {
  int fd = open_for_reading(path);
  if (fd < 0) return nullptr;
  TextFile* file = new_text_file(fd);
  if (opens_directory(file)) {
    close_text_file(file);
    errno = EISDIR;
    return nullptr;
  }
  return file;
}

// Reads more bytes behind the keep bytes from start; false when none came.
static bool fill_buffer(TextFile* file) {
  if (file->at_end) return false;
  std::size_t keep = file->end - file->start;
  file->peek_take = 0;  // the bytes move
  std::memmove(file->buffer, file->buffer + file->start, keep);
  file->start = 0;
  file->end = keep;
  // The read that would meet the end is answered without the system call:
  // the file ends here just as if it had returned 0.
  long got =
      read_whole_file(file) || file->read_nothing ? 0 : read_some(file, keep);
  if (got > 0) {
    file->end += static_cast<std::size_t>(got);
    return true;
  }
  if (got < 0) file->error = errno;
  file->at_end = true;
  return false;
}

std::size_t read_text_line(TextFile* file, char* dest, std::size_t size) {
  std::size_t stored = 0;
  const std::size_t limit = size - 1;
  file->nul = false;
  file->classes = 0;
  while (stored < limit) {
    if (file->start == file->end && !fill_buffer(file)) break;
    const char* bytes = file->buffer + file->start;
    std::size_t take = std::min(file->end - file->start, limit - stored);
    const char* line_end = nullptr;
    std::size_t stop;
    if (take == file->peek_take && file->start == file->peek_start) {
      stop = file->peek_stop;
      file->nul = file->nul || file->peek_nul;
      file->classes |= file->peek_classes;
    } else {
      stop = file->twin->find_line_stop(bytes, take, file->nul, file->classes);
    }
    if (stop < take && bytes[stop] == '\n') {
      line_end = bytes + stop;
      take = stop + 1;
    } else if (stop < take) {
      // Text mode: 0x1A ends the file; nothing after it is read.
      take = stop;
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
  file->stopped_on_count =
      stored > 0 && stored == limit && dest[stored - 1] != '\n';
  dest[stored] = 0;
  return stored;
}

bool peek_whole_line(TextFile* file, std::size_t size, const char*& text,
                     std::size_t& length, std::uint8_t& classes) {
  const char* bytes = file->buffer + file->start;
  const std::size_t take = std::min(file->end - file->start, size - 1);
  bool nul = false;
  classes = 0;
  const std::size_t stop =
      file->twin->find_line_stop(bytes, take, nul, classes);
  file->peek_start = file->start;
  file->peek_take = take;
  file->peek_stop = stop;
  file->peek_nul = nul;
  file->peek_classes = classes;
  if (stop == take || bytes[stop] != '\n' || nul) return false;
  text = bytes;
  length = stop > 0 && bytes[stop - 1] == '\r' ? stop - 1 : stop;
  return true;
}

void skip_peeked_line(TextFile* file) {
  file->start += file->peek_stop + 1;  // the line and its line feed
  file->nul = false;
  file->stopped_on_count = false;
}

const char* take_plain_run(TextFile* file, std::size_t size,
                           std::size_t max_lines, std::size_t max_length,
                           std::size_t& length, std::size_t& lines) {
  const char* bytes = file->buffer + file->start;
  length = file->twin->find_plain_run(bytes, file->end - file->start, max_lines,
                                      std::min(max_length, size - 2), lines);
  if (length > 0) {
    file->start += length;
    file->nul = false;
    file->stopped_on_count = false;
    file->peek_take = 0;
  }
  return bytes;
}

bool text_line_has_nul(const TextFile* file) { return file->nul; }

std::uint8_t text_line_classes(const TextFile* file) { return file->classes; }

int text_file_error(const TextFile* file) { return file->error; }

bool text_file_at_end(const TextFile* file) {
  return file->at_end && file->start == file->end && !file->stopped_on_count;
}

void close_text_file(TextFile* file) {
  if (file == nullptr) return;
  if (file->fd >= 0) close_descriptor(file->fd);
  if (spare_count < SPARE_FILES)
    spare_files[spare_count++] = file;
  else
    delete file;
}

const char* whole_text_file(const TextFile* file, std::size_t& size) {
  if (file->start != 0 || !read_whole_file(file) ||
      file->bytes_read != file->known_size ||
      file->end != static_cast<std::size_t>(file->bytes_read))
    return nullptr;
  size = file->end;
  return file->buffer;
}

TextFile* open_text_bytes(const char* bytes, std::size_t size) {
  if (size > TEXT_BUFFER_SIZE) size = TEXT_BUFFER_SIZE;
  TextFile* file = new_text_file(-1);
  std::memcpy(file->buffer, bytes, size);
  file->end = size;
  // As read_some leaves a file whose one read brought it whole.
  file->known_size = static_cast<std::int64_t>(size);
  file->bytes_read = static_cast<std::int64_t>(size);
  file->short_read = true;
  if (size == 0) file->at_end = true;
  return file;
}

bool text_file_has_identity(TextFile* file, const FileIdentity& identity) {
  FileIdentity mine;
  if (!descriptor_identity(file->fd, mine)) return false;
  if (mine.regular) file->known_size = mine.size;
  return same_file(mine, identity);
}
