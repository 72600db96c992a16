// macros/cppwarn_macros.h: the --warn=cpp checks that need the macros: names
// looked up by their first 32 characters, definitions in cpp's forms that rix
// reads otherwise, and arguments pasted by "##" that cpp would have expanded
// first or pasted otherwise. Each is called only when warn_cpp is set, and
// only reports.
#ifndef RIX_MACROS_CPPWARN_MACROS_H
#define RIX_MACROS_CPPWARN_MACROS_H

#include <cstddef>
#include <cstdint>

#include "macros/define.h"
#include "macros/symbols.h"

// A word that expansion looks up, whole (it may be longer than the key).
void warn_word(const char* word, std::size_t length);
// The name that is_defined looked up in text: length bytes of its first
// word, found (or null) as the macro.
void warn_tested_name(const char* text, std::size_t length,
                      const SymbolNode* found);
// A call's arguments are in the macro's slots; bit k-1 of from_outer is set
// when argument k holds text of an argument of the macro around the call,
// which cpp would have expanded before passing it on.
void warn_pasted_arguments(const Macro& macro, std::uint32_t from_outer);

#endif  // RIX_MACROS_CPPWARN_MACROS_H
