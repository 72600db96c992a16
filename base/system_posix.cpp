// base/system_posix.cpp: the system layer on POSIX. What only Linux has (the
// directory read through getdents64, the kernel's random bytes, EISDIR from
// a read) stands inside __linux__, each with a POSIX way beside it.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/system.h"
#if defined(__linux__)
#include <sys/auxv.h>
#endif
#ifdef __GLIBC__
#include <stdio_ext.h>
// The header's inline functions return C's _Bool, which clang's C++ does
// not take: clang builds ask the CPU themselves.
#if defined(__x86_64__) && !defined(__clang__) && \
    __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#define RIX_RUNTIME_CPU_FEATURES 1
#endif
#endif

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

// The signals that stop a run: every one that can be caught and ends a
// process by default, but those that report a fault of rix itself (SIGSEGV,
// SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS), whose state no
// handler may trust; the output is safe from those as from SIGKILL. While
// one is handled, the others wait.
constexpr int STOP_SIGNALS[] = {
    SIGINT,    SIGTERM, SIGHUP,  SIGPIPE, SIGQUIT,   SIGXFSZ,
    SIGXCPU,   SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

static std::atomic<pid_t> running_command{0};  // the block's shell, or 0
// The process group of the running command when it has one of its own,
// or 0: a stop signal then reaches every process of a pipeline.
static std::atomic<pid_t> running_group{0};

// Keeps the stop signals back while a child or the directory comes into
// being and is noted, so that a handler never misses one.
class StopSignalsHeld {
 public:
  StopSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal_number : STOP_SIGNALS) sigaddset(&held, signal_number);
    sigprocmask(SIG_BLOCK, &held, &saved);
  }
  ~StopSignalsHeld() { sigprocmask(SIG_SETMASK, &saved, nullptr); }
  const sigset_t& saved_mask() const { return saved; }

 private:
  sigset_t saved;
};

static FileIdentity identity_from_stat(const struct stat& info) {
  FileIdentity identity;
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.inode = static_cast<std::uint64_t>(info.st_ino);
  identity.character_device = S_ISCHR(info.st_mode);
  identity.regular = S_ISREG(info.st_mode);
  identity.size = static_cast<std::int64_t>(info.st_size);
  return identity;
}

bool descriptor_identity(int fd, FileIdentity& identity) {
  struct stat info;
  if (::fstat(fd, &info) != 0) return false;
  identity = identity_from_stat(info);
  return true;
}

bool path_identity(const char* path, FileIdentity& identity) {
  struct stat info;
  if (::stat(path, &info) != 0) return false;
  identity = identity_from_stat(info);
  return true;
}

bool link_identity(const char* path, FileIdentity& identity) {
  struct stat info;
  if (::lstat(path, &info) != 0) return false;
  identity = identity_from_stat(info);
  return true;
}

int open_for_reading(const char* path) {
  return ::open(path, O_RDONLY | O_CLOEXEC);
}

long read_bytes(int fd, char* into, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, into, size);
    if (got >= 0 || errno != EINTR) return static_cast<long>(got);
  }
}

long write_bytes(int fd, const char* from, std::size_t size) {
  for (;;) {
    const ssize_t put = ::write(fd, from, size);
    if (put >= 0 || errno != EINTR) return static_cast<long>(put);
  }
}

int close_descriptor(int fd) { return ::close(fd); }

bool cut_file(int fd, std::int64_t size) {
  return ::ftruncate(fd, static_cast<off_t>(size)) == 0;
}

// A directory opens on POSIX but is no text file. On Linux the first read
// says so (EISDIR), which saves each include a stat call.
bool is_directory(int fd, char* buffer, std::size_t size, long& got) {
#if defined(__linux__)
  got = read_bytes(fd, buffer, size);
  return got < 0 && errno == EISDIR;
#else
  (void)buffer;
  (void)size;
  got = -1;
  struct stat info;
  return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
#endif
}

