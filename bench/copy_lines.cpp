// bench/copy_lines.cpp: the floor that rix is measured against, a line-based
// tool at its simplest: fgets into a 1024-byte buffer (rix's line read size)
// and fputs, with the C library's default stdio buffers, or with -b with
// buffers as large as rix's output buffer. It uses nothing of the C++
// library, so that it starts as a C program does.
#include <cstdio>
#include <cstring>

constexpr int LINE_SIZE = 1024;
constexpr std::size_t STREAM_BUFFER_SIZE = 1 << 16;

int main(int argc, char** argv) {
  const bool large = argc == 4 && std::strcmp(argv[1], "-b") == 0;
  if (large) ++argv;
  if (argc != (large ? 4 : 3)) {
    std::fputs("usage: copy_lines [-b] IN OUT\n", stderr);
    return 2;
  }
  std::FILE* in = std::fopen(argv[1], "r");
  if (in == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) {
    std::perror(argv[2]);
    return 1;
  }
  static char in_buffer[STREAM_BUFFER_SIZE];
  static char out_buffer[STREAM_BUFFER_SIZE];
  if (large) {
    std::setvbuf(in, in_buffer, _IOFBF, sizeof in_buffer);
    std::setvbuf(out, out_buffer, _IOFBF, sizeof out_buffer);
  }
  char line[LINE_SIZE];
  while (std::fgets(line, LINE_SIZE, in) != nullptr) std::fputs(line, out);
  // A failed read or write must not pass for a fast copy.
  bool sound = !std::ferror(in);
  std::fclose(in);
  if (std::fclose(out) != 0) sound = false;
  return sound ? 0 : 1;
}
