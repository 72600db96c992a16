// macros/define.h: stored macros and how definition texts become them. A
// body is kept pre-digested: parameters are one-byte references 0x01..0x1E,
// blank runs are one space, "##" pasting is done.
#ifndef RIX_MACROS_DEFINE_H
#define RIX_MACROS_DEFINE_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "macros/symbols.h"

// More parameters would need reference bytes 0x1F (ESCAPE_MARK) and 0x20.
constexpr std::int16_t MAX_PARAMETERS = 30;

class Macro : public SymbolNode {
 public:
  // Takes the name over, links the node in symbol_table when the name is
  // free, and makes an idle slot table of max(parameter_count, 1) slots.
  Macro(char* name, std::int16_t parameter_count);
  // Releases body and the slot table (not argument texts), then unlinks.
  ~Macro() override;

  char* body = nullptr;             // encoded body, owned; never null once set
  std::int16_t parameter_count;     // 0 for an object-like macro
  char* parameter_names = nullptr;  // owned: each name NUL-ended, blanks
                                    // removed; null when object-like
  const char** argument_slots;      // slot k-1: argument k during a call;
                                    // slot 0 empty while the macro is idle
  // Expansion's note whether the body is inert (no reference, literal,
  // control byte but a marked blank, or word that may name a macro: it
  // expands to itself, less the marks), for the symbol table's filter
  // generation it was worked out for, or 0.
  std::uint32_t inert_generation = 0;
  bool inert = false;
  std::size_t body_length = 0;  // set with inert
  bool body_rare = false;       // a backslash or byte above 0x7F; with inert
  bool body_marked = false;     // a marked blank; with inert
  // An inert marked body less its marks, what it gives: owned; null until
  // expansion makes it (or when memory ran out).
  char* unmarked_body = nullptr;
  std::size_t unmarked_length = 0;
};

// Parses "NAME[(params)] body" and enters it into symbol_table; problems are
// reported and leave the table as it was. text is only read.
void define_macro(const char* text);
// Enters a -d option text "NAME[=str]" (without the "-d").
void define_from_option(const char* argument);
// Writes each macro of symbol_table to stream as a line "#define NAME body"
// or "#define NAME(a,b) body", in name order (unsigned bytes), the body
// decoded back to text: references by their parameter's name, "##" where
// a reference touches a word.
void list_macros_to(std::FILE* stream);

#endif  // RIX_MACROS_DEFINE_H
