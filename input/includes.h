// input/includes.h: the stack of suspended files, #include with its search
// list, and the line bias of each open file. next_source_line hides the ends
// of included files, so its caller sees one stream that ends with the main
// file.
#ifndef RIX_INPUT_INCLUDES_H
#define RIX_INPUT_INCLUDES_H

#include <cstdint>
#include <string>
#include <vector>

// The #include lines a run may carry out; each after them fails as nested
// too deeply. A seam: the fuzz target lowers it, to fuzz many such trees.
extern std::uint32_t includes_max;

// 0 with the next source line in raw_line, 1 when the main file has ended.
std::uint16_t next_source_line();
// Carries out #include; the argument is the operand, already expanded when
// it began with neither quote nor '<'. Failures are reported and the
// directive ignored.
void open_include(const char* argument);
// Closes the file being read and every suspended one.
void close_all_inputs();
// The line bias of the file being read.
std::int32_t& line_bias_slot();
// Every file #include has opened, each once, in the order first opened, as
// the path it was opened by.
const std::vector<std::string>& opened_includes();
// Forgets the includes kept in memory: after an outside command the files
// are read again.
void forget_kept_includes();
// Closes every open input and forgets the stack, the biases and the list.
void reset_includes();

#endif  // RIX_INPUT_INCLUDES_H
