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
// The line the markers name for the source line just read: the physical
// line where it begins. It differs from the full count on a joined line, and
// after a physical line too long for one read, whose rest is counted again
// (current_line_pieces counts those in this file, since the file was opened
// or its number set) while the assembler counts it once.
extern std::uint32_t current_line_start;
extern std::uint32_t current_line_pieces;
// Set by the reader when a read ended before the line end: the next count
// is the rest of that physical line.
extern bool current_line_cut;
constexpr std::uint32_t LINE_FULL_MAX = 2147483647;

// Every count of a line goes through these two, so that the counts never
// part. begin_line counts a read that begins a source line, continue_line
// one joined to the line before it.
inline void continue_line() {
  ++current_line;
  if (current_line_full != LINE_FULL_MAX) {
    ++current_line_full;
    if (current_line_cut) ++current_line_pieces;
  }
  current_line_cut = false;
}
inline void begin_line() {
  continue_line();
  current_line_start = current_line_full - current_line_pieces;
}
// Sets the counts, as opening a file or #line does: the next line is
// full + 1. A full count of UINT32_MAX stands before line 0 (after
// "#line 0").
inline void set_line(std::uint16_t line, std::uint32_t full) {
  current_line = line;
  current_line_full = full;
  current_line_start = full;
  current_line_pieces = 0;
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
