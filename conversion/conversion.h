// conversion/conversion.h: "%conv" blocks. The lines up to "%endc" go to a
// temporary file, a command from the source runs on it through the command
// interpreter, and the command's output file takes the block's place.
#ifndef RIX_CONVERSION_CONVERSION_H
#define RIX_CONVERSION_CONVERSION_H

#include <cstddef>
#include <optional>
#include <string>

// Null when line opens no block (the line is untouched). Otherwise consumes
// the block through next_logical_line, reading its lines into line (a buffer
// of size bytes), runs its command and returns the name of the file that
// holds the command's output; the caller removes it. An empty name: the
// block had no command, was reported and dropped unrun.
std::optional<std::string> run_conversion_block(char* line, std::size_t size);

// Runs one command line built for a block whose lines are in input_name and
// whose output belongs in output_name; returns 0 on success, otherwise fills
// why with the reason ("exit status N", "signal N" or the system's error
// text). A seam: the fuzz target puts a harmless stand-in here.
using CommandRunner = int (*)(const std::string& command,
                              const std::string& input_name,
                              const std::string& output_name, std::string& why);
extern CommandRunner command_runner;

// Removes the private temporary directory, if one was made.
void remove_temp_directory();
// Forgets the directory of an earlier run, which a fatal report left on
// disk with the files of its running block.
void reset_conversion();

// For a stop handler (base/system.h's handle_stops): passes the stop on to
// the running command and waits for it, then removes the private temporary
// directory with everything in it. Only async-signal-safe calls.
void stop_conversion(int stop);

#endif  // RIX_CONVERSION_CONVERSION_H
