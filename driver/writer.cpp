// driver/writer.cpp: stub.
#include "driver/writer.h"
#include <cstdio>
#include "driver/run.h"
// Sends text up to its terminator to output_file; fputs adds no newline, so fputc does.
void write_output_line(char* text) { std::fputs(text, output_file); std::fputc('\n', output_file); }
