// macros/expand.cpp: stub.
#include "macros/expand.h"
#include <cstring>
const char empty_text[1] = "";
std::uint16_t expand_line(char* dest, std::uint16_t capacity, const char* source, std::uint16_t) {
  std::size_t n = 0;
  for (const char* p = source; *p && n + 1 < capacity; ++p)
    if (*p != '\x1F') dest[n++] = *p;
  dest[n] = 0;
  return 0;
}
void reset_expansion() {}
