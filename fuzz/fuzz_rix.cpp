// fuzz/fuzz_rix.cpp: libFuzzer target that runs all of rix on arbitrary bytes.
// The bytes are the main source; their lines from the second on are also an
// include file, the first line alone another, and the words of the last line
// -d texts. Conversion commands never reach a shell: a stand-in copies the
// block's lines to its output. A run that leaves a file open fails. Each
// input runs twice, with and without rix's shortcuts (RIX_NO_SHORTCUTS), and
// the runs must agree on status, console text, output and each line's work.
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "driver/run.h"
#include "input/includes.h"

static std::string work_directory;  // private to this process
static std::string temp_directory;  // $TMPDIR for the conversion blocks
static std::string outer_temp;      // $TMPDIR of libFuzzer (its fork mode)
static bool has_outer_temp = false;
static bool show_output = false;  // RIX_FUZZ_SHOW_OUTPUT: console shown

// Copies the block's lines to its output, as `cat` would. A command that
// begins with '!' fails, so that the failure path is fuzzed as well.
static int copy_input_to_output(const std::string& command,
                                const std::string& input_name,
                                const std::string& output_name,
                                std::string& why) {
  if (!command.empty() && command[0] == '!') {
    why = "exit status 1";
    return 1;
  }
  std::FILE* in = std::fopen(input_name.c_str(), "rb");
  std::FILE* out = std::fopen(output_name.c_str(), "wb");
  bool sound = in != nullptr && out != nullptr;
  char piece[4096];
  while (sound) {
    std::size_t n = std::fread(piece, 1, sizeof piece, in);
    if (n == 0) break;
    sound = std::fwrite(piece, 1, n, out) == n;
  }
  if (in != nullptr) std::fclose(in);
  if (out != nullptr && std::fclose(out) != 0) sound = false;
  if (!sound) why = "stand-in copy failed";
  return sound ? 0 : 1;
}

[[noreturn]] static void give_up(const char* what, const std::string& name) {
  std::fprintf(stderr, "fuzz_rix: %s %s: %s\n", what, name.c_str(),
               std::strerror(errno));
  std::abort();
}

static void write_file(const std::string& name, const std::uint8_t* data,
                       std::size_t size) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) give_up("can't create", name);
  if (size != 0 && std::fwrite(data, 1, size, file) != size)
    give_up("can't write", name);
  if (std::fclose(file) != 0) give_up("can't close", name);
}

static std::set<int> open_descriptors() {
  std::set<int> found;
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return found;
  while (const dirent* entry = readdir(dir))
    if (entry->d_name[0] != '.') found.insert(std::atoi(entry->d_name));
  found.erase(dirfd(dir));
  closedir(dir);
  return found;
}

// A run must give back every file it opened, fatal end or not: the next
// run in the same process would otherwise start with fewer. With
// RIX_FUZZ_CLOSE_LEFT_FILES set (to fuzz on past this known fault) they are
// closed here instead.
static void check_descriptors(const std::set<int>& before) {
  static const bool close_left =
      std::getenv("RIX_FUZZ_CLOSE_LEFT_FILES") != nullptr;
  for (int fd : open_descriptors()) {
    if (before.count(fd) != 0) continue;
    if (close_left) {
      close(fd);
      continue;
    }
    std::fprintf(stderr, "fuzz_rix: rix left descriptor %d open after a run\n",
                 fd);
    std::abort();
  }
}

static int remove_entry(const char* path, const struct stat*, int,
                        struct FTW*) {
  std::remove(path);
  return 0;
}

