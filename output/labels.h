// output/labels.h: local labels. After #pragma local every label prefix
// outside literals and comments is replaced by the pattern formatted with the
// scope counter. The same pass turns bytes above 127 into '.' and splits
// lines at backslashes.
#ifndef RIX_OUTPUT_LABELS_H
#define RIX_OUTPUT_LABELS_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/position.h"

// Writes the pieces of one output line, which came from the source line at,
// through write_output_line, renaming by the settings of directives/pragma.h.
// The line is changed. A piece that renaming grows past RENAMED_PIECE_MAX
// bytes is written cut there, with an error, and the rest of the line goes.
void rename_local_labels(char* line, const LinePosition& at);
// For a line of length bytes that holds no backslash or byte above 0x7F:
// whether rename_local_labels would do more with it than write it as it
// stands (a scope line; a byte where the prefix may begin while a scope is
// open). Reads only the length bytes.
bool plain_line_needs_renaming(const char* line, std::size_t length);
// Every piece of a line, and so every label, is held whole for the writer's
// passes; 16 MiB holds sixteen of the widest fields, and keeps memory flat.
constexpr std::size_t RENAMED_PIECE_MAX = std::size_t{1} << 24;

// The pattern formatted with the counter: every integer conversion shows the
// counter, "%%" gives '%', anything else is copied as it stands. Formatting
// stops once the label is longer than RENAMED_PIECE_MAX.
std::string format_local_label(const std::string& pattern,
                               std::uint16_t counter);

#endif  // RIX_OUTPUT_LABELS_H