bool can_read(const char* path) { return ::access(path, R_OK) == 0; }

int open_for_writing(const char* path, WriteOpen how) {
  switch (how) {
    case WRITE_NEW:
      return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    case WRITE_EXISTING:
      return ::open(path, O_WRONLY | O_CLOEXEC);
    case WRITE_EXISTING_OWN:
      return ::open(path, O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    case WRITE_ANY:
      return ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    case WRITE_EMPTIED:
      break;
  }
  return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC,
                0666);
}

bool remove_file(const char* path) { return ::unlink(path) == 0; }

bool replace_file(const char* from, const char* to) {
  return std::rename(from, to) == 0;
}

int create_unique_file(std::string& pattern) {
  const int fd = ::mkstemp(&pattern[0]);
  if (fd < 0) return -1;
  // mkstemp makes the file private; the caller's file is as readable as any
  // other file the user creates.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(pattern.c_str());
    errno = error;
    return -1;
  }
  return fd;
}

std::size_t name_limit(const char* folder) {
  const long limit = ::pathconf(folder, _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

std::FILE* text_stream(int fd) { return ::fdopen(fd, "w"); }

static StreamWrite stream_write = nullptr;
static StreamClose stream_close = nullptr;

#if defined(__GLIBC__)
static ssize_t cookie_write(void*, const char* data, std::size_t size) {
  return stream_write(data, size);
}
static int cookie_close(void*) { return stream_close(); }
#elif defined(__APPLE__) || defined(__FreeBSD__) || defined(__OpenBSD__) || \
    defined(__NetBSD__) || defined(__DragonFly__)
static int cookie_write(void*, const char* data, int size) {
  return static_cast<int>(stream_write(data, static_cast<std::size_t>(size)));
}
static int cookie_close(void*) { return stream_close(); }
#endif

std::FILE* custom_stream(StreamWrite write, StreamClose close) {
  stream_write = write;
  stream_close = close;
#if defined(__GLIBC__)
  cookie_io_functions_t functions{};
  functions.write = cookie_write;
  functions.close = cookie_close;
  return ::fopencookie(nullptr, "w", functions);
#elif defined(__APPLE__) || defined(__FreeBSD__) || defined(__OpenBSD__) || \
    defined(__NetBSD__) || defined(__DragonFly__)
  return ::funopen(nullptr, nullptr, cookie_write, nullptr, cookie_close);
#else
  return nullptr;
#endif
}

void skip_stream_lock(std::FILE* stream) {
#ifdef __GLIBC__
  __fsetlocking(stream, FSETLOCKING_BYCALLER);
#else
  (void)stream;
#endif
}

bool is_terminal(int fd) { return ::isatty(fd) != 0; }

// A closed standard descriptor would be taken by the next open, the output
// file's, and diagnostics would land in the output text: each closed one is
// opened on /dev/null. Each open takes the lowest free descriptor. One poll
// asks after all three at the start of every run; only a descriptor it
// finds invalid (which an O_PATH one is to poll, not to fcntl) is asked
// again alone.
bool open_closed_standard_descriptors() {
  struct pollfd standard[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  int ready;
  do {
    ready = ::poll(standard, 3, 0);
  } while (ready < 0 && errno == EINTR);
  bool output_closed = false;
  for (int fd = 0; fd <= 2; ++fd) {
    if (ready >= 0 && (standard[fd].revents & POLLNVAL) == 0) continue;
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) output_closed = true;
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened != fd && opened >= 0) ::close(opened);
  }
  return output_closed;
}

std::string temporary_base() {
  const char* base = std::getenv("TMPDIR");
  return base == nullptr || *base == 0 ? "/tmp" : base;
}

std::string private_directory_pattern(const std::string& base) {
  return base + "/rix.XXXXXX";
}

bool make_private_directory(char* path, std::atomic<char*>& noted) {
  StopSignalsHeld held;
  if (::mkdtemp(path) == nullptr) return false;  // mode 0700
  noted = path;
  return true;
}

#if defined(__linux__)
// Removes what the directory open on fd holds, subdirectories to a depth of
// 16, and closes fd. System calls only, into a buffer on the stack: a signal
// handler may call it. Entries are read again until a pass removes none,
// since removing while reading may skip some.
static void empty_directory(int fd, int depth) {
  alignas(struct dirent64) char entries[4096];
  for (bool removed = true; removed;) {
    removed = false;
    lseek(fd, 0, SEEK_SET);
    for (ssize_t got; (got = getdents64(fd, entries, sizeof entries)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* entry =
            reinterpret_cast<const struct dirent64*>(entries + at);
        at += entry->d_reclen;
        const char* name = entry->d_name;
        if (name[0] == '.' &&
            (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
          continue;
        if (unlinkat(fd, name, 0) == 0) {
          removed = true;
          continue;
        }
        if (errno != EISDIR || depth >= 16) continue;
        // A command may have locked a folder of its own (chmod 555 or 000):
        // what lies in rix's directory is rix's to remove.
        fchmodat(fd, name, 0700, 0);
        const int inner =
            openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner >= 0) empty_directory(inner, depth + 1);
        if (unlinkat(fd, name, AT_REMOVEDIR) == 0) removed = true;
      }
    }
  }
  close(fd);
}
#else
// The POSIX way: readdir is not async-signal-safe, so a stop handler may
// leave the directory behind where no getdents64 is at hand; a normal end
// removes it whole. Subdirectories to a depth of 16.
static void empty_directory(int fd, int depth) {
  DIR* folder = fdopendir(fd);
  if (folder == nullptr) {
    close(fd);
    return;
  }
  for (bool removed = true; removed;) {
    removed = false;
    rewinddir(folder);
    while (const struct dirent* entry = readdir(folder)) {
      const char* name = entry->d_name;
      if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
        continue;
      if (unlinkat(fd, name, 0) == 0) {
        removed = true;
        continue;
      }
      if (depth >= 16) continue;
      fchmodat(fd, name, 0700, 0);
      const int inner =
          openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (inner >= 0) empty_directory(inner, depth + 1);
      if (unlinkat(fd, name, AT_REMOVEDIR) == 0) removed = true;
    }
  }
  closedir(folder);
}
#endif

void remove_directory_tree(const char* path) {
  chmod(path, 0700);  // the command may have locked it too
  const int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) empty_directory(fd, 0);
  rmdir(path);
}

std::string path_in(const std::string& folder, const std::string& name) {
  return folder + '/' + name;
}

// Whether rix holds the terminal of its standard input in the foreground:
// a command in a group of its own would then stop when it reads it.
static bool holds_terminal() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground >= 0 && foreground == getpgrp();
}

