// driver/run.cpp: the command line, the main loop and the end of the run.
// A fatal report unwinds to run(), which closes the streams as the normal
// program end would and returns status 1.
#include "driver/run.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "base/diag.h"
#include "base/settings.h"
#include "conversion/conversion.h"
#include "directives/directives.h"
#include "directives/pragma.h"
#include "input/includes.h"
#include "input/reader.h"
#include "macros/define.h"
#include "macros/expand.h"
#include "macros/symbols.h"
#include "output/labels.h"

static char expanded_line[EXPANDED_LINE_SIZE];  // the logical line at hand

static const char* input_name = nullptr;  // points into the argument
static bool console_is_terminal = false;  // progress must show at once
// The output file that rix made, until it is complete: a stopping signal
// removes it rather than leave a text cut anywhere.
static std::atomic<const char*> unfinished_output{nullptr};

static const char usage_text[] =
    "Usage: rix <in file> [<out file>] {<opt>}\n"
    "  options are:\n"
    "   -i<path> set path for 'includes'\n"
    "   -d<name>[=<str>] define name\n"
    "   -h   hide process\n"
    "   -g   force label global (set twice for AVOCET)\n"
    "   -m   generate for MultiEdit\n"
    "\n"
    "In input file defined pragmat:\n"
    "  #pragma: local [<local prefix> [<local patten>]]\n"
    "    Default prefix - @@\n"
    "    Default patten - ??%d?\n";

// The output stream's buffer; large writes keep the system calls few.
constexpr std::size_t OUTPUT_BUFFER_SIZE = 1 << 16;

// Ends the run with the fatal "Can't write file %s" when the output stream
// has failed.
static void check_output() {
  if (std::ferror(output_file))
    report(SEV_FATAL, "Can't write file %s", output_name);
}

static void scan_option(const char* argument) {
  const char* value = argument[1] ? argument + 2 : argument + 1;
  switch (argument[1]) {
    case 'd':
    case 'D':
      define_from_option(value);
      break;
    case 'g':
    case 'G':
      ++label_mode;
      break;
    case 'h':
    case 'H':
      quiet = true;
      break;
    case 'i':
    case 'I':
      include_path = value;
      break;
    case 'm':
      mark_mode = 1;
      break;
    case 'M':
      mark_mode = 2;
      break;
    default:
      break;  // unknown options are skipped without a message
  }
}

// The additions to the design's options. Each is "--name" or "--name=value";
// the one-letter scan would skip them, so none changes what it defines.
struct LongOption {
  const char* name;
  const char* value;  // shown in --help after the name, or null
  const char* help;   // one line for --help
  void (*act)(const char* value, const char* argument);  // value: after '='
};

static void show_help(const char*, const char*);
static void show_version(const char*, const char*);

// Thrown by --help and --version once they have written their text: the run
// ends at once with status 0.
struct EndOfRun {};

static const LongOption long_options[] = {
    {"help", nullptr, "show this text and end", show_help},
    {"version", nullptr, "show the version and end", show_version},
};

static void show_help(const char*, const char*) {
  std::fputs(usage_text, stdout);
  std::fputs("\nLong options:\n", stdout);
  for (const LongOption& option : long_options) {
    std::string left = std::string("--") + option.name;
    if (option.value != nullptr) left += option.value;
    std::printf("  %-26s %s\n", left.c_str(), option.help);
  }
  throw EndOfRun{};
}

static void show_version(const char*, const char*) {
  std::printf("rix %s\n", RIX_VERSION);
  throw EndOfRun{};
}

static const LongOption* find_long_option(const char* argument,
                                          const char*& value) {
  const char* name = argument + 2;
  const char* equals = std::strchr(name, '=');
  const std::size_t length =
      equals ? static_cast<std::size_t>(equals - name) : std::strlen(name);
  value = equals ? equals + 1 : nullptr;
  for (const LongOption& option : long_options)
    if (std::strlen(option.name) == length &&
        std::memcmp(option.name, name, length) == 0)
      return &option;
  return nullptr;
}

// --help and --version end the run wherever they stand, before any other
// argument has done anything.
static void scan_ending_options(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--", 2) != 0) continue;
    const char* value;
    const LongOption* option = find_long_option(argv[i], value);
    if (option != nullptr &&
        (option->act == show_help || option->act == show_version))
      option->act(value, argv[i]);
  }
}

static void scan_long_option(const char* argument) {
  const char* value;
  const LongOption* option = find_long_option(argument, value);
  if (option == nullptr)
    report(SEV_ERROR, "Unknown option %s", argument);
  else
    option->act(value, argument);
}

// Whether the name is the open file's own link to a regular file: only such
// an output may be removed when a signal stops the run, never a device or
// the target of a symbolic link.
static bool is_plain_file(std::FILE* file, const char* name) {
  struct stat opened, named;
  return fstat(fileno(file), &opened) == 0 && lstat(name, &named) == 0 &&
         S_ISREG(named.st_mode) && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

static void scan_arguments(int argc, char** argv) {
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    // On POSIX a leading '/' begins an absolute path, never an option.
    if (argument[0] == '-' && argument[1] == '-' && argument[2] != 0) {
      scan_long_option(argument);
      continue;
    }
    if (argument[0] == '-') {
      scan_option(argument);
      continue;
    }
    ++positional;
    if (positional == 1) {
      input_name = argument;
    } else if (positional == 2) {
      std::FILE* file = std::fopen(argument, "w");
      if (file == nullptr) report(SEV_FATAL, "Can't create file %s", argument);
      std::setvbuf(file, nullptr, _IOFBF, OUTPUT_BUFFER_SIZE);
      output_file = file;
      output_name = argument;
      if (is_plain_file(file, argument)) unfinished_output = argument;
    }
  }
}

