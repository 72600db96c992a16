// driver/depfile.cpp: the dependency file of --deps. Names are escaped the
// way both GNU make and Ninja's depfile reader take them back.
#include "driver/depfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "base/diag.h"

std::string escape_depfile_name(const std::string& name) {
  std::string out;
  std::size_t backslashes = 0;  // the run just before the byte at hand
  for (char c : name) {
    if (c == ' ' || c == '#' || c == ':') {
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

std::string depfile_text(const std::vector<std::string>& targets,
                         const std::string& input,
                         const std::vector<std::string>& includes) {
  std::string rule, empty_rules;
  for (const std::string& target : targets) {
    if (!rule.empty()) rule += ' ';
    rule += escape_depfile_name(target);
  }
  rule += ": " + escape_depfile_name(input);
  for (const std::string& include : includes) {
    if (include == input) continue;
    const std::string name = escape_depfile_name(include);
    rule += ' ' + name;
    empty_rules += name + ":\n";
  }
  return rule + '\n' + empty_rules;
}

// Writes all of text to the descriptor; false on a failure.
static bool write_all(int fd, const std::string& text) {
  const char* cursor = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, cursor, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    cursor += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// Whether path names the same file as one of keep.
static bool is_kept_file(const std::string& path,
                         const std::vector<std::string>& keep) {
  struct stat target;
  if (::stat(path.c_str(), &target) != 0) return false;
  for (const std::string& name : keep) {
    struct stat other;
    if (::stat(name.c_str(), &other) == 0 && other.st_dev == target.st_dev &&
        other.st_ino == target.st_ino)
      return true;
  }
  return false;
}

// The temporary while it exists, for a stop signal to remove.
static std::atomic<const char*> temporary_name{nullptr};

void remove_depfile_temporary() {
  if (const char* name = temporary_name) unlink(name);
}

void write_depfile(const std::string& path, const std::string& text,
                   const std::vector<std::string>& keep) {
  if (is_kept_file(path, keep))
    report(SEV_FATAL, "Can't create file %s", path.c_str());
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(&temp[0]);
  if (fd < 0) report(SEV_FATAL, "Can't create file %s", path.c_str());
  temporary_name = temp.c_str();
  // mkstemp makes the file private; a dependency file is as readable as any
  // other file the user creates.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool sound = ::fchmod(fd, 0666 & ~mask) == 0 && write_all(fd, text);
  if (::close(fd) != 0) sound = false;
  const bool renamed = sound && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!renamed) std::remove(temp.c_str());
  temporary_name = nullptr;
  if (renamed) return;
  report(SEV_FATAL, "Can't write file %s", path.c_str());
}
