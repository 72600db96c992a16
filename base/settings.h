// base/settings.h: the run settings. The command-line scan in driver/run.cpp
// is their only writer (quiet may also be forced on when the output is
// standard output); every other area only reads them.
#ifndef RIX_BASE_SETTINGS_H
#define RIX_BASE_SETTINGS_H

#include <cstdint>
#include <cstdio>

extern std::FILE* output_file;    // receives every output line
extern const char* output_name;   // its name for diagnostics, "stdout" if so
extern std::uint16_t label_mode;  // number of -g options
extern std::uint16_t mark_mode;   // 0 none, 1 -m (line bias), 2 -M
extern bool quiet;                // -h, or output to standard output
extern const char* include_path;  // the -i text, ';'-separated, or null

// Back to the values a run starts with.
void reset_settings();

#endif  // RIX_BASE_SETTINGS_H