// The position that the editor mark of a line written now shows.
static LinePosition current_position() {
  return {current_file_name.c_str(), current_line, line_bias_slot()};
}

// Reads a conversion block's output back into expanded_line, 1023 bytes at
// most a piece, and writes it as ordinary lines.
static void copy_block_output(const std::string& name) {
  std::unique_ptr<TextFile, void (*)(TextFile*)> file(
      open_text_file(name.c_str()), close_text_file);
  if (file == nullptr) report(SEV_FATAL, "Can't open temporary file");
  while (read_text_line(file.get(), expanded_line, EXPANDED_LINE_SIZE) != 0) {
    std::size_t length = std::strlen(expanded_line);
    if (length == 0) continue;
    if (expanded_line[length - 1] == '\n') expanded_line[length - 1] = 0;
    rename_local_labels(expanded_line, current_position());
  }
  if (int error = text_file_error(file.get())) report_read_error(error);
  file.reset();
  std::remove(name.c_str());
}

static void main_loop() {
  while (next_logical_line(expanded_line, EXPANDED_LINE_SIZE) == 0) {
    if (current_line == 1 &&
        std::strncmp(expanded_line, "@ME.FORMAT", 10) == 0) {
      line_bias_slot() = 1;
      continue;
    }
    if (!quiet && current_line % 32 == 0) {
      std::printf("%s(%u)          \r", current_file_name.c_str(),
                  static_cast<unsigned>(current_line));
      if (console_is_terminal) std::fflush(stdout);
    }
    if (std::optional<std::string> name =
            run_conversion_block(expanded_line, EXPANDED_LINE_SIZE)) {
      if (!name->empty()) copy_block_output(*name);
    } else {
      rename_local_labels(expanded_line, current_position());
    }
    check_output();
  }
}

// Flushes and closes the output; false when that failed.
static bool close_output() {
  if (output_file == nullptr) return true;
  bool sound = std::fflush(output_file) == 0 && !std::ferror(output_file);
  if (output_file != stdout && std::fclose(output_file) != 0) sound = false;
  output_file = nullptr;
  return sound;
}

static int run_main(int argc, char** argv) {
  if (argc <= 1) {
    std::fputs(usage_text, stdout);
    return 0;
  }
  scan_ending_options(argc, argv);
  scan_arguments(argc, argv);
  if (output_file == nullptr) {
    output_file = stdout;
    output_name = "stdout";
    quiet = true;
  }
  // Options alone leave no input name: it is then an empty one that can't
  // be opened.
  const char* name = input_name ? input_name : "";
  if (open_input_file(name) != 0) report(SEV_FATAL, "Can't open file %s", name);
  main_loop();
  close_all_inputs();
  std::fputs("\n\x1A", output_file);
  if (!quiet)
    std::printf("%s(%u)\n", current_file_name.c_str(),
                static_cast<unsigned>(current_line));
  if (!close_output()) report(SEV_FATAL, "Can't write file %s", output_name);
  unfinished_output = nullptr;
  remove_temp_directory();
  return read_failed ? 1 : 0;  // the output misses text
}

static void reset_run_state() {
  reset_settings();
  reset_diagnostics();
  input_name = nullptr;
  expanded_line[0] = 0;
  console_is_terminal = isatty(STDOUT_FILENO) != 0;
  reset_expansion();
  symbol_table.clear();
  reset_includes();
  reset_reader();
  reset_directives();
  reset_local_labels();
  reset_conversion();
}

int run(int argc, char** argv) {
  reset_run_state();
  int status = 1;
  try {
    try {
      status = run_main(argc, argv);
    } catch (const EndOfRun&) {
      status = 0;
    } catch (const std::bad_alloc&) {
      report(SEV_FATAL, "Out of memory");
    }
  } catch (const FatalExit&) {
    status = 1;
  }
  // The program's end: streams flushed and closed, macros cleared. After a
  // fatal report the output stays as far as it got.
  unfinished_output = nullptr;
  close_output();
  std::fflush(stdout);
  reset_expansion();
  close_all_inputs();
  symbol_table.clear();
  return status;
}

// Undoes what the run has left half done and ends the process by the same
// signal, so that the caller sees it. Only async-signal-safe calls.
static void stop_run(int signal_number) {
  stop_conversion(signal_number);
  if (const char* name = unfinished_output) unlink(name);
  signal(signal_number, SIG_DFL);
  sigset_t own;
  sigemptyset(&own);
  sigaddset(&own, signal_number);
  sigprocmask(SIG_UNBLOCK, &own, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);
}

void handle_stop_signals() {
  struct sigaction action {};
  action.sa_handler = stop_run;
  sigemptyset(&action.sa_mask);
  for (int signal_number : STOP_SIGNALS)
    sigaddset(&action.sa_mask, signal_number);
  for (int signal_number : STOP_SIGNALS) {
    struct sigaction before {};
    // A signal ignored by whoever started rix stays ignored.
    if (sigaction(signal_number, nullptr, &before) == 0 &&
        before.sa_handler == SIG_IGN)
      continue;
    sigaction(signal_number, &action, nullptr);
  }
}
