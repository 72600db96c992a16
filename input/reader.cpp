// input/reader.cpp: stub, replaced below.
#include "input/reader.h"
char raw_line[RAW_LINE_SIZE];
TextFile* current_input = nullptr;
std::string current_file_name;
std::uint16_t current_line = 0;
std::uint16_t comment_depth = 0;
TextFile* open_text_file(const char*) { return nullptr; }
std::size_t read_text_line(TextFile*, char* dest, std::size_t) { dest[0] = 0; return 0; }
int text_file_error(const TextFile*) { return 0; }
void close_text_file(TextFile*) {}
std::uint16_t open_input_file(const char*) { return 1; }
std::uint16_t read_source_line() { return 1; }
std::uint16_t quoted_length(const char* text) {
  const char q = text[0];
  std::uint16_t n = 1;
  while (text[n] != 0) {
    if (text[n] == q && text[n - 1] != '\\') return n + 1;
    ++n;
  }
  return n;
}
void reset_reader() {}
