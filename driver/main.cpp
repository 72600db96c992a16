// driver/main.cpp: the program entry; everything else lives in run.cpp.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "driver/run.h"

// A closed standard descriptor would be taken by the next open, the output
// file's, and diagnostics would land in the output text: each closed one is
// opened on /dev/null. Each open takes the lowest free descriptor.
static void open_closed_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) note_standard_output_closed();
    const int opened = open("/dev/null", O_RDWR);
    if (opened != fd && opened >= 0) close(opened);
  }
}

int main(int argc, char** argv) {
  open_closed_standard_descriptors();
  handle_stop_signals();
  // Diagnostics and, without an output file, the output text itself go to
  // standard output: a large buffer keeps the writes few. A console keeps
  // its own buffering so that diagnostics show as they come.
  static char stdout_buffer[1 << 16];
  if (!isatty(STDOUT_FILENO))
    std::setvbuf(stdout, stdout_buffer, _IOFBF, sizeof stdout_buffer);
  return run(argc, argv);
}
