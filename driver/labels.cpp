// driver/labels.cpp: stub.
#include "driver/labels.h"
#include "driver/writer.h"
// Hands lines to the writer unrenamed; nothing here changes the settings.
std::string local_prefix = "@@";
std::uint8_t local_prefix_length = 2;
std::string local_pattern = "??%d?";
std::uint16_t local_counter = 0;
void pragma_local(char*) {}
// An empty line writes nothing; backslashes and high bytes pass unchanged.
void rename_local_labels(char* line) { if (*line) write_output_line(line); }
std::string format_local_label(const std::string& pattern, std::uint16_t) { return pattern; }
void reset_labels() {}
