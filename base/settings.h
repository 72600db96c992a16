// base/settings.h: the run settings. The command-line scan in
// driver/options.cpp is their only writer (quiet may also be forced on when the
// output is standard output); every other area only reads them.
#ifndef RIX_BASE_SETTINGS_H
#define RIX_BASE_SETTINGS_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/fileid.h"

extern std::FILE* output_file;    // receives every output line
extern const char* output_name;   // its name for diagnostics, "stdout" if so
extern std::uint16_t label_mode;  // number of -g options
extern std::uint16_t mark_mode;   // 0 none, 1 -m (line bias), 2 -M
extern bool quiet;                // -h, or output to standard output
extern const char* include_path;  // the -i text, ';'-separated, or null
// What the output has open (a file, or standard output), for the checks
// that no include is the output and that --deps replaces none of the run's
// files; set by driver/output when the output is settled.
extern FileIdentity output_identity;
extern bool output_identity_known;

// The assembler whose line markers the output carries (--line-markers).
enum LineMarkers : std::uint8_t { MARKERS_NONE, MARKERS_GAS, MARKERS_NASM };

extern const char* deps_file;                  // --deps, or null
extern std::vector<std::string> deps_targets;  // each --deps-target
extern LineMarkers line_markers;               // --line-markers
extern bool eof_mark;                          // off with --no-eof-mark
extern bool show_includes;  // --show-includes: each include on stderr
extern bool list_macros;    // --list-macros: the macros at the end, on stderr

// --strict: which diagnostics make the run end with status 1 (and remove the
// output file it made).
enum StrictLevel : std::uint8_t {
  STRICT_OFF = 0,       // statuses as without the option
  STRICT_ERRORS = 1,    // --strict: errors and fatals fail the run
  STRICT_WARNINGS = 2,  // --strict=warnings: warnings fail it too
};
extern StrictLevel strict_level;

// --diagnostics: the layout of a diagnostic line and where it goes.
enum DiagnosticForm : std::uint8_t {
  DIAG_CLASSIC = 0,  // "*NAME* FILE(LINE): message\n\a" on standard output
  DIAG_GNU = 1,      // "FILE:LINE: error: message\n" on standard error
};
extern DiagnosticForm diagnostic_form;

// False when every shortcut is off (the environment variable RIX_NO_SHORTCUTS
// is set and not empty, read once at the start of a run; also --warn=cpp):
// every line then takes the rules alone. The output is the same either way;
// the differential check of the tests holds the two roads together.
extern bool shortcuts_on;
// Sets shortcuts_on from RIX_NO_SHORTCUTS; the start of each run calls it.
void read_shortcut_switch();

// --warn=cpp: warn where rix reads a line otherwise than cpp (base/cppwarn).
extern bool warn_cpp;

// Back to the values a run starts with.
void reset_settings();

#endif  // RIX_BASE_SETTINGS_H
