// base/position.h: the reading position that diagnostics, progress and line
// marks show. The input layer writes it as it reads; #line rewrites it.
#ifndef RIX_BASE_POSITION_H
#define RIX_BASE_POSITION_H

#include <cstdint>
#include <string>

extern std::string current_file_name;  // the file being read, as named
extern std::uint16_t current_line;     // line number in that file

// The same count without the 16-bit wrap, for the readers outside rix that
// count on: the line markers and --diagnostics=gnu. It stops at
// LINE_FULL_MAX, the largest line number GNU as and NASM read.
extern std::uint32_t current_line_full;
// The full number of the first physical line of the source line just read:
// a joined line is the assembler's line where it begins.
extern std::uint32_t current_line_start;
constexpr std::uint32_t LINE_FULL_MAX = 2147483647;

// Every count of a line goes through these two, so that the two counts
// never part. begin_line counts a physical line that begins a source line,
// continue_line one joined to the line before it.
inline void continue_line() {
  ++current_line;
  if (current_line_full != LINE_FULL_MAX) ++current_line_full;
}
inline void begin_line() {
  continue_line();
  current_line_start = current_line_full;
}
// Sets both counts, as opening a file, returning to it or #line does. A full
// count of UINT32_MAX stands before line 0 (after "#line 0").
inline void set_line(std::uint16_t line, std::uint32_t full) {
  current_line = line;
  current_line_full = full;
  current_line_start = full;
}

// Where an output line came from, handed to the writer with the line: the
// file and line number its editor mark shows, and that file's line bias.
// The line marker names the source line itself, in full width, which
// differs for a joined line (its first physical line) and for the lines
// read back from a conversion block: their mark shows the reading position
// after the block, their marker the block's "%conv" line.
struct LinePosition {
  const char* file_name;
  std::uint16_t line;
  std::int32_t bias;
  const char* marker_file_name;
  std::uint32_t marker_line;
};

#endif  // RIX_BASE_POSITION_H
