// driver/main.cpp: the program entry; everything else lives in run.cpp.
#include <unistd.h>

#include <cstdio>

#include "driver/run.h"

int main(int argc, char** argv) {
  // Diagnostics and, without an output file, the output text itself go to
  // standard output: a large buffer keeps the writes few. A console keeps
  // its own buffering so that diagnostics show as they come.
  static char stdout_buffer[1 << 16];
  if (!isatty(STDOUT_FILENO))
    std::setvbuf(stdout, stdout_buffer, _IOFBF, sizeof stdout_buffer);
  return run(argc, argv);
}
