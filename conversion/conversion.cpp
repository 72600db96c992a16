// conversion/conversion.cpp: "%conv" blocks. Each block's lines go to a fresh
// file in a private temporary directory; the command runs through the
// command interpreter (base/system.h) and leaves its output in a second
// file. Inner blocks run first, when their "%endc" is read, and their output
// becomes lines of the outer block.
// A stopping signal may come at any time: what it must undo (the running
// command, the directory) is kept where a handler can reach it safely.
#include "conversion/conversion.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/chars.h"
#include "base/diag.h"
#include "base/settings.h"
#include "base/system.h"
#include "directives/directives.h"
#include "input/includes.h"
#include "input/reader.h"

static std::string temp_directory;  // made once per run, on first use
static unsigned temp_serial = 0;    // makes each name in it new
// The same path for a signal handler, which may not touch the string.
static std::atomic<char*> temp_directory_path{nullptr};

constexpr std::size_t COPY_PIECE_SIZE = 1024;

// The block's command through the command interpreter (base/system.h).
static int run_with_shell(const std::string& command, const std::string&,
                          const std::string&, std::string& why) {
  return run_command(command, why);
}

CommandRunner command_runner = run_with_shell;

static std::string new_temp_name(char kind) {
  if (temp_directory.empty()) {
    const std::string base = temporary_base();
    const std::string pattern = private_directory_pattern(base);
    char* path =
        check_alloc(static_cast<char*>(std::malloc(pattern.size() + 1)));
    std::memcpy(path, pattern.c_str(), pattern.size() + 1);
    if (!make_private_directory(path, temp_directory_path)) {
      const int error = errno;
      std::free(path);
      report(SEV_FATAL, "Can't create temporary directory in %s: %s",
             base.c_str(), std::strerror(error));
    }
    temp_directory = path;
  }
  return path_in(temp_directory, kind + std::to_string(++temp_serial));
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

void stop_conversion(int stop) {
  stop_command(stop);
  if (const char* path = temp_directory_path) remove_directory_tree(path);
}

static bool starts_with_ignoring_case(const char* text, const char* word) {
  for (; *word != 0; ++text, ++word)
    if (fold_case(*text) != fold_case(*word)) return false;
  return true;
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
          command += command_word(p.input ? block_input : block_output);
          i += std::strlen(p.word);
          matched = placed = true;
          break;
        }
      }
    }
    if (!matched) command += text[i++];
  }
  if (!placed)
    command +=
        " <" + command_word(block_input) + " >" + command_word(block_output);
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
