// driver/depfile.cpp: the dependency file of --deps. Names are escaped the
// way both GNU make and Ninja's depfile reader take them back.
#include "driver/depfile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "base/diag.h"
#include "base/fileid.h"
#include "base/settings.h"
#include "base/system.h"

std::optional<std::string> escape_depfile_name(const std::string& name,
                                               DepfilePlace place) {
  std::string out;
  std::size_t backslashes = 0;  // the run just before the byte at hand
  for (char c : name) {
    // make ends the rule at a line end and a recipe at ';', and takes a
    // line with '=' for a variable; no backslash changes that.
    if (c == '\n' || c == ';' || c == '=') return std::nullopt;
    // In a target make reads an escaped tab as a blank and keeps the
    // backslash before '|', which means nothing there; '%' makes a pattern.
    const bool target = place == DEPS_TARGET;
    if (c == '\t' && target) return std::nullopt;
    if (c == ' ' || c == '\t' || c == '#' || c == ':' ||
        (c == '|' && !target) || (c == '%' && target)) {
      out.append(backslashes, '\\');  // 2N+1 backslashes stand for N
      out += '\\';
    } else if (c == '$') {
      out += '$';
    }
    out += c;
    backslashes = c == '\\' ? backslashes + 1 : 0;
  }
  return out;
}

std::optional<std::string> depfile_text(
    const std::vector<std::string>& targets, const std::string& input,
    const std::vector<std::string>& includes, std::string& bad_name) {
  std::string rule, empty_rules;
  // Each name in its place, or the first that can't be written.
  auto put = [&bad_name](std::string& into, const std::string& name,
                         DepfilePlace place) {
    std::optional<std::string> escaped = escape_depfile_name(name, place);
    if (!escaped) bad_name = name;
    into += escaped.value_or(std::string());
    return escaped.has_value();
  };
  for (const std::string& target : targets) {
    if (!rule.empty()) rule += ' ';
    if (!put(rule, target, DEPS_TARGET)) return std::nullopt;
  }
  rule += ": ";
  if (!put(rule, input, DEPS_PREREQUISITE)) return std::nullopt;
  for (const std::string& include : includes) {
    if (include == input) continue;
    rule += ' ';
    if (!put(rule, include, DEPS_PREREQUISITE)) return std::nullopt;
    // A name that can't stand as a target (a tab) goes without its empty
    // rule: only a deletion of that include then stops the build.
    if (std::optional<std::string> name =
            escape_depfile_name(include, DEPS_TARGET))
      empty_rules += *name + ":\n";
  }
  return rule + '\n' + empty_rules;
}

// Writes all of text to the descriptor; false on a failure.
static bool write_all(int fd, const std::string& text) {
  const char* cursor = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const long written = write_bytes(fd, cursor, left);
    if (written <= 0) return false;
    cursor += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// Whether path leads to the output or to a file of keep.
static bool is_kept_file(const std::string& path,
                         const std::vector<std::string>& keep) {
  FileIdentity target, other;
  if (!path_identity(path.c_str(), target)) return false;
  if (output_identity_known && same_file(target, output_identity)) return true;
  for (const std::string& name : keep)
    if (path_identity(name.c_str(), other) && same_file(target, other))
      return true;
  return false;
}

// The temporary to fill before the rename: "NAME.XXXXXX" beside path, its
// last part cut to the file system's name limit, so that it fits wherever
// the final name fits.
static std::string temporary_pattern(const std::string& path) {
  std::size_t start = path.size();
  while (start > 0 && !ends_folder(path[start - 1])) --start;
  const std::string folder = start == 0 ? "." : path.substr(0, start);
  const std::size_t limit = name_limit(folder.c_str());
  const std::string suffix = ".XXXXXX";
  std::size_t keep = path.size() - start;
  if (keep + suffix.size() > limit)
    keep = limit > suffix.size() ? limit - suffix.size() : 0;
  return path.substr(0, start + keep) + suffix;
}

// The temporary while it exists, for a stop signal to remove.
static std::atomic<const char*> temporary_name{nullptr};

void remove_depfile_temporary() {
  if (const char* name = temporary_name) remove_file(name);
}

// A device, a FIFO or a link is the user's own: written in place, as any
// tool writes a file it is given, and never replaced by a regular file.
static void write_in_place(const std::string& path, const std::string& text) {
  const int fd = open_for_writing(path.c_str(), WRITE_EMPTIED);
  if (fd < 0) report(SEV_FATAL, "Can't create file %s", path.c_str());
  bool sound = write_all(fd, text);
  if (close_descriptor(fd) != 0) sound = false;
  if (!sound) report(SEV_FATAL, "Can't write file %s", path.c_str());
}

void write_depfile(const std::string& path, const std::string& text,
                   const std::vector<std::string>& keep) {
  if (is_kept_file(path, keep))
    report(SEV_FATAL, "Can't create file %s", path.c_str());
  FileIdentity existing;
  if (link_identity(path.c_str(), existing) && !existing.regular)
    return write_in_place(path, text);
  std::string temp = temporary_pattern(path);
  const int fd = create_unique_file(temp);
  if (fd < 0) report(SEV_FATAL, "Can't create file %s", path.c_str());
  temporary_name = temp.c_str();
  bool sound = write_all(fd, text);
  if (close_descriptor(fd) != 0) sound = false;
  const bool renamed = sound && replace_file(temp.c_str(), path.c_str());
  if (!renamed) std::remove(temp.c_str());
  temporary_name = nullptr;
  if (renamed) return;
  report(SEV_FATAL, "Can't write file %s", path.c_str());
}
