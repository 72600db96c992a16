// input/includes.cpp: #include, the -i search list and the stack of
// suspended files. Each open file keeps its own line bias, so returning to an
// including file brings its bias back unchanged.
#include "input/includes.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/chars.h"
#include "base/diag.h"
#include "base/settings.h"
#include "base/system.h"
#include "input/reader.h"

struct IncludeFrame {
  TextFile* saved_input;          // the suspended file's stream
  std::string saved_name;         // its current_file_name
  std::uint16_t saved_line;       // its current_line: the #include line
  std::uint32_t saved_line_full;  // its current_line_full
  std::uint32_t saved_pieces;     // its current_line_pieces
  bool saved_cut;                 // its current_line_cut
  std::int32_t line_bias;         // the bias of the file opened by this include
};

constexpr std::uint8_t INCLUDE_FRAMES = 16;
// A file that includes itself k times opens k^16 files before the frames
// run out. No real source comes near a million includes in a run; past
// them every include fails as one nested too deeply, so such a tree ends
// in seconds.
std::uint32_t includes_max = 1000000;

static IncludeFrame include_stack[INCLUDE_FRAMES];  // suspended files
static std::uint8_t include_depth = 0;   // frames in use; 0 in the main file
static std::int32_t main_line_bias = 0;  // the main file's bias
static std::string path_buffer;          // the last candidate path
static std::vector<std::string> include_list;  // opened includes, in order
// The same paths, so that a run of many includes stays linear.
static std::unordered_set<std::string> include_listed;
static std::uint32_t include_count = 0;  // includes met in this run

// Small includes met again are read from memory: a file included at every
// use of a module would otherwise cost five system calls each time. Kept
// by the operand as written, since the search decided the path once; an
// outside command may change any file, so each one empties the store.
struct KeptInclude {
  std::string path;   // as opened
  std::string found;  // how the search found it, for --show-includes
  std::string bytes;  // all the file held
};
constexpr std::size_t KEPT_INCLUDE_BYTES_MAX = std::size_t{4} << 20;
static std::unordered_map<std::string, KeptInclude> kept_includes;
static std::size_t kept_include_bytes = 0;

void forget_kept_includes() {
  kept_includes.clear();
  kept_include_bytes = 0;
}

// Keeps the file just opened, when it is small, whole and room is left.
static void keep_include(std::string key, const std::string& path,
                         const std::string& found, const TextFile* file) {
  std::size_t size = 0;
  const char* bytes = whole_text_file(file, size);
  if (bytes == nullptr || size > KEPT_INCLUDE_BYTES_MAX - kept_include_bytes)
    return;
  kept_include_bytes += size;
  kept_includes[std::move(key)] =
      KeptInclude{path, found, std::string(bytes, size)};
}

std::uint16_t next_source_line() {
  while (read_source_line() != 0) {
    if (include_depth == 0) return 1;
    close_text_file(current_input);
    IncludeFrame& frame = include_stack[--include_depth];
    current_input = frame.saved_input;
    current_file_name.swap(frame.saved_name);
    frame.saved_name.clear();
    frame.saved_input = nullptr;
    set_line(frame.saved_line, frame.saved_line_full);
    current_line_pieces = frame.saved_pieces;
    current_line_cut = frame.saved_cut;
  }
  return 0;
}

// Tries the -i entries in order; 1 with the path in path_buffer, else 0.
// entry_found gets the entry that found it: its number from 1 among all
// entries (empty ones counted, as they stand in the list) and its text.
static std::string entry_found;
static std::uint16_t search_include_path(const char* name) {
  if (include_path == nullptr) return 0;
  const char* entry = include_path;
  unsigned number = 0;
  for (;;) {
    ++number;
    const char* stop = std::strchr(entry, ';');
    std::size_t length =
        stop ? static_cast<std::size_t>(stop - entry) : std::strlen(entry);
    if (length > 0) {
      path_buffer.assign(entry, length);
      if (!ends_folder(path_buffer.back())) path_buffer += PATH_JOIN;
      path_buffer += name;
      if (can_read(path_buffer.c_str())) {
        if (show_includes)
          entry_found = "-i entry " + std::to_string(number) + ": " +
                        std::string(entry, length);
        return 1;
      }
    }
    if (stop == nullptr) return 0;
    entry = stop + 1;
  }
}

