// input/includes.h: the stack of suspended files, #include with its search
// list, and the line bias of each open file. next_source_line hides the ends
// of included files, so its caller sees one stream that ends with the main
// file.
#ifndef RIX_INPUT_INCLUDES_H
#define RIX_INPUT_INCLUDES_H

#include <cstdint>
#include <string>

#include "input/reader.h"

struct IncludeFrame {
  TextFile* saved_input;     // the suspended file's stream
  std::string saved_name;    // its current_file_name
  std::uint16_t saved_line;  // its current_line: the #include line
  std::int32_t line_bias;    // the bias of the file opened by this include
};

constexpr std::uint8_t INCLUDE_FRAMES = 16;

extern IncludeFrame include_stack[INCLUDE_FRAMES];  // suspended files
extern std::uint8_t include_depth;   // frames in use; 0 in the main file
extern std::int32_t main_line_bias;  // the bias of the main file
extern std::string path_buffer;      // the last candidate path searched

// 0 with the next source line in raw_line, 1 when the main file has ended.
std::uint16_t next_source_line();
// Carries out #include; the argument is the text after the word and its
// blanks. Failures are reported and the directive ignored.
void open_include(const char* argument);
// Tries the -i entries in order; 1 with the path in path_buffer, else 0.
std::uint16_t search_include_path(const char* name);
// Closes the file being read and every suspended one.
void close_all_inputs();
// The line bias of the file being read.
std::int32_t& line_bias_slot();
// Closes every open input and forgets the stack and the biases.
void reset_includes();

#endif  // RIX_INPUT_INCLUDES_H
