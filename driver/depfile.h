// driver/depfile.h: the dependency file of --deps, a make rule that GNU make
// and Ninja both read, written whole under a temporary name and renamed into
// place, so that a build never reads half of it.
#ifndef RIX_DRIVER_DEPFILE_H
#define RIX_DRIVER_DEPFILE_H

#include <string>
#include <vector>

// A file name as make and Ninja read it in a rule: blank, '#' and ':' after
// a backslash (the backslashes before them doubled), '$' as "$$".
std::string escape_depfile_name(const std::string& name);

// The text "TARGETS: INPUT INCLUDES..." and an empty rule "INCLUDE:" for each
// include, so a deleted include does not stop the build. An include that is
// the input is listed only as the input.
std::string depfile_text(const std::vector<std::string>& targets,
                         const std::string& input,
                         const std::vector<std::string>& includes);

// Writes the text to path through a unique temporary file beside it. A
// failure is the fatal "Can't create file %s" or "Can't write file %s", and
// leaves no temporary behind and an old file as it was. A path that is one
// of the files in keep (the run's input, output and includes) is refused
// with "Can't create file %s", so a slip never replaces a source.
// Removes the temporary that write_depfile is filling, if any; for a stop
// signal, so only async-signal-safe calls.
void remove_depfile_temporary();

void write_depfile(const std::string& path, const std::string& text,
                   const std::vector<std::string>& keep);

#endif  // RIX_DRIVER_DEPFILE_H