// /bin/sh -c COMMAND as system() would run it, but with its id kept so that
// a stop signal can wait for it, and in a process group of its own, so
// that a signal sent to rix alone reaches every process the command
// started. A command that may use rix's terminal stays in rix's group,
// where the terminal's own signals reach it.
int run_command(const std::string& command, std::string& why) {
  std::fflush(stdout);
  pid_t child;
  const bool own_group = !holds_terminal();
  {
    StopSignalsHeld held;
    child = fork();
    if (child == 0) {
      // rix's handlers are not the command's: back to the defaults before
      // the signals are let through (a signal ignored stays ignored).
      for (int signal_number : STOP_SIGNALS) {
        struct sigaction before {};
        if (sigaction(signal_number, nullptr, &before) == 0 &&
            before.sa_handler != SIG_IGN)
          signal(signal_number, SIG_DFL);
      }
      if (own_group) setpgid(0, 0);
      sigprocmask(SIG_SETMASK, &held.saved_mask(), nullptr);
      execl("/bin/sh", "sh", "-c", command.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    if (child < 0) {
      why = std::strerror(errno);
      return 1;
    }
    // Both sides set the group, so that it exists before either goes on.
    if (own_group) {
      setpgid(child, child);
      running_group = child;
    }
    running_command = child;
  }
  int status = 0;
  pid_t waited;
  while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
  }
  const int wait_error = errno;
  running_command = 0;
  running_group = 0;
  if (waited < 0) {
    why = std::strerror(wait_error);
    return 1;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
  if (WIFSIGNALED(status))
    why = "signal " + std::to_string(WTERMSIG(status));
  else
    why = "exit status " + std::to_string(WEXITSTATUS(status));
  return 1;
}

// A name goes into the shell's command line as it is when it holds nothing
// the shell would read; otherwise (a TMPDIR with blanks or quotes) quoted.
std::string command_word(const std::string& name) {
  if (name.find_first_not_of(
          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
          "0123456789_./+-,:@%") == std::string::npos)
    return name;
  std::string quoted = "'";
  for (char c : name)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

void stop_command(int stop) {
  if (const pid_t child = running_command) {
    // In case it came to rix alone; a group of the command's own got
    // nothing from a signal sent to rix's group.
    if (const pid_t group = running_group)
      kill(-group, stop);
    else
      kill(child, stop);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
}

static void (*stop_handler)(int) = nullptr;

static void on_stop_signal(int signal_number) { stop_handler(signal_number); }

void handle_stops(void (*handler)(int stop)) {
  stop_handler = handler;
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  for (int signal_number : STOP_SIGNALS)
    sigaddset(&action.sa_mask, signal_number);
  // One call each: set, and put back a signal ignored by whoever started
  // rix, which stays ignored. Held meanwhile, so that an ignored one never
  // meets the handler (putting SIG_IGN back drops it).
  sigset_t held;
  sigprocmask(SIG_BLOCK, &action.sa_mask, &held);
  for (int signal_number : STOP_SIGNALS) {
    struct sigaction before {};
    if (sigaction(signal_number, &action, &before) == 0 &&
        before.sa_handler == SIG_IGN)
      sigaction(signal_number, &before, nullptr);
  }
  sigprocmask(SIG_SETMASK, &held, nullptr);
}

// The signal again, by default, so that the caller sees it. Only
// async-signal-safe calls.
void end_by_stop(int stop) {
  signal(stop, SIG_DFL);
  sigset_t own;
  sigemptyset(&own);
  sigaddset(&own, stop);
  sigprocmask(SIG_UNBLOCK, &own, nullptr);
  raise(stop);
  _exit(128 + stop);
}

#if defined(__SANITIZE_ADDRESS__)
#define RIX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RIX_SANITIZED 1
#endif
#endif

void end_process(int status) {
#ifdef RIX_SANITIZED
  std::exit(status);
#else
  std::fflush(nullptr);
  _exit(status);
#endif
}

// The 16 random bytes the Linux kernel hands every new program, where it
// gives them: no system call. Else the clock, an address and the process.
bool runtime_knows_avx2(bool& avx2) {
#ifdef RIX_RUNTIME_CPU_FEATURES
  // The loader's own record: each cpuid of a fresh test traps to the host in
  // a virtual machine, some 5 us apiece.
  avx2 = CPU_FEATURE_ACTIVE(AVX2);
  return true;
#else
  avx2 = false;
  return false;
#endif
}

void random_words(std::uint64_t& first, std::uint64_t& second) {
#if defined(__linux__)
  if (const auto at = getauxval(AT_RANDOM)) {
    std::uint64_t random[2];
    std::memcpy(random, reinterpret_cast<const void*>(at), sizeof random);
    first = random[0];
    second = random[1];
    return;
  }
#endif
  std::uint64_t x = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  x ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&x));
  x ^= static_cast<std::uint64_t>(::getpid()) << 40;
  first = x;
  second = x * 0x9E3779B97F4A7C15u + 1;
}
