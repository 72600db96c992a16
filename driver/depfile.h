// driver/depfile.h: the dependency file of --deps, a make rule that GNU make
// and Ninja both read, written whole under a temporary name and renamed into
// place, so that a build never reads half of it.
#ifndef RIX_DRIVER_DEPFILE_H
#define RIX_DRIVER_DEPFILE_H

#include <optional>
#include <string>
#include <vector>

// Where a name stands in a rule: make reads '%' in a target as a pattern.
enum DepfilePlace { DEPS_TARGET, DEPS_PREREQUISITE };

// A file name as GNU make reads it back in its place: blank, '#' and ':'
// after a backslash (the backslashes before them doubled), '$' as "$$";
// in a prerequisite a tab and '|' after a backslash too, in a target '%'.
// Null for a name that no escape carries through make: one with a line
// end, ';' or '=', or a target with a tab.
std::optional<std::string> escape_depfile_name(const std::string& name,
                                               DepfilePlace place);

// The text "TARGETS: INPUT INCLUDES..." and an empty rule "INCLUDE:" for each
// include that can be a target, so a deleted include does not stop the
// build. An include that is the input is listed only as the input. Null,
// with the name in bad_name, when a name can't be written.
std::optional<std::string> depfile_text(
    const std::vector<std::string>& targets, const std::string& input,
    const std::vector<std::string>& includes, std::string& bad_name);

// Writes the text to path. A regular file (or a new name) is replaced whole
// through a unique temporary file beside it; a path that exists as anything
// else (a device, a FIFO, a symbolic link) is opened and written in place,
// never renamed over nor removed. A failure is the fatal "Can't create file
// %s" or "Can't write file %s", and leaves no temporary behind and an old
// regular file as it was. A path that is one of the files in keep (the
// run's input and includes) or the output (output_identity) is refused with
// "Can't create file %s", so a slip never replaces a source.
void write_depfile(const std::string& path, const std::string& text,
                   const std::vector<std::string>& keep);

// Removes the temporary that write_depfile is filling, if any; for a stop
// signal, so only async-signal-safe calls.
void remove_depfile_temporary();

#endif  // RIX_DRIVER_DEPFILE_H
