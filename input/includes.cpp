// input/includes.cpp: stub.
#include "input/includes.h"
IncludeFrame include_stack[INCLUDE_FRAMES];
std::uint8_t include_depth = 0;
std::int32_t main_line_bias = 0;
std::string path_buffer;
std::uint16_t next_source_line() { return read_source_line(); }
void open_include(const char*) {}
std::uint16_t search_include_path(const char*) { return 0; }
void close_all_inputs() {}
std::int32_t& line_bias_slot() { return main_line_bias; }
void reset_includes() {}
