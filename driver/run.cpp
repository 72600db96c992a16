// driver/run.cpp: the main loop and the end of the run (the command line is
// driver/options.cpp's).
// A fatal report unwinds to run(), which closes the streams as the normal
// program end would and returns status 1.
#include "driver/run.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "base/chars.h"
#include "base/cppwarn.h"
#include "base/diag.h"
#include "base/scan.h"
#include "base/settings.h"
#include "base/system.h"
#include "conversion/conversion.h"
#include "directives/directives.h"
#include "directives/pragma.h"
#include "driver/depfile.h"
#include "driver/options.h"
#include "driver/output.h"
#include "input/includes.h"
#include "input/reader.h"
#include "macros/cppwarn_define.h"
#include "macros/define.h"
#include "macros/expand.h"
#include "macros/symbols.h"
#include "output/labels.h"
#include "output/writer.h"

static char expanded_line[EXPANDED_LINE_SIZE];  // the logical line at hand

static const char* input_name = nullptr;  // points into the argument
static bool console_is_terminal = false;  // progress must show at once
// Descriptor 1 was closed when rix started (main opened /dev/null there):
// text for standard output reaches nobody.
static bool standard_output_closed = false;

// Ends the run with the fatal "Can't write file %s" when the output stream
// has failed.
static void check_output() {
#ifdef __GLIBC__
  // The stream's error flag, read in place: a library call a line otherwise.
  const bool failed = ferror_unlocked(output_file) != 0;
#else
  const bool failed = std::ferror(output_file) != 0;
#endif
  if (failed) report(SEV_FATAL, "Can't write file %s", output_name);
}

// The position that the editor mark and the line marker of a line written
// now show.
static LinePosition current_position() {
  return {current_file_name.c_str(), current_line, line_bias_slot(),
          current_file_name.c_str(), current_line_start};
}

// The "%conv" line of the block being run, for the markers of its output.
static std::string block_file_name;
static std::uint32_t block_line = 0;

// Reads a conversion block's output back into expanded_line, 1023 bytes at
// most a piece, and writes it as ordinary lines. Their marks show the
// position after the block, their markers the "%conv" line.
static void copy_block_output(const std::string& name) {
  std::unique_ptr<TextFile, void (*)(TextFile*)> file(
      open_text_file(name.c_str()), close_text_file);
  if (file == nullptr) report(SEV_FATAL, "Can't open temporary file");
  while (read_text_line(file.get(), expanded_line, EXPANDED_LINE_SIZE) != 0) {
    std::size_t length = std::strlen(expanded_line);
    if (length == 0) continue;
    if (expanded_line[length - 1] == '\n') expanded_line[length - 1] = 0;
    LinePosition at = current_position();
    at.marker_file_name = block_file_name.c_str();
    at.marker_line = block_line;
    rename_local_labels(expanded_line, at);
  }
  if (int error = text_file_error(file.get())) report_read_error(error);
  file.reset();
  std::remove(name.c_str());
}

// Whether the progress display shows the line: every 32nd, unless quiet.
static bool shows_progress(std::uint16_t line) {
  return !quiet && line % 32 == 0;
}

// How many lines after the one numbered line may follow before one shows
// progress (one past what the count can hold when none does).
static std::size_t lines_before_progress(std::uint16_t line) {
  return quiet ? std::size_t{65536} : std::size_t{(line | 31u) - line};
}

// Whether a line of length bytes may be a "%conv" line: only one whose first
// byte after blanks is '%'. The conversion decides whether it is one.
static bool may_start_block(const char* line, std::size_t length) {
  const char* const end = line + length;
  while (line < end && is_blank(*line)) ++line;
  return line < end && *line == '%';
}

// ---------------------------------------------------------------------------
// Shortcut: the run copy. Lines each of which the whole-line copy below
// would write as it stands, one after another in the input's buffer with
// nothing written between them, go to the output as one copy of their
// bytes, exactly what that copy writes line by line; off while shortcuts_on
// is false, as that copy is.
// ---------------------------------------------------------------------------

