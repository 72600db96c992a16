// base/position.cpp: the reading position.
#include "base/position.h"

std::string current_file_name;   // shown in diagnostics and marks
std::uint16_t current_line = 0;  // line number in that file
std::uint32_t current_line_full = 0;
std::uint32_t current_line_start = 0;
std::uint32_t current_line_pieces = 0;
bool current_line_cut = false;
