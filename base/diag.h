// base/diag.h: the one way rix reports problems. Each diagnostic is one line
// on standard output, "*NAME* FILE(LINE): message", then a line end and a bell;
// with --diagnostics=gnu it is "FILE:LINE: error: message" on standard error.
// A fatal one ends the run with exit status 1. Every report is counted, so
// that --strict can fail a run that had errors.
#ifndef RIX_BASE_DIAG_H
#define RIX_BASE_DIAG_H

#include <cstdint>

enum Severity : std::uint16_t {
  SEV_WARNING = 0,  // reported, the work goes on
  SEV_ERROR = 1,    // reported, the work goes on
  SEV_FATAL = 2,    // reported, the run ends with status 1
};

// Thrown by report(SEV_FATAL) and caught only by run() (driver/run.cpp), which
// ends the run with status 1 as the normal program end would. Nothing else
// catches it, so every area may rely on a fatal report not returning.
struct FatalExit {};

// Counts the diagnostic, then writes the header with current_file_name and
// current_line, the formatted message and "\n\a" to standard output, or the
// form that diagnostic_form (base/settings.h) chooses, where the gnu form
// shows current_line_full instead of current_line. Returns for warnings
// and errors; throws FatalExit for SEV_FATAL. The format is always a literal.
// (MinGW checks the formats of C99's printf, which it is built with, under
// the name gnu_printf.)
#ifdef __MINGW32__
void report(Severity severity, const char* format, ...)
    __attribute__((format(gnu_printf, 2, 3)));
#else
void report(Severity severity, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
#endif

// The number of diagnostics of one severity reported since the last reset.
std::uint32_t diagnostic_count(Severity severity);
// Back to no diagnostics, as a run starts.
void reset_diagnostic_counts();
// Set when a read error has lost text of the input, an include or a
// conversion block's output: the run goes on, and then ends with status 1.
extern bool read_failed;

// Reports the error "Unable to reading input file (%s)" with the message text
// of error_number and sets read_failed.
void report_read_error(int error_number);

// Clears read_failed for a new run.
void reset_diagnostics();

// Returns the pointer when it is not null; reports the fatal "Out of memory"
// otherwise. Every allocation result passes through here.
template <typename T>
T* check_alloc(T* pointer) {
  if (pointer == nullptr) report(SEV_FATAL, "Out of memory");
  return pointer;
}

#endif  // RIX_BASE_DIAG_H
