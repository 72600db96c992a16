// directives/pragma.h: the local-label settings, which only #pragma local and
// a scope line change. output/labels.cpp renames labels by them.
#ifndef RIX_DIRECTIVES_PRAGMA_H
#define RIX_DIRECTIVES_PRAGMA_H

#include <cstdint>
#include <string>

extern std::string local_prefix;          // marks a local label, "@@"
extern std::uint8_t local_prefix_length;  // its length, 255 at most; rix
                                          // compares by local_prefix.size()
extern std::string local_pattern;         // the replacement, "??%d?"
extern std::uint16_t local_counter;       // scope; renaming on when not 0

// Carries out "#pragma local [prefix [pattern]]" on the expanded text after
// the word pragma; other pragmas are ignored. The text is split in place.
void pragma_local(char* text);
// Opens a scope: the counter goes up, skipping 0.
void open_scope();
// Back to the defaults, renaming off.
void reset_local_labels();

#endif  // RIX_DIRECTIVES_PRAGMA_H
