// driver/run.h: one run of rix: the command line scanned (driver/options.h),
// the main loop, the end of the run, and the stop signals.
#ifndef RIX_DRIVER_RUN_H
#define RIX_DRIVER_RUN_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The size of the main line buffer: a logical line holds 1023 bytes.
constexpr std::size_t EXPANDED_LINE_SIZE = 1024;

// Runs rix on a command line (argv[0] is the program name) and returns the
// exit status: 0 at a normal end or after the usage text, 1 after a fatal
// diagnostic. Program-wide state is reset at the start, so it may be called
// many times in one process.
int run(int argc, char** argv);

// Called by main() when descriptor 1 was closed at start: text that goes to
// standard output then fails the run.
void note_standard_output_closed();

// Makes the stops (base/system.h's handle_stops) end a run cleanly:
// the running command is waited for, the private temporary directory and an
// output file not yet complete are removed, and the signal then ends the
// process.
void handle_stop_signals();

#endif  // RIX_DRIVER_RUN_H
