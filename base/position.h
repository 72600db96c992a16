// base/position.h: the reading position that diagnostics, progress and line
// marks show. The input layer writes it as it reads; #line rewrites it.
#ifndef RIX_BASE_POSITION_H
#define RIX_BASE_POSITION_H

#include <cstdint>
#include <string>

extern std::string current_file_name;  // the file being read, as named
extern std::uint16_t current_line;     // line number in that file

// Where an output line came from, handed to the writer with the line: the
// file and line number its editor mark shows, and that file's line bias.
// The line marker names the source line itself, which differs for the lines
// read back from a conversion block: their mark shows the reading position
// after the block, their marker the block's "%conv" line.
struct LinePosition {
  const char* file_name;
  std::uint16_t line;
  std::int32_t bias;
  const char* marker_file_name;
  std::uint16_t marker_line;
};

#endif  // RIX_BASE_POSITION_H