// Whether the run copy may take lines at all while the whole-line copy runs:
// no line marker to write, no scope open for renaming, no macro a word
// could name.
static bool runs_possible() {
  return line_markers == MARKERS_NONE && local_counter == 0 &&
         !symbol_table.may_hold_any();
}

// Copies the run of plain lines at hand, if any: none that shows progress
// (every 32nd line, unless quiet), and none before which the 16-bit count
// stands at 0 (it wraps after 65,535 lines), for that line is a file's
// first to the "@ME.FORMAT" rule.
static void copy_plain_run() {
  const std::size_t line = current_line;
  if (line == 0) return;
  const std::size_t limit =
      std::min(65536 - line, lines_before_progress(current_line));
  std::size_t length, lines;
  const char* text = take_plain_run(current_input, LINE_READ_SIZE, limit,
                                    EXPANDED_LINE_SIZE - 1, length, lines);
  if (lines == 0) return;
  for (std::size_t i = 0; i < lines; ++i) begin_line();
  if (std::memchr(text, '\r', length) == nullptr) {
    put_output_lines(text, length);
  } else {  // each line less the CR of its CR LF
    const char* const end = text + length;
    for (const char* piece = text; piece < end;) {
      const char* feed =
          static_cast<const char*>(std::memchr(piece, '\n', end - piece));
      const char* stop = feed > piece && feed[-1] == '\r' ? feed - 1 : feed;
      put_output_lines(piece, static_cast<std::size_t>(stop - piece));
      put_output_lines("\n", 1);
      piece = feed + 1;
    }
  }
  check_output();
}

// ---------------------------------------------------------------------------
// Shortcut: the whole-line copy. It writes exactly what main_loop's road
// below writes for a line it takes, and leaves every other line, where it
// stands, to that road; off while shortcuts_on is false.
// ---------------------------------------------------------------------------

// Copies the lines that need nothing but a copy from the input's buffer to
// the output's at once, as many as follow one another, and writes each just
// as the rules from reader to writer would: a line the buffer holds
// whole, with no literal, comment, control byte but the tab, backslash or
// byte above 0x7F, that is no directive, no "%conv" line, not the first line
// of a file (it may be "@ME.FORMAT") nor one that shows progress, and whose
// words and calls need no more than bodies put in at once, and that label
// renaming leaves as it stands or takes as main_loop's road does; no -g or
// -m.
// A line of spaces alone is passed over, as the reader's caller passes it,
// and so is a line inside a block comment that holds no comment mark and
// does not join the next: the reader removes it whole.
static void copy_plain_lines() {
  if (!shortcuts_on || label_mode != 0 || mark_mode != 0 ||
      current_input == nullptr || !keeping_lines())
    return;
  const bool runs = runs_possible();
  const char* text;
  std::size_t length;
  std::uint8_t classes;
  for (;;) {
    if (runs && comment_depth == 0) copy_plain_run();
    if (!peek_whole_line(current_input, LINE_READ_SIZE, text, length, classes))
      break;
    const auto line = static_cast<std::uint16_t>(current_line + 1);
    if (current_line == 0 || shows_progress(line)) return;
    if (comment_depth != 0) {
      if (length > 0 && text[length - 1] == '\\') return;
      if ((classes & SCAN_COMMENT_OR_QUOTE) != 0 &&
          std::memchr(text, '/', length) != nullptr)
        return;
      skip_peeked_line(current_input);
      begin_line();
      continue;
    }
    if ((classes & (SCAN_CONTROL | SCAN_SPLIT_OR_HIGH)) != 0) return;
    // A "//" comment goes as the reader removes it.
    if ((classes & SCAN_COMMENT_OR_QUOTE) != 0 &&
        !cut_line_comment(text, length, length))
      return;
    const char* const end = text + length;
    const char* p = text;
    while (p < end && *p == ' ') ++p;
    // With a tab on the line the reader leaves it bare, and such a line is
    // neither empty nor a directive.
    if (p == end) {
      skip_peeked_line(current_input);
      begin_line();
      continue;
    }
    if (*p == '#') return;
    PlainExpansion result;
    if (may_start_block(p, static_cast<std::size_t>(end - p)) ||
        !expand_by_put_in(expanded_line, EXPANDED_LINE_SIZE, text, length,
                          result) ||
        (result.substituted && may_start_block(expanded_line, result.length)))
      return;
    // A line that renaming changes (or that opens a scope) goes through it,
    // as main_loop's road takes it.
    bool renames = false;
    if (result.substituted ? result.plain && plain_line_needs_renaming(
                                                 expanded_line, result.length)
                           : plain_line_needs_renaming(text, length)) {
      renames = true;
      if (!result.substituted) {
        std::memcpy(expanded_line, text, length);
        expanded_line[length] = 0;
      }
    }
    skip_peeked_line(current_input);
    begin_line();
    trace_line_work();
    // Bodies put in may hold bytes above 0x7F or a backslash; an empty
    // line is dropped, as renaming drops it.
    if (renames || (result.substituted && !result.plain))
      rename_local_labels(expanded_line, current_position());
    else if (!result.substituted)
      put_output_line(text, length, current_position());
    else if (result.length > 0)
      put_output_line(expanded_line, result.length, current_position());
    check_output();
  }
}

