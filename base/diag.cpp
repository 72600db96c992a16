// base/diag.cpp: the diagnostic line. In the classic form everything goes
// to standard output, where the console shows it among the progress display;
// --diagnostics=gnu writes the compilers' form to standard error instead.
#include "base/diag.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/position.h"
#include "base/settings.h"

bool read_failed = false;  // a read error lost text during this run

static const char* const severity_names[] = {"Warning", "*Error*", "*Fatal*"};
static const char* const gnu_severity_names[] = {"warning", "error",
                                                 "fatal error"};

static_assert(sizeof severity_names / sizeof *severity_names == SEV_FATAL + 1,
              "one classic name per severity");
static_assert(sizeof gnu_severity_names / sizeof *gnu_severity_names ==
                  SEV_FATAL + 1,
              "one gnu name per severity");

static std::uint32_t counts[SEV_FATAL + 1];  // reported, by severity

void report(Severity severity, const char* format, ...) {
  if (counts[severity] != UINT32_MAX) ++counts[severity];
  std::FILE* stream = stdout;
  if (diagnostic_form == DIAG_GNU) {
    // The tools that read this form count lines on: the full count. The
    // place before line 0 (a "#line 0" at the end of a file) shows as 0.
    stream = stderr;
    const std::uint32_t line =
        current_line_full == UINT32_MAX ? 0 : current_line_full;
    if (current_file_name.empty())
      std::fprintf(stream, "rix: %s: ", gnu_severity_names[severity]);
    else
      std::fprintf(stream, "%s:%lu: %s: ", current_file_name.c_str(),
                   static_cast<unsigned long>(line),
                   gnu_severity_names[severity]);
  } else {
    std::fprintf(stream, "*%s* %s(%d): ", severity_names[severity],
                 current_file_name.c_str(),
                 static_cast<int>(static_cast<std::int16_t>(current_line)));
  }
  va_list values;
  va_start(values, format);
  std::vfprintf(stream, format, values);
  va_end(values);
  std::fputs(diagnostic_form == DIAG_GNU ? "\n" : "\n\a", stream);
  if (severity == SEV_FATAL) throw FatalExit{};
}

std::uint32_t diagnostic_count(Severity severity) { return counts[severity]; }

void reset_diagnostic_counts() {
  for (std::uint32_t& count : counts) count = 0;
}

void report_read_error(int error_number) {
  read_failed = true;
  report(SEV_ERROR, "Unable to reading input file (%s)",
         std::strerror(error_number));
}

void reset_diagnostics() { read_failed = false; }
