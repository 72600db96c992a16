// macros/expand_parts.h: what the full scan (macros/expand.cpp) shares with
// its shortcuts (macros/shortcuts.cpp), and nothing else includes: the work
// count, the argument rule, the lookup of an idle macro, the plain bytes.
#ifndef RIX_MACROS_EXPAND_PARTS_H
#define RIX_MACROS_EXPAND_PARTS_H

#include <cstddef>
#include <cstdint>

#include "base/chars.h"
#include "base/settings.h"
#include "macros/define.h"
#include "macros/symbols.h"

// The shared text of every empty argument; never released.
extern const char empty_text[1];

// Thrown when the work of one line passes LINE_WORK_BUDGET.
struct ExpansionTooCostly {};

// A chain of macros that each call the one below twice makes 2^n calls for
// n levels, and one that hands its argument on twice doubles the argument
// at each level; neither has to produce a character. The work of a line is
// therefore counted: each call, each byte gathered into an argument (surplus
// ones too) and each byte of a body read. 128 Mi units are four times what
// 32,767 calls gathering 32 MB of arguments take, and end in about a second.
constexpr std::size_t LINE_WORK_BUDGET = std::size_t{1} << 27;
// Entering a call costs about as much as copying this many bytes.
constexpr std::size_t CALL_WORK = 16;
// Spent on the current line. Only begin_line_work, count_work and
// take_back_work change it: every road counts through count_work, so none
// can pass the budget unseen.
extern std::size_t line_work;

// Every expansion of a line starts here.
inline void begin_line_work() { line_work = 0; }

// Throws ExpansionTooCostly; out of line, so that counting stays small.
[[noreturn]] __attribute__((noinline, cold)) void work_exceeded();

// Counts units of work; past the budget the line ends.
inline void count_work(std::size_t units) {
  line_work += units;
  if (__builtin_expect(line_work > LINE_WORK_BUDGET, 0)) work_exceeded();
}

// Undoes what a shortcut counted before it handed over to the full scan,
// which counts the same text again.
inline void take_back_work(std::size_t spent_before) {
  line_work = spent_before;
}

// The rule that splits a call's arguments: brackets of each kind nest, and
// a ',' or ')' outside them ends the argument. Counts depth for c; true when
// c ends the argument.
inline bool ends_argument(char c, std::size_t& depth) {
  if (c == '{' || c == '(' || c == '[') {
    ++depth;
    return false;
  }
  if (c == '}' || c == ')' || c == ']') {
    if (depth == 0 && c == ')') return true;
    if (depth > 0) --depth;
    return false;
  }
  return c == ',' && depth == 0;
}

// The macro named by a key of at most LOOKUP_KEY_SIZE characters when it is
// idle, or null. With filter, the name filter settles most words first: a
// shortcut, taken while shortcuts_on.
inline Macro* idle_macro(const char* key, std::size_t length, bool filter) {
  if (filter && !symbol_table.may_hold(key, length)) return nullptr;
  Macro* macro = static_cast<Macro*>(symbol_table.find_node(key, length));
  if (macro == nullptr || macro->argument_slots[0] != nullptr) return nullptr;
  return macro;
}

inline Macro* idle_macro(const char* key, std::size_t length) {
  return idle_macro(key, length, shortcuts_on);
}

// The bytes that the scan copies unexamined wherever they stand: neither
// word characters nor quotes; as the second byte of a mark pair, control
// bytes too. Constant data: nothing to build at the start.
struct PlainBytes {
  bool plain[256];        // standing by themselves
  bool plain_pair[256];   // after a mark
  bool plain_start[256];  // in the caller's text: plain, or a bare tab
  bool plain_word[256];   // the same, or a word character
};
constexpr PlainBytes make_plain_bytes() {
  PlainBytes bytes{};
  for (unsigned b = 1; b < 256; ++b) {
    const bool quote = b == '"' || b == '\'';
    const bool word = (char_class[b] & CC_IDENT) != 0;
    bytes.plain[b] = b >= 0x20 && !quote && !word;
    bytes.plain_pair[b] = !quote && !word;
    bytes.plain_start[b] = bytes.plain[b] || b == '\t';
    bytes.plain_word[b] = bytes.plain_start[b] || word;
  }
  return bytes;
}
inline constexpr PlainBytes plain_bytes = make_plain_bytes();

// The full scan from source on, into out; dest is the whole line's. Returns
// what expand_line does.
std::uint16_t expand_rest(char* dest, std::uint16_t capacity,
                          const char* source, char* out,
                          std::uint16_t in_condition);

// The shortcut at the start of expand_line: copies the start of the caller's
// text as the full scan would; see macros/shortcuts.cpp.
bool copy_plain_start(const char*& source, char*& out, char* last);

#endif  // RIX_MACROS_EXPAND_PARTS_H
