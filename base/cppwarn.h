// base/cppwarn.h: --warn=cpp, a warning at each place where rix reads a line
// otherwise than cpp would read it. The checks only report (at severity
// warning, so --strict=warnings fails such a run); the output is the same
// with them or without. Those that need no macro live here, next to the
// reader and the directive lines; macros/cppwarn_macros has the others.
// Each is called only when cpp_checks() is true.
#ifndef RIX_BASE_CPPWARN_H
#define RIX_BASE_CPPWARN_H

#include <cstddef>
#include <string>

#include "base/settings.h"

// Set while rix evaluates a condition that cpp would not look at (in a
// skipped section, or of an #elif after a taken branch): its words give no
// warning.
extern bool cpp_checks_muted;
// Whether the checks run now: --warn=cpp, and not muted. Expected false, so
// that the hooks stay out of the way of the rules' own code.
inline bool cpp_checks() {
  return __builtin_expect(warn_cpp && !cpp_checks_muted, 0);
}
// Mutes the checks for its lifetime when muted is true.
struct CppChecksMuted {
  explicit CppChecksMuted(bool muted) : was(cpp_checks_muted) {
    cpp_checks_muted = was || muted;
  }
  ~CppChecksMuted() { cpp_checks_muted = was; }
  CppChecksMuted(const CppChecksMuted&) = delete;
  CppChecksMuted& operator=(const CppChecksMuted&) = delete;
  bool was;
};

// The physical line before current_line filled its read, and its rest has
// been read as current_line: reported at the line before.
void warn_cut_line();
// A "/*" met inside a block comment (opening true), or a "*/" outside any.
void warn_comment_mark(bool opening);

// Where a line that may be a directive to cpp stands.
enum DirectiveContext {
  LINE_ACTIVE,       // in an active section
  LINE_SKIPPED,      // in a skipped section (only conditionals count)
  LINE_PASSED_OVER,  // in a conditional passed over whole (only nesting)
};
// line is a marked source line that rix did not take as a directive (or, in
// LINE_PASSED_OVER, counted as rix_word, null for none): warns when cpp would
// carry it out as one.
void warn_directive_line(const char* line, const char* rix_word,
                         DirectiveContext context);
// The operand of #pragma, expanded.
void warn_pragma(const char* operand);
// An expanded text line, as it goes to the output: a backslash in a GNU as
// macro body, which rix splits at.
void warn_text_line(const char* line);

// text for a message: cut after 40 bytes, with "..." then.
std::string shown_text(const char* text, std::size_t length);

// Forgets what the checks keep from line to line, as a run starts.
void reset_cpp_warnings();

#endif  // RIX_BASE_CPPWARN_H