// The road of every line: read, directives and expansion
// (next_logical_line), the first-line rule, progress, then a "%conv" block or
// label renaming and the writer. The whole-line copy above takes what it can
// first.
static void main_loop() {
  for (;;) {
    copy_plain_lines();
    if (next_logical_line(expanded_line, EXPANDED_LINE_SIZE) != 0) break;
    if (current_line == 1 &&
        std::strncmp(expanded_line, "@ME.FORMAT", 10) == 0) {
      line_bias_slot() = 1;
      continue;
    }
    if (shows_progress(current_line)) {
      std::printf("%s(%u)          \r", current_file_name.c_str(),
                  static_cast<unsigned>(current_line));
      if (console_is_terminal) std::fflush(stdout);
    }
    // Only the markers need the position once the block has been read.
    if (line_markers != MARKERS_NONE) {
      block_file_name = current_file_name;
      block_line = current_line_start;
    }
    // Shortcut: a plain line that renaming leaves as it stands, and that
    // starts no block (only a '%' could), goes to the writer at once, as
    // renaming would write it.
    if (shortcuts_on && logical_line_plain &&
        !plain_line_needs_renaming(expanded_line, logical_line_length) &&
        !may_start_block(expanded_line, logical_line_length)) {
      // An empty line is dropped, as renaming drops it.
      if (logical_line_length > 0)
        write_plain_output_line(expanded_line, logical_line_length,
                                current_position());
      check_output();
      continue;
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

// The status of a run whose only work is text on standard output (the
// usage, --help, --version): 1 when the text reached nobody.
static int console_text_status() {
  const bool lost =
      std::fflush(stdout) != 0 || std::ferror(stdout) || standard_output_closed;
  return lost ? 1 : 0;
}

static int run_main(int argc, char** argv) {
  if (argc <= 1) {
    show_usage();
    return console_text_status();
  }
  scan_early_options(argc, argv);
  input_name = scan_arguments(argc, argv);
  if (output_file == nullptr) {
    quiet = true;
    use_standard_output(standard_output_closed);
  }
  // A rule needs a target: standard output has no name a build knows.
  const bool output_file_named = output_file != stdout;
  const bool write_deps =
      deps_file != nullptr && (!deps_targets.empty() || output_file_named);
  if (deps_file != nullptr && !write_deps)
    report(SEV_ERROR,
           "--deps needs --deps-target when the output is standard output");
  // Options alone leave no input name: it is then an empty one that can't
  // be opened.
  const char* name = input_name ? input_name : "";
  if (open_input_file(name) != 0) report(SEV_FATAL, "Can't open file %s", name);
  claim_output();
  main_loop();
  close_all_inputs();
  std::fputs(eof_mark ? "\n\x1A" : "\n", output_file);
  if (!quiet)
    std::printf("%s(%u)\n", current_file_name.c_str(),
                static_cast<unsigned>(current_line));
  if (!close_output()) report(SEV_FATAL, "Can't write file %s", output_name);
  finish_output();
  if (write_deps) {
    std::vector<std::string> targets = deps_targets;
    if (targets.empty()) targets.emplace_back(output_name);
    const std::vector<std::string>& includes = opened_includes();
    std::vector<std::string> keep = includes;
    keep.emplace_back(name);
    std::string bad_name;
    if (std::optional<std::string> text =
            depfile_text(targets, name, includes, bad_name)) {
      write_depfile(deps_file, *text, keep);
    } else {
      // A line end shown as such would break the diagnostic's line.
      std::string shown;
      for (char c : bad_name)
        shown += c == '\n' ? std::string("\\n") : std::string(1, c);
      report(SEV_ERROR, "Can't write file name %s in %s", shown.c_str(),
             deps_file);
    }
  }
  remove_temp_directory();
  return read_failed ? 1 : 0;  // the output misses text
}

static void reset_run_state() {
  reset_settings();
  read_shortcut_switch();
  reset_diagnostics();
  input_name = nullptr;
  reset_output();
  reset_diagnostic_counts();
  expanded_line[0] = 0;
  console_is_terminal = is_terminal(1);
  prepare_standard_output(console_is_terminal);
  reset_expansion();
  open_work_trace();
  symbol_table.clear();
  reset_includes();
  reset_reader();
  reset_directives();
  reset_local_labels();
  reset_conversion();
  reset_line_markers();
  reset_cpp_warnings();
  reset_definition_warnings();
  block_file_name.clear();
  block_line = 0;
}

// --strict: the run had a diagnostic that fails it.
static bool strict_failure() {
  if (strict_level == STRICT_OFF) return false;
  if (diagnostic_count(SEV_ERROR) != 0 || diagnostic_count(SEV_FATAL) != 0)
    return true;
  return strict_level == STRICT_WARNINGS && diagnostic_count(SEV_WARNING) != 0;
}

int run(int argc, char** argv) {
  reset_run_state();
  int status = 1;
  try {
    try {
      status = run_main(argc, argv);
    } catch (const EndOfRun&) {
      status = console_text_status();
    } catch (const std::bad_alloc&) {
      report(SEV_FATAL, "Out of memory");
    }
  } catch (const FatalExit&) {
    status = 1;
  }
  // A fatal report (a block's command that failed, say) leaves no private
  // directory behind; after a normal end this finds nothing to do.
  remove_temp_directory();
  // The program's end: streams flushed and closed, macros cleared. After a
  // fatal report the output stays as far as it got.
  finish_output();
  close_output();
  // The macros as the run left them, after a fatal report too; outside the
  // handlers above, so a want of memory here is reported here.
  if (list_macros) {
    try {
      list_macros_to(stderr);
    } catch (const std::bad_alloc&) {
      std::fputs("rix: --list-macros: Out of memory\n", stderr);
      status = 1;
    }
  }
  if (strict_failure()) {
    status = 1;
    remove_failed_output();
  }
  std::fflush(stdout);
  reset_expansion();
  close_all_inputs();
  symbol_table.clear();
  return status;
}

// Undoes what the run has left half done and ends the process as the stop
// would have, so that the caller sees it. Only async-signal-safe calls.
static void stop_run(int stop) {
  stop_conversion(stop);
  remove_unfinished_output();
  remove_depfile_temporary();
  end_by_stop(stop);
}

void note_standard_output_closed() { standard_output_closed = true; }

void handle_stop_signals() { handle_stops(stop_run); }
