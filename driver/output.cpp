// driver/output.cpp: the output file's life. An existing file is written
// over from its start and never emptied first: a file system that flushes a
// file emptied and written again at its close (ext4 does) then costs
// nothing more than the writes. Its old text is cut by the stream itself,
// just before the first new bytes reach the file, to the length they will
// give it: from then on the file holds new text alone, so that a run killed
// by any signal, SIGKILL too, never leaves new text followed by the old end.
#include "driver/output.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "base/diag.h"
#include "base/fileid.h"
#include "base/settings.h"
#include "base/system.h"

// The output stream's buffer; large writes keep the system calls few (a
// small output touches only its first page).
constexpr std::size_t OUTPUT_BUFFER_SIZE = std::size_t{1} << 18;
// One for an output file and one for standard output: in the unit tests a
// later run writes a file while standard output still holds its buffer.
LARGE_BUFFER static char file_buffer[OUTPUT_BUFFER_SIZE];
LARGE_BUFFER static char stdout_buffer[OUTPUT_BUFFER_SIZE];

// The output file named on the command line, and whether this run created
// it or took it over (a regular file): only then may --strict remove it.
static const char* output_path = nullptr;
static bool output_is_regular = false;
static bool output_made = false;
// The output file that rix made or took, until it is complete: a stop
// signal removes it rather than leave a text cut anywhere.
static std::atomic<const char*> unfinished_output{nullptr};
static const char* unfinished_candidate = nullptr;  // set by claim_output

// The descriptor under a stream that cuts an existing file's old text.
struct OverwriteSink {
  int fd = -1;
  std::int64_t old_size = 0;  // what the file held when opened
  std::int64_t written = 0;   // what the stream has written into it
  bool to_cut = false;        // no byte written yet, the old text still there
  // Where the platform has no streams of rix's own, the stream writes to fd
  // itself, and the old text goes all at once when the run takes the file.
  bool direct = false;
};
static OverwriteSink sink;

// Gives a stream a buffer of rix's own and, where the C library has the
// call, lets each write skip the stream lock: rix has one thread.
static void prepare_output_stream(std::FILE* file, char* buffer, int mode) {
  std::setvbuf(file, buffer, mode, OUTPUT_BUFFER_SIZE);
  skip_stream_lock(file);
}

static long sink_write(const char* data, std::size_t size) {
  if (sink.to_cut) {
    // Cut before writing: a stop in between leaves the head of the old
    // text without its end, never a text that looks complete.
    const std::int64_t end = sink.written + static_cast<std::int64_t>(size);
    if (end < sink.old_size && !cut_file(sink.fd, end)) return -1;
    sink.to_cut = false;
  }
  std::size_t done = 0;
  while (done < size) {
    const long n = write_bytes(sink.fd, data + done, size - done);
    if (n <= 0) return done > 0 ? static_cast<long>(done) : -1;
    done += static_cast<std::size_t>(n);
    sink.written += n;
  }
  return static_cast<long>(done);
}

static int sink_close() {
  const int fd = sink.fd;
  sink = OverwriteSink();
  return close_descriptor(fd);
}

// The output's stream over fd, whose old_size bytes of old text (none: 0)
// are cut once the run has claimed the file.
static std::FILE* open_overwrite_stream(int fd, std::int64_t old_size) {
  sink = OverwriteSink();
  sink.fd = fd;
  sink.old_size = old_size;
  if (std::FILE* file = custom_stream(sink_write, sink_close)) return file;
  sink.direct = true;
  return text_stream(fd);
}

// Whether the name is the open file's own link to a regular file: only such
// an output may be removed when a signal stops the run, never a device or
// the target of a symbolic link.
static bool is_plain_file(const FileIdentity& opened, const char* name) {
  FileIdentity named;
  return link_identity(name, named) && named.regular &&
         same_file(opened, named);
}

// Undoes a file that open_output made, and reports why it can't go on.
[[noreturn]] static void refuse_output(int fd, bool created, const char* path) {
  if (fd >= 0) close_descriptor(fd);
  if (created) remove_file(path);
  report(SEV_FATAL, "Can't create file %s", path);
  throw FatalExit{};  // not reached: a fatal report does not return
}

