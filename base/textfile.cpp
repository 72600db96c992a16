// base/textfile.cpp: the text-mode reader. Each file reads through a 64 KiB
// buffer of its own; a line is found with memchr and copied out whole.
#include "base/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "base/diag.h"

constexpr char END_OF_TEXT = '\x1A';
constexpr std::size_t TEXT_BUFFER_SIZE = 1 << 16;

struct TextFile {
  int fd;
  dev_t device;  // with inode: which file it is
  ino_t inode;
  bool character_device;
  std::size_t start = 0;  // next unread byte in buffer
  std::size_t end = 0;    // one past the last byte read
  bool at_end = false;    // a read met the end, 0x1A or an error
  int error = 0;          // errno of that error
  // The last read stopped on its count: whatever it saw past that, the end
  // is met only by the next read.
  bool stopped_on_count = false;
  char buffer[TEXT_BUFFER_SIZE];
};

TextFile* open_text_file(const char* path) {
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // A directory opens on POSIX but is no text file.
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return nullptr;
  }
  TextFile* file = new (std::nothrow) TextFile;
  if (file == nullptr) ::close(fd);
  check_alloc(file);
  file->fd = fd;
  file->device = info.st_dev;
  file->inode = info.st_ino;
  file->character_device = S_ISCHR(info.st_mode);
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
  file->stopped_on_count =
      stored > 0 && stored == limit && dest[stored - 1] != '\n';
  dest[stored] = 0;
  return stored;
}

int text_file_error(const TextFile* file) { return file->error; }

bool text_file_at_end(const TextFile* file) {
  return file->at_end && file->start == file->end && !file->stopped_on_count;
}

void close_text_file(TextFile* file) {
  if (file == nullptr) return;
  ::close(file->fd);
  delete file;
}

bool text_file_is_descriptor(const TextFile* file, int fd) {
  struct stat theirs;
  if (file->character_device || fstat(fd, &theirs) != 0) return false;
  return file->device == theirs.st_dev && file->inode == theirs.st_ino;
}
