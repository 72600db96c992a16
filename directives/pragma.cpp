// directives/pragma.cpp: #pragma local and the local-label settings it sets.
// The renaming pass of output/labels.cpp reads them for every output line.
#include "directives/pragma.h"

#include <cstring>

std::string local_prefix = "@@";       // marks a local label
std::uint8_t local_prefix_length = 2;  // its length, at most 255
std::string local_pattern = "??%d?";   // formatted with the counter
std::uint16_t local_counter = 0;       // scope; renaming on when not 0

// Opens a scope. The counter skips 0 when it wraps, because 0 would switch
// renaming off, which nothing may do once it is on.
void open_scope() {
  ++local_counter;
  if (local_counter == 0) local_counter = 1;
}

static void set_prefix(const char* word) {
  local_prefix = word;
  // The comparisons go by local_prefix.size(); the 8-bit length only
  // saturates, so a long prefix still works whole.
  local_prefix_length = static_cast<std::uint8_t>(
      local_prefix.size() > 255 ? 255 : local_prefix.size());
}

// Splits off the next word at spaces and tabs, like strtok without its
// hidden state: leading delimiters are skipped, the word is terminated in
// place. Null when no word is left.
static char* next_word(char*& cursor) {
  while (*cursor == ' ' || *cursor == '\t') ++cursor;
  if (*cursor == 0) return nullptr;
  char* word = cursor;
  while (*cursor != 0 && *cursor != ' ' && *cursor != '\t') ++cursor;
  if (*cursor != 0) *cursor++ = 0;
  return word;
}

void pragma_local(char* text) {
  char* cursor = text;
  const char* word = next_word(cursor);
  if (word == nullptr || std::strcmp(word, "local") != 0) return;
  open_scope();
  if ((word = next_word(cursor)) == nullptr) return;
  set_prefix(word);
  if ((word = next_word(cursor)) == nullptr) return;
  local_pattern = word;
}

void reset_local_labels() {
  set_prefix("@@");
  local_pattern = "??%d?";
  local_counter = 0;
}