void open_output(const char* path, const char* input_name) {
  bool created = true;
  // Whether the name is known to be the opened file's own link: a file just
  // created, or one opened without following a symbolic link. Else the link
  // is asked after below.
  bool own_link = true;
  int fd = open_for_writing(path, WRITE_NEW);
  if (fd < 0 && errno == EEXIST) {
    created = false;
    fd = open_for_writing(path, WRITE_EXISTING_OWN);
    if (fd < 0) {
      own_link = false;
      fd = open_for_writing(path, WRITE_EXISTING);
    }
    if (fd < 0 && errno == ENOENT) {  // a dangling symbolic link
      created = true;
      fd = open_for_writing(path, WRITE_ANY);
    }
  }
  if (fd < 0) report(SEV_FATAL, "Can't create file %s", path);
  FileIdentity opened;
  if (!descriptor_identity(fd, opened)) refuse_output(fd, created, path);
  FileIdentity input;
  if (opened.regular && input_name != nullptr &&
      path_identity(input_name, input) && same_file(opened, input))
    refuse_output(fd, created, path);
  const std::int64_t old_size = opened.regular && !created ? opened.size : 0;
  // Every output goes through the sink where the platform has rix's own
  // streams (a stream on the descriptor would ask for its flags again); an
  // empty or new file has nothing to cut.
  std::FILE* file = open_overwrite_stream(fd, old_size);
  if (file == nullptr) refuse_output(fd, created, path);
  prepare_output_stream(file, file_buffer, _IOFBF);
  output_file = file;
  output_name = path;
  output_identity = opened;
  output_identity_known = true;
  output_path = path;
  output_is_regular = opened.regular;
  output_made = created;
  const bool plain = own_link ? opened.regular : is_plain_file(opened, path);
  if (created && plain) unfinished_output = path;
  unfinished_candidate = plain ? path : nullptr;
}

void use_standard_output(bool closed_at_start) {
  output_file = stdout;
  output_name = "stdout";
  output_identity_known = descriptor_identity(1, output_identity);
  if (closed_at_start) report(SEV_FATAL, "Can't write file %s", output_name);
}

void claim_output() {
  if (output_path == nullptr) return;
  sink.to_cut = sink.fd >= 0 && sink.old_size > 0;
  // Nothing has reached the file yet: the stream's bytes wait in its buffer.
  if (sink.direct && sink.to_cut) {
    cut_file(sink.fd, 0);
    sink.to_cut = false;
  }
  output_made = true;
  if (unfinished_candidate != nullptr) unfinished_output = unfinished_candidate;
}

bool close_output() {
  if (output_file == nullptr) return true;
  bool sound = std::fflush(output_file) == 0 && !std::ferror(output_file);
  // Nothing reached the file: the new text is empty, the old goes all.
  if (sink.fd >= 0 && sink.to_cut) {
    sink.to_cut = false;
    if (!cut_file(sink.fd, sink.written)) sound = false;
  }
  if (output_file != stdout && std::fclose(output_file) != 0) sound = false;
  if (sink.direct) sink = OverwriteSink();
  output_file = nullptr;
  return sound;
}

void finish_output() { unfinished_output = nullptr; }

void remove_failed_output() {
  if (output_path != nullptr && output_is_regular && output_made)
    std::remove(output_path);
}

void remove_unfinished_output() {
  if (const char* name = unfinished_output) remove_file(name);
}

void prepare_standard_output(bool terminal) {
  static bool prepared = false;
  if (prepared) return;
  std::fflush(stdout);
  prepare_output_stream(stdout, stdout_buffer, terminal ? _IOLBF : _IOFBF);
  prepared = true;
}

void reset_output() {
  output_path = nullptr;
  output_is_regular = false;
  output_made = false;
  unfinished_output = nullptr;
  unfinished_candidate = nullptr;
  sink = OverwriteSink();
}