// Empties the temporary directory: a fatal diagnostic leaves a block's files.
static void clear_temp_directory() {
  remove_temp_directory();
  nftw(temp_directory.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
  if (mkdir(temp_directory.c_str(), 0700) != 0)
    give_up("can't make", temp_directory);
}

static void remove_work_directory() {
  nftw(work_directory.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* base = std::getenv("TMPDIR");
  has_outer_temp = base != nullptr;
  if (base != nullptr) outer_temp = base;
  std::string pattern =
      std::string(base && *base ? base : "/tmp") + "/rix-fuzz.XXXXXX";
  if (mkdtemp(&pattern[0]) == nullptr) give_up("can't make", pattern);
  work_directory = pattern;
  temp_directory = work_directory + "/tmp";
  if (mkdir(temp_directory.c_str(), 0700) != 0)
    give_up("can't make", temp_directory);
  std::atexit(remove_work_directory);
  command_runner = copy_input_to_output;
  // Each include file holds lines of the main source, so k include lines
  // may ask for a tree of k^16 files; a low limit ends each such tree fast
  // by the same path as the real one.
  includes_max = 20;
  // rix writes its diagnostics, and without an output file its text, to
  // standard output; libFuzzer reports on standard error.
  show_output = std::getenv("RIX_FUZZ_SHOW_OUTPUT") != nullptr;
  if (!show_output) {
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd < 0 || dup2(null_fd, STDOUT_FILENO) < 0)
      give_up("can't open", "/dev/null");
    close(null_fd);
  }
  return 0;
}

// The option sets: chosen by the input's size, so that no byte of the
// source is spent on them.
static const char* const option_sets[][3] = {
    {nullptr},       {"-g", nullptr}, {"-g", "-g", nullptr},
    {"-m", nullptr}, {"-M", nullptr}, {"--warn=cpp", nullptr},
};
constexpr std::size_t OPTION_SET_COUNT =
    sizeof option_sets / sizeof option_sets[0];
constexpr std::size_t MAX_DEFINE_OPTIONS = 4;

// With RIX_FUZZ_MAX_BLOCKS=N, inputs with more than N "%conv" words are
// passed over, to fuzz on past a known fault of deeply nested blocks.
static bool too_many_blocks(const std::uint8_t* data, std::size_t size) {
  static const char* limit_text = std::getenv("RIX_FUZZ_MAX_BLOCKS");
  if (limit_text == nullptr) return false;
  const std::size_t limit = std::strtoul(limit_text, nullptr, 10);
  std::size_t count = 0;
  for (std::size_t i = 0; i + 5 <= size; ++i)
    if (std::memcmp(data + i, "%conv", 5) == 0 && ++count > limit) return true;
  return false;
}

// What one run left: its status, console text, output file and work trace.
struct RunResult {
  int status;
  std::string console, output, trace;
};

static std::string file_text(const std::string& name) {
  std::string text;
  if (std::FILE* file = std::fopen(name.c_str(), "rb")) {
    char piece[4096];
    for (std::size_t n; (n = std::fread(piece, 1, sizeof piece, file)) > 0;)
      text.append(piece, n);
    std::fclose(file);
  }
  return text;
}

// Runs rix once with RIX_NO_SHORTCUTS set to no_shortcuts, its console
// caught in a file, and leaves the work directory as it found it.
static RunResult run_once(std::vector<std::string> arguments,
                          const std::string& output, const char* no_shortcuts) {
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  const std::string console_name = work_directory + "/console";
  const std::string trace_name = work_directory + "/trace";
  std::remove(trace_name.c_str());
  std::fflush(stdout);
  const int saved_stdout = dup(STDOUT_FILENO);
  const int console_fd =
      open(console_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (saved_stdout < 0 || console_fd < 0 || dup2(console_fd, STDOUT_FILENO) < 0)
    give_up("can't catch the console in", console_name);
  close(console_fd);
  const std::set<int> before = open_descriptors();
  setenv("TMPDIR", temp_directory.c_str(), 1);
  setenv("RIX_NO_SHORTCUTS", no_shortcuts, 1);
  setenv("RIX_WORK_TRACE", trace_name.c_str(), 1);
  RunResult result;
  result.status = run(static_cast<int>(argv.size() - 1), argv.data());
  std::fflush(stdout);
  unsetenv("RIX_NO_SHORTCUTS");
  unsetenv("RIX_WORK_TRACE");
  if (has_outer_temp)
    setenv("TMPDIR", outer_temp.c_str(), 1);
  else
    unsetenv("TMPDIR");
  dup2(saved_stdout, STDOUT_FILENO);
  close(saved_stdout);
  check_descriptors(before);
  clear_temp_directory();
  result.console = file_text(console_name);
  result.output = file_text(output);
  result.trace = file_text(trace_name);
  std::remove(output.c_str());
  return result;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (too_many_blocks(data, size)) return -1;
  const std::string main_name = work_directory + "/main.asm";
  const std::string output = work_directory + "/out.asm";
  write_file(main_name, data, size);
  const std::uint8_t* end = data + size;
  const std::uint8_t* first_end =
      static_cast<const std::uint8_t*>(std::memchr(data, '\n', size));
  if (first_end == nullptr) first_end = end;
  write_file(work_directory + "/a.inc", first_end + (first_end < end),
             static_cast<std::size_t>(end - first_end - (first_end < end)));
  write_file(work_directory + "/b.inc", data,
             static_cast<std::size_t>(first_end - data));

  std::vector<std::string> arguments = {"rix", main_name};
  if ((size / OPTION_SET_COUNT) % 2 == 0) arguments.push_back(output);
  for (const char* const* o = option_sets[size % OPTION_SET_COUNT]; *o; ++o)
    arguments.push_back(*o);
  arguments.push_back("-i" + work_directory);
  // The words of the last line: a '\n' or NUL could not stand in argv.
  const std::uint8_t* last = end;
  while (last > data && last[-1] == '\n') --last;
  const std::uint8_t* last_start = last;
  while (last_start > data && last_start[-1] != '\n') --last_start;
  std::string word;
  std::size_t defines = 0;
  for (const std::uint8_t* p = last_start; p <= last; ++p) {
    if (p == last || *p == ' ' || *p == 0) {
      if (!word.empty() && defines < MAX_DEFINE_OPTIONS) {
        arguments.push_back("-d" + word);
        ++defines;
      }
      word.clear();
    } else {
      word += static_cast<char>(*p);
    }
  }

  // The same input with and without rix's shortcuts: any difference in
  // status, console text, output or the work of a line is a finding.
  const RunResult with = run_once(arguments, output, "");
  const RunResult without = run_once(arguments, output, "1");
  if (show_output)
    std::fwrite(with.console.data(), 1, with.console.size(), stderr);
  const char* differs = with.status != without.status     ? "status"
                        : with.console != without.console ? "console text"
                        : with.output != without.output   ? "output"
                        : with.trace != without.trace     ? "work trace"
                                                          : nullptr;
  if (differs != nullptr) {
    std::fprintf(stderr,
                 "fuzz_rix: the %s differs with and without the shortcuts\n",
                 differs);
    std::abort();
  }
  return 0;
}
