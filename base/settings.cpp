// base/settings.cpp: the run settings and their values at the start of a run.
#include "base/settings.h"

#include <cstdlib>

std::FILE* output_file = nullptr;    // receives every output line
const char* output_name = "stdout";  // its name in diagnostics
std::uint16_t label_mode = 0;        // number of -g options
std::uint16_t mark_mode = 0;         // 0, 1 (-m) or 2 (-M)
bool quiet = false;                  // no progress, summary or echo
const char* include_path = nullptr;  // the -i list
FileIdentity output_identity;        // what output_file has open
bool output_identity_known = false;
StrictLevel strict_level = STRICT_OFF;
DiagnosticForm diagnostic_form = DIAG_CLASSIC;

const char* deps_file = nullptr;          // the dependency file to write
std::vector<std::string> deps_targets;    // its targets, in order
LineMarkers line_markers = MARKERS_NONE;  // the form of the markers
bool eof_mark = true;                     // the final byte 0x1A
bool shortcuts_on = true;                 // fast roads beside the rules
bool show_includes = false;               // each include on standard error
bool list_macros = false;                 // the macros at the end, likewise
bool warn_cpp = false;                    // --warn=cpp

void reset_settings() {
  output_file = nullptr;
  output_name = "stdout";
  label_mode = 0;
  mark_mode = 0;
  quiet = false;
  include_path = nullptr;
  output_identity = FileIdentity();
  output_identity_known = false;
  deps_file = nullptr;
  deps_targets.clear();
  line_markers = MARKERS_NONE;
  eof_mark = true;
  strict_level = STRICT_OFF;
  diagnostic_form = DIAG_CLASSIC;
  shortcuts_on = true;
  show_includes = false;
  list_macros = false;
  warn_cpp = false;
}

void read_shortcut_switch() {
  const char* value = std::getenv("RIX_NO_SHORTCUTS");
  shortcuts_on = value == nullptr || *value == 0;
}
