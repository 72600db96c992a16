// base/cppwarn.cpp: the --warn=cpp checks of the reader and of directive and
// text lines. cpp's reading is the one of "cpp -x assembler-with-cpp": any
// blank may stand around '#' and the directive name, the name ends at the
// first byte that is no letter, digit or '_', and a line whose name is no
// directive passes as text.
#include "base/cppwarn.h"

#include <cstring>

#include "base/chars.h"
#include "base/diag.h"
#include "base/position.h"

bool cpp_checks_muted = false;
static int gas_macro_depth = 0;  // open .macro, .irp, .irpc, .rept bodies

void warn_cut_line() {
  const std::uint16_t rest = current_line;
  current_line = static_cast<std::uint16_t>(rest - 1);
  report(SEV_WARNING,
         "Line is cut at 1023 characters, the rest is a line of its own "
         "(cpp reads lines whole)");
  current_line = rest;
}

void warn_comment_mark(bool opening) {
  if (opening)
    report(SEV_WARNING,
           "'/*' inside a comment opens a nested one (cpp ends a comment at "
           "the first '*/')");
  else
    report(SEV_WARNING, "'*/' outside a comment is removed (cpp keeps it)");
}

std::string shown_text(const char* text, std::size_t length) {
  constexpr std::size_t SHOWN = 40;
  if (length <= SHOWN) return std::string(text, length);
  return std::string(text, SHOWN) + "...";
}

// A blank to cpp at p in a marked line (a tab there may be bare or marked):
// its length in bytes, or 0.
static std::size_t cpp_blank(const char* p) {
  const char mark = '\x1F';
  if (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f' || *p == '\r')
    return 1;
  if (*p == mark &&
      (p[1] == '\t' || p[1] == '\v' || p[1] == '\f' || p[1] == '\r'))
    return 2;
  return 0;
}

static bool is_word(const char* word, std::size_t length, const char* name) {
  return std::strlen(name) == length && std::memcmp(word, name, length) == 0;
}

static bool in_list(const char* word, std::size_t length,
                    const char* const* names) {
  for (; *names != nullptr; ++names)
    if (is_word(word, length, *names)) return true;
  return false;
}

// The directives of rix, which cpp knows by the same names.
static const char* const rix_directives[] = {
    "if",    "ifdef",   "ifndef", "elif",  "else", "endif", "define",
    "undef", "include", "pragma", "error", "line", nullptr};
// Directives of cpp that rix does not have.
static const char* const cpp_only_directives[] = {
    "elifdef", "elifndef", "warning", "include_next", nullptr};
// Those that count in a skipped section, and in one passed over whole.
static const char* const conditional_directives[] = {
    "if",    "ifdef",   "ifndef",   "elif", "else",
    "endif", "elifdef", "elifndef", nullptr};
static const char* const nesting_directives[] = {"if", "ifdef", "ifndef",
                                                 "endif", nullptr};

void warn_directive_line(const char* line, const char* rix_word,
                         DirectiveContext context) {
  const char* p = line;
  bool odd_blank = false;  // a blank other than a space before the name
  for (std::size_t n; (n = cpp_blank(p)) != 0; p += n) odd_blank |= *p != ' ';
  if (*p != '#') return;
  ++p;
  for (std::size_t n; (n = cpp_blank(p)) != 0; p += n) odd_blank |= *p != ' ';
  const char* word = p;
  while ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') ||
         (*p >= '0' && *p <= '9') || *p == '_')
    ++p;
  const auto length = static_cast<std::size_t>(p - word);
  if (length == 0) return;
  const std::string name(word, length);
  if (context == LINE_SKIPPED && !in_list(word, length, conditional_directives))
    return;
  if (context == LINE_PASSED_OVER &&
      (!in_list(word, length, nesting_directives) ||
       (rix_word != nullptr && name == rix_word)))
    return;
  if (in_list(word, length, cpp_only_directives)) {
    report(SEV_WARNING,
           "'#%s' is no directive to rix and stays text (cpp carries it out)",
           name.c_str());
    return;
  }
  if (!in_list(word, length, rix_directives)) return;
  if (odd_blank)
    report(SEV_WARNING,
           "Line is text to rix, not '#%s': a tab before the name (cpp takes "
           "any blank there)",
           name.c_str());
  else if (cpp_blank(p) != 0)
    report(SEV_WARNING,
           "Line is text to rix, not '#%s': a tab after the name (cpp takes "
           "any blank there)",
           name.c_str());
  else if (*p != 0 && !is_ident(*p))
    report(SEV_WARNING,
           "Line is text to rix, not '#%s': '%c' right after the name (cpp "
           "ends the name there)",
           name.c_str(), *p);
}

void warn_pragma(const char* operand) {
  const char* p = operand;
  skip_blanks(p);
  if (std::strncmp(p, "once", 4) != 0) return;
  p += 4;
  skip_blanks(p);
  if (*p == 0)
    report(SEV_WARNING,
           "'#pragma once' is ignored (cpp reads such a file only once)");
}

// The first word of line after blanks, as GNU as names its directives.
static bool starts_with_word(const char* line, const char* name) {
  const char* p = line;
  skip_blanks(p);
  const std::size_t n = std::strlen(name);
  return std::strncmp(p, name, n) == 0 && !is_ident(p[n]) && p[n] != '.';
}

void warn_text_line(const char* line) {
  // .rept counts too: its .endr would end the body around it.
  if (starts_with_word(line, ".macro") || starts_with_word(line, ".irp") ||
      starts_with_word(line, ".irpc") || starts_with_word(line, ".rept")) {
    ++gas_macro_depth;
    return;
  }
  if (starts_with_word(line, ".endm") || starts_with_word(line, ".endr")) {
    if (gas_macro_depth > 0) --gas_macro_depth;
    return;
  }
  if (gas_macro_depth == 0) return;
  // Where rix splits: outside literals, before a ';' comment.
  for (const char* p = line; *p != 0 && *p != ';';) {
    if (*p == '"' || *p == '\'') {
      p += literal_length(p);
      continue;
    }
    if (*p == '\\' && (is_ident(p[1]) || p[1] == '@' || p[1] == '(')) {
      const char* end = p + 2;
      if (is_ident(p[1]))
        while (is_ident(*end)) ++end;
      else if (p[1] == '(' && *end == ')')
        ++end;
      const std::string shown(p, end);
      report(SEV_WARNING,
             "Backslash splits the line before '%s' (cpp keeps GNU as '%s' "
             "whole)",
             shown.c_str() + 1, shown.c_str());
      return;
    }
    ++p;
  }
}

void reset_cpp_warnings() {
  cpp_checks_muted = false;
  gas_macro_depth = 0;
}
