// driver/labels.h: local labels. After #pragma local every label prefix
// outside literals and comments is replaced by the pattern formatted with the
// scope counter. The same pass turns bytes above 127 into '.' and splits
// lines at backslashes.
#ifndef RIX_DRIVER_LABELS_H
#define RIX_DRIVER_LABELS_H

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
// Writes the pieces of one output line through write_output_line. The line
// is changed.
void rename_local_labels(char* line);
// The pattern formatted with the counter: every integer conversion shows the
// counter, "%%" gives '%', anything else is copied as it stands.
std::string format_local_label(const std::string& pattern,
                               std::uint16_t counter);
// Back to the defaults, renaming off.
void reset_labels();

#endif  // RIX_DRIVER_LABELS_H