// --show-includes: one line on standard error for each include opened,
// written at once so that it stands among the diagnostics of its place:
// a dot per nesting level, where the #include stands, the operand as
// written, the path opened and how it was found.
static void show_include(bool quoted, const std::string& name,
                         const std::string& path, const std::string& found) {
  std::string line(include_depth + 1u, '.');
  line += ' ';
  line += current_file_name;
  line += ':';
  line += std::to_string(static_cast<std::int16_t>(current_line));
  line += ": ";
  line += quoted ? '"' : '<';
  line += name;
  line += quoted ? '"' : '>';
  line += " -> ";
  line += path;
  line += " (";
  line += found;
  line += ")\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void open_include(const char* argument) {
  if (*argument != '"' && *argument != '<') {
    report(SEV_ERROR, "Bad file name format in include directive");
    return;
  }
  if (include_count < includes_max) ++include_count;
  if (include_depth == INCLUDE_FRAMES || include_count >= includes_max) {
    report(SEV_ERROR, "Include files nested too deeply");
    return;
  }
  const char closing = *argument == '"' ? '"' : '>';
  const bool quoted = *argument == '"';
  const char* start = argument + 1;
  skip_blanks(start);
  const char* stop = std::strchr(start, closing);
  if (stop == nullptr) {
    report(SEV_ERROR, "No file name ending");
    stop = start + std::strlen(start);
  }
  const std::string name(start, stop);
  std::string key = closing + name;
  std::string path;
  std::string found;  // for --show-includes
  TextFile* file = nullptr;
  // The store is a shortcut: without it the file is searched and read again.
  auto kept = shortcuts_on ? kept_includes.find(key) : kept_includes.end();
  if (kept != kept_includes.end()) {
    path = kept->second.path;
    found = kept->second.found;
    file =
        open_text_bytes(kept->second.bytes.data(), kept->second.bytes.size());
  } else if (quoted && can_read(name.c_str())) {
    path = name;
    if (show_includes) found = "as written";
  } else if (search_include_path(name.c_str())) {
    path = path_buffer;
    if (show_includes) found = entry_found;
  } else {
    report(SEV_ERROR, "Unable to open include file %s", name.c_str());
    return;
  }
  if (file == nullptr) {
    file = open_text_file(path.c_str());
    // Reading the output while it is written would grow it without end.
    if (file != nullptr && output_identity_known &&
        text_file_has_identity(file, output_identity)) {
      close_text_file(file);
      file = nullptr;
    }
    if (file == nullptr) {
      report(SEV_ERROR, "Can't open include file %s", name.c_str());
      return;
    }
    if (shortcuts_on) keep_include(std::move(key), path, found, file);
  }
  if (include_listed.insert(path).second) include_list.push_back(path);
  if (show_includes) show_include(quoted, name, path, found);
  IncludeFrame& frame = include_stack[include_depth++];
  frame.saved_input = current_input;
  frame.saved_name.swap(current_file_name);
  frame.saved_line = current_line;
  frame.saved_line_full = current_line_full;
  frame.saved_pieces = current_line_pieces;
  frame.saved_cut = current_line_cut;
  frame.line_bias = 0;
  current_input = file;
  set_line(0, 0);
  current_line_cut = false;
  current_file_name = std::move(path);
}

void close_all_inputs() {
  close_text_file(current_input);
  current_input = nullptr;
  while (include_depth > 0) {
    IncludeFrame& frame = include_stack[--include_depth];
    close_text_file(frame.saved_input);
    frame.saved_input = nullptr;
    frame.saved_name.clear();
  }
}

std::int32_t& line_bias_slot() {
  return include_depth == 0 ? main_line_bias
                            : include_stack[include_depth - 1].line_bias;
}

const std::vector<std::string>& opened_includes() { return include_list; }

void reset_includes() {
  close_all_inputs();
  main_line_bias = 0;
  path_buffer.clear();
  include_list.clear();
  include_listed.clear();
  include_count = 0;
  forget_kept_includes();
}
