// driver/main.cpp: the program entry; everything else lives in run.cpp.
#include "base/system.h"
#include "driver/run.h"

int main(int argc, char** argv) {
  // A closed standard descriptor would be taken by the next open, the
  // output file's, and diagnostics would land in the output text.
  if (open_closed_standard_descriptors()) note_standard_output_closed();
  handle_stop_signals();
  // Standard output gets its buffer from run(), before any text.
  end_process(run(argc, argv));
}
