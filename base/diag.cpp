// base/diag.cpp: the diagnostic line. Everything goes to standard output,
// where the console shows it among the progress display.
#include "base/diag.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/position.h"

bool read_failed = false;  // a read error lost text during this run

static const char* const severity_names[] = {"Warning", "*Error*", "*Fatal*"};

void report(Severity severity, const char* format, ...) {
  std::printf("*%s* %s(%d): ", severity_names[severity],
              current_file_name.c_str(),
              static_cast<int>(static_cast<std::int16_t>(current_line)));
  va_list values;
  va_start(values, format);
  std::vprintf(format, values);
  va_end(values);
  std::fputs("\n\a", stdout);
  if (severity == SEV_FATAL) throw FatalExit{};
}

void report_read_error(int error_number) {
  read_failed = true;
  report(SEV_ERROR, "Unable to reading input file (%s)",
         std::strerror(error_number));
}

void reset_diagnostics() { read_failed = false; }
