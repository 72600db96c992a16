// directives/directives.cpp: stub.
#include "directives/directives.h"
#include <cstring>
#include "macros/define.h"
#include "macros/symbols.h"
CondState cond_state = COND_NONE;
CondState cond_stack[COND_STACK_SIZE];
std::uint8_t cond_depth = 0;
std::uint16_t next_logical_line(char*, std::uint16_t) { return 1; }
const char* is_defined(const char* text) {
  char word[33] = {0};
  std::strncpy(word, text, 32);
  std::size_t n = std::strcspn(word, " \t\x1F");
  word[n] = 0;
  if (n == 0) return nullptr;
  SymbolNode* node = *symbol_table.find_slot(word);
  return node ? static_cast<Macro*>(node)->body : nullptr;
}
std::uint16_t enter_conditional(std::uint16_t) { return 0; }
void undefine_macro(const char*) {}
void reset_directives() {}
