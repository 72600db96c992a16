// driver/conversion.cpp: stub.
#include "driver/conversion.h"
// Turns every line down as a block opener, without calling the command runner.
static int run_with_shell(const std::string&, std::string&) { return 0; }
CommandRunner command_runner = run_with_shell;
std::optional<std::string> run_conversion_block(char*) { return std::nullopt; }
void remove_temp_directory() {}
