// driver/run.h: the run settings from the command line, the main line buffer
// and the main loop. The settings are written only by the option scan in
// run.cpp (quiet may also be forced on when the output is standard output).
#ifndef RIX_DRIVER_RUN_H
#define RIX_DRIVER_RUN_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern std::FILE* output_file;    // receives every output line
extern const char* output_name;   // its name for diagnostics, "stdout" if so
extern std::uint16_t label_mode;  // number of -g options
extern std::uint16_t mark_mode;   // 0 none, 1 -m (line bias), 2 -M
extern bool quiet;                // -h, or output to standard output
extern const char* include_path;  // the -i text, ';'-separated, or null

constexpr std::size_t EXPANDED_LINE_SIZE = 1024;
extern char expanded_line[EXPANDED_LINE_SIZE];  // the logical line at hand

// Runs rix on a command line (argv[0] is the program name) and returns the
// exit status: 0 at a normal end or after the usage text, 1 after a fatal
// diagnostic. Program-wide state is reset at the start, so it may be called
// many times in one process.
int run(int argc, char** argv);

// Ends the run with the fatal "Can't write file %s" when the output stream
// has failed.
void check_output();

#endif  // RIX_DRIVER_RUN_H
