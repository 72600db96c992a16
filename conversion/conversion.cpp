// conversion/conversion.cpp: "%conv" blocks. Each block's lines go to a fresh
// file in a private temporary directory; the command runs through /bin/sh
// and leaves its output in a second file. Inner blocks run first, when their
// "%endc" is read, and their output becomes lines of the outer block.
// A stopping signal may come at any time: what it must undo (the running
// command, the directory) is kept where a handler can reach it safely.
#include "conversion/conversion.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/chars.h"
#include "base/diag.h"
#include "base/settings.h"
#include "directives/directives.h"
#include "input/includes.h"
#include "input/reader.h"

static std::string temp_directory;  // made once per run, on first use
static unsigned temp_serial = 0;    // makes each name in it new
// The same path for a signal handler, which may not touch the string.
static std::atomic<char*> temp_directory_path{nullptr};
static std::atomic<pid_t> running_command{0};  // the block's shell, or 0
// The process group of the running command when it has one of its own,
// or 0: a stop signal then reaches every process of a pipeline.
static std::atomic<pid_t> running_group{0};

constexpr std::size_t COPY_PIECE_SIZE = 1024;

// Keeps the stopping signals back while a child or the directory comes
// into being and is noted, so that a handler never misses one.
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

// Whether rix holds the terminal of its standard input in the foreground:
// a command in a group of its own would then stop when it reads it.
static bool holds_terminal() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground >= 0 && foreground == getpgrp();
}

// Runs /bin/sh -c COMMAND as system() would, but keeps its id so that a
// stopping signal can wait for it, and in a process group of its own, so
// that a signal sent to rix alone reaches every process the command
// started. A command that may use rix's terminal stays in rix's group,
// where the terminal's own signals reach it.
static int run_with_shell(const std::string& command, const std::string&,
                          const std::string&, std::string& why) {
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

CommandRunner command_runner = run_with_shell;

static std::string new_temp_name(char kind) {
  if (temp_directory.empty()) {
    const char* base = std::getenv("TMPDIR");
    if (base == nullptr || *base == 0) base = "/tmp";
    std::string pattern = std::string(base) + "/rix.XXXXXX";
    char* path =
        check_alloc(static_cast<char*>(std::malloc(pattern.size() + 1)));
    std::memcpy(path, pattern.c_str(), pattern.size() + 1);
    bool made;
    {
      StopSignalsHeld held;
      made = ::mkdtemp(path) != nullptr;
      if (made) temp_directory_path = path;
    }
    if (!made) {
      const int error = errno;
      std::free(path);
      report(SEV_FATAL, "Can't create temporary directory in %s: %s", base,
             std::strerror(error));
    }
    temp_directory = path;
  }
  return temp_directory + '/' + kind + std::to_string(++temp_serial);
}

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

// Removes the directory at path with everything in it; safe in a handler.
static void remove_directory_tree(const char* path) {
  chmod(path, 0700);  // the command may have locked it too
  const int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) empty_directory(fd, 0);
  rmdir(path);
}

void remove_temp_directory() {
  // A command may have left files of its own there.
  if (!temp_directory.empty()) remove_directory_tree(temp_directory.c_str());
  reset_conversion();
}

void reset_conversion() {
  temp_directory.clear();
  temp_serial = 0;
  std::free(temp_directory_path.exchange(nullptr));
}

