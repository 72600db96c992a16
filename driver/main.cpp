// driver/main.cpp: the program entry; everything else lives in run.cpp.
#include <cstdio>

#include "base/system.h"
#include "driver/run.h"

int main(int argc, char** argv) {
  // A closed standard descriptor would be taken by the next open, the
  // output file's, and diagnostics would land in the output text.
  if (open_closed_standard_descriptors()) note_standard_output_closed();
  handle_stop_signals();
  // Diagnostics and, without an output file, the output text itself go to
  // standard output: a large buffer keeps the writes few. A console keeps
  // its own buffering so that diagnostics show as they come.
  static char stdout_buffer[1 << 16];
  if (!is_terminal(1))
    std::setvbuf(stdout, stdout_buffer, _IOFBF, sizeof stdout_buffer);
  return run(argc, argv);
}