void stop_conversion(int signal_number) {
  if (const pid_t child = running_command) {
    // In case it came to rix alone; a group of the command's own got
    // nothing from a signal sent to rix's group.
    if (const pid_t group = running_group)
      kill(-group, signal_number);
    else
      kill(child, signal_number);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (const char* path = temp_directory_path) remove_directory_tree(path);
}

static bool starts_with_ignoring_case(const char* text, const char* word) {
  for (; *word != 0; ++text, ++word)
    if (fold_case(*text) != fold_case(*word)) return false;
  return true;
}

// A name goes into the shell's command line as it is when it holds nothing
// the shell would read; otherwise (a TMPDIR with blanks or quotes) quoted.
static std::string shell_word(const std::string& name) {
  if (name.find_first_not_of(
          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
          "0123456789_./+-,:@%") == std::string::npos)
    return name;
  std::string quoted = "'";
  for (char c : name)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

static std::string build_command(const std::string& text,
                                 const std::string& block_input,
                                 const std::string& block_output) {
  static const struct {
    const char* word;
    bool input;
  } placeholders[] = {
      {"<in>", true},
      {"<out>", false},
      {"<input>", true},
      {"<output>", false},
  };
  std::string command;
  bool placed = false;
  for (std::size_t i = 0; i < text.size();) {
    bool matched = false;
    if (text[i] == '<') {
      for (const auto& p : placeholders) {
        if (starts_with_ignoring_case(text.c_str() + i, p.word)) {
          command += shell_word(p.input ? block_input : block_output);
          i += std::strlen(p.word);
          matched = placed = true;
          break;
        }
      }
    }
    if (!matched) command += text[i++];
  }
  if (!placed)
    command += " <" + shell_word(block_input) + " >" + shell_word(block_output);
  return command;
}

static bool is_block_end(const char* line) {
  skip_blanks(line);
  return starts_with_ignoring_case(line, "%endc");
}

static bool is_block_start(const char* line) {
  skip_blanks(line);
  return std::strncmp(line, "%conv", 5) == 0;
}

static void copy_file_into(const std::string& name, std::FILE* into) {
  TextFile* file = open_text_file(name.c_str());
  if (file == nullptr) report(SEV_FATAL, "Can't open temporary file");
  char piece[COPY_PIECE_SIZE];
  while (std::size_t n = read_text_line(file, piece, sizeof piece))
    std::fwrite(piece, 1, n, into);
  const int error = text_file_error(file);
  close_text_file(file);
  if (error != 0) report_read_error(error);
  std::remove(name.c_str());
}

namespace {

// One open block. A block without a command is dropped: its lines, inner
// blocks included, are read and go nowhere, and nothing runs.
struct Block {
  bool dropped = false;
  std::string command;      // for the interpreter, placeholders replaced
  std::string output_name;  // receives the command's output
  std::string input_name;   // receives the block's lines
  std::FILE* input = nullptr;

  Block() = default;
  Block(Block&& other) noexcept
      : dropped(other.dropped),
        command(std::move(other.command)),
        output_name(std::move(other.output_name)),
        input_name(std::move(other.input_name)),
        input(other.input) {
    other.input = nullptr;
  }
  Block(const Block&) = delete;
  ~Block() {
    if (input != nullptr) std::fclose(input);  // a fatal report unwinds
  }
};

}  // namespace

// Opens the block whose "%conv" line is line: makes its files, shows the
// echo and starts its input file.
static Block open_block(const char* line, bool inside_dropped) {
  Block block;
  const char* p = line;
  skip_blanks(p);
  p += 5;
  while (*p != 0 && *p != ' ' && *p != '\t' && *p != '\n') ++p;
  if (*p != 0) ++p;
  skip_blanks(p);
  bool line_flag = false;
  if (p[0] == '-' && (p[1] == 'l' || p[1] == 'L')) {
    line_flag = true;
    p += 2;
    skip_blanks(p);
  }
  if (inside_dropped) {
    block.dropped = true;
    return block;
  }
  if (*p == 0) {
    report(SEV_ERROR, "Missing command in conversion block");
    block.dropped = true;
    return block;
  }
  block.output_name = new_temp_name('o');
  block.input_name = new_temp_name('i');
  if (!quiet) std::printf("\rExec: %s\n", p);
  block.command = build_command(p, block.input_name, block.output_name);
  block.input = std::fopen(block.input_name.c_str(), "w");
  if (block.input == nullptr) report(SEV_FATAL, "Can't open temporary file");
  if (line_flag)
    std::fprintf(block.input, "#line %d %s\n",
                 static_cast<int>(static_cast<std::int16_t>(current_line)),
                 current_file_name.c_str());
  return block;
}

// Runs a complete block's command and returns the name of its output file.
static std::string finish_block(Block& block) {
  bool written = !std::ferror(block.input);
  if (std::fclose(block.input) != 0) written = false;
  block.input = nullptr;
  if (!written)
    report(SEV_FATAL, "Can't write file %s", block.input_name.c_str());
  std::string why;
  forget_kept_includes();
  if (command_runner(block.command, block.input_name, block.output_name, why) !=
      0)
    report(SEV_FATAL, "Can't execute: %s", why.c_str());
  std::remove(block.input_name.c_str());
  return block.output_name;
}

// Blocks nest without limit: the open ones are kept on a list, not on the
// machine stack, and each "%endc" (or the end of input) completes the
// innermost.
std::optional<std::string> run_conversion_block(char* line, std::size_t size) {
  if (!is_block_start(line)) return std::nullopt;
  std::vector<Block> blocks;
  blocks.push_back(open_block(line, false));
  bool input_ended = false;
  for (;;) {
    if (!input_ended)
      input_ended =
          next_logical_line(line, static_cast<std::uint16_t>(size)) != 0;
    if (!input_ended && !is_block_end(line)) {
      Block& top = blocks.back();
      if (is_block_start(line)) {
        blocks.push_back(open_block(line, top.dropped));
      } else if (!top.dropped) {
        std::fputs(line, top.input);
        std::fputc('\n', top.input);
      }
      continue;
    }
    // The innermost block is complete; at the end of input every open block
    // is, innermost first.
    Block block = std::move(blocks.back());
    blocks.pop_back();
    const std::string output =
        block.dropped ? std::string() : finish_block(block);
    if (blocks.empty()) return output;
    if (!output.empty()) copy_file_into(output, blocks.back().input);
  }
}
