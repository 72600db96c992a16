// directives/directives.cpp: directive lines and conditional sections. A
// conditional opened inside skipped text is passed over whole and never
// reaches cond_stack, so only conditionals in active text count toward its
// 32 entries.
#include "directives/directives.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/chars.h"
#include "base/cppwarn.h"
#include "base/diag.h"
#include "base/settings.h"
#include "directives/pragma.h"
#include "expr/expr.h"
#include "input/includes.h"
#include "input/reader.h"
#include "macros/cppwarn_macros.h"
#include "macros/define.h"
#include "macros/expand.h"
#include "macros/symbols.h"

// Lines are active exactly when (state & 3) != 0; state & 1 marks an active
// branch inside a conditional.
enum CondState : std::uint16_t {
  COND_NONE = 2,       // no conditional open
  COND_SEEK = 4,       // no branch taken yet
  COND_ON = 5,         // in the taken branch
  COND_DONE = 8,       // a branch was taken; this #elif branch is skipped
  COND_ELSE_OFF = 12,  // #else after a taken branch
  COND_ELSE_ON = 13,   // #else with no branch taken before
};

constexpr std::uint8_t COND_STACK_SIZE = 32;

static CondState cond_state = COND_NONE;       // the innermost conditional
static CondState cond_stack[COND_STACK_SIZE];  // the enclosing ones
static std::uint8_t cond_depth = 0;            // entries of cond_stack in use
// Set once the end of input has been met and reported: later calls (a
// conversion block that ran to the end, then the main loop) meet it again
// without reading or reporting anything.
static bool input_ended = false;
bool logical_line_plain = false;
std::size_t logical_line_length = 0;

constexpr std::uint16_t OPERAND_SIZE = 1024;
// An #include operand is expanded into a smaller buffer.
constexpr std::uint16_t INCLUDE_OPERAND_SIZE = 256;
// What ends a word of a directive's operand: blanks and a control byte's
// mark.
constexpr char WORD_DELIMITERS[] = {' ', '\t', ESCAPE_MARK, 0};
// What ends the file name of #line: those and quotes and angle brackets.
constexpr char LINE_NAME_DELIMITERS[] = {'"',         '\'', ' ', '\t',
                                         ESCAPE_MARK, '<',  '>', 0};

static bool section_active() { return (cond_state & 3) != 0; }

// One row of the directive table: the word, whether it acts in skipped text,
// whether it opens a conditional, and what carries it out.
struct Directive {
  const char* word;
  bool acts_when_skipped;
  bool opens;
  std::uint16_t (*handler)(const char* argument);
};
static const Directive* find_directive(const char* word, std::size_t length);
static std::uint16_t do_endif(const char*);

// The first word of text in the manner of strtok: leading delimiters are
// skipped; the word ends at the next delimiter. Returns its length (0 when
// there is none) and sets start.
static std::size_t first_word(const char* text, const char* delimiters,
                              const char*& start) {
  text += std::strspn(text, delimiters);
  start = text;
  return std::strcspn(text, delimiters);
}

const char* is_defined(const char* text) {
  // Only the first LOOKUP_KEY_SIZE bytes take part, as in a macro call.
  char work[LOOKUP_KEY_SIZE + 1];
  std::strncpy(work, text, LOOKUP_KEY_SIZE);
  work[LOOKUP_KEY_SIZE] = 0;
  const char* word;
  std::size_t length = first_word(work, WORD_DELIMITERS, word);
  if (length == 0) return nullptr;
  SymbolNode* node = symbol_table.find_node(word, length);
  if (cpp_checks()) warn_tested_name(text, length, node);
  return node ? static_cast<Macro*>(node)->body : nullptr;
}

void undefine_macro(const char* text) {
  std::size_t length = 0;
  while (is_ident(text[length])) ++length;
  const std::string name(text, length);
  if (SymbolNode* node = *symbol_table.find_slot(name.c_str())) delete node;
}

// The directive that raw_line is to a conditional passed over whole, or
// null: the first word after '#' counts, whatever blank follows it.
static const Directive* passed_over_directive() {
  if (raw_line_tabs_bare) return nullptr;  // no directive
  const char* p = raw_line;
  skip_blanks(p);
  if (*p != '#') return nullptr;
  ++p;
  skip_blanks(p);
  const char* word;
  std::size_t length = first_word(p, WORD_DELIMITERS, word);
  return find_directive(word, length);
}

// Opens a conditional with truth t; 1 when the input ended while passing
// over a conditional nested in skipped text, else 0.
static std::uint16_t enter_conditional(std::uint16_t t) {
  const CondState opened = static_cast<CondState>(COND_SEEK + t);
  if (cond_state == COND_NONE || (cond_state & 1) != 0) {
    if (cond_state != COND_NONE && cond_depth == COND_STACK_SIZE)
      report(SEV_FATAL, "Conditional nested too deeply");
    cond_stack[cond_depth++] = cond_state;
    cond_state = opened;
    return 0;
  }
  // Inside skipped text: pass over the whole conditional, nested ones too,
  // without executing anything in it.
  for (unsigned count = 1; count > 0;) {
    if (next_source_line() != 0) {
      report(SEV_ERROR, "Unexpected EOF in conditional");
      return 1;
    }
    const Directive* d = passed_over_directive();
    if (cpp_checks())
      warn_directive_line(raw_line, d ? d->word : nullptr, LINE_PASSED_OVER);
    if (d != nullptr && d->opens) ++count;
    if (d != nullptr && d->handler == do_endif) --count;
  }
  return 0;
}

// A directive's operand, macro-expanded into a work buffer of its own; a cut
// expansion is used as far as it got.
template <std::size_t SIZE>
struct ExpandedOperand {
  ExpandedOperand(const char* argument, std::uint16_t in_condition) {
    expand_line(text, SIZE - 1, argument, in_condition);
  }
  char text[SIZE];
};

// cpp reads no condition in a skipped section, nor that of an #elif after
// a taken branch: for --warn=cpp, rix's reading of them does not matter.
static bool condition_matters(bool elif) {
  return elif ? cond_state == COND_SEEK : section_active();
}

static std::uint16_t condition_value(const char* argument, bool elif) {
  const CppChecksMuted mute(!condition_matters(elif));
  ExpandedOperand<OPERAND_SIZE> operand(argument, 1);
  return evaluate_condition(operand.text) != 0 ? 1 : 0;
}

// Handlers get the text after the directive word and its blanks, and return
// 1 when the input ended inside the directive, else 0.
static std::uint16_t do_if(const char* argument) {
  return enter_conditional(condition_value(argument, false));
}

// Whether the first word of argument names a macro, for #ifdef and #ifndef.
static bool names_macro(const char* argument) {
  const CppChecksMuted mute(!condition_matters(false));
  return is_defined(argument) != nullptr;
}

static std::uint16_t do_ifdef(const char* argument) {
  return enter_conditional(names_macro(argument) ? 1 : 0);
}

static std::uint16_t do_ifndef(const char* argument) {
  return enter_conditional(names_macro(argument) ? 0 : 1);
}

static std::uint16_t do_elif(const char* argument) {
  std::uint16_t t = condition_value(argument, true);
  if (cond_state == COND_SEEK)
    cond_state = static_cast<CondState>(COND_SEEK + t);
  else if (cond_state == COND_ON)
    cond_state = COND_DONE;
  else if (cond_state != COND_DONE)
    report(SEV_ERROR, "Misplaced elif directive");
  return 0;
}

static std::uint16_t do_else(const char*) {
  if (cond_state == COND_SEEK)
    cond_state = COND_ELSE_ON;
  else if (cond_state == COND_ON || cond_state == COND_DONE)
    cond_state = COND_ELSE_OFF;
  else
    report(SEV_ERROR, "Misplaced else directive");
  return 0;
}

static std::uint16_t do_endif(const char*) {
  if (cond_state == COND_NONE) {
    report(SEV_ERROR, "Misplaced endif directive");
    return 0;
  }
  cond_state = cond_stack[--cond_depth];
  return 0;
}

static std::uint16_t do_define(const char* argument) {
  define_macro(argument);
  return 0;
}

static std::uint16_t do_undef(const char* argument) {
  undefine_macro(argument);
  return 0;
}

static std::uint16_t do_include(const char* argument) {
  if (*argument == '"' || *argument == '<') {
    open_include(argument);
    return 0;
  }
  // A bare operand may be a macro that gives the quoted name.
  ExpandedOperand<INCLUDE_OPERAND_SIZE> operand(argument, 0);
  open_include(operand.text);
  return 0;
}

static std::uint16_t do_pragma(const char* argument) {
  ExpandedOperand<OPERAND_SIZE> operand(argument, 0);
  if (cpp_checks()) warn_pragma(operand.text);
  pragma_local(operand.text);
  return 0;
}

static std::uint16_t do_error(const char* argument) {
  ExpandedOperand<OPERAND_SIZE> operand(argument, 0);
  const char* text = operand.text;
  skip_blanks(text);
  if (*text == 0)
    report(SEV_ERROR, "User error");
  else
    report(SEV_ERROR, "%s", text);
  return 0;
}

static std::uint16_t do_line(const char* argument) {
  ExpandedOperand<OPERAND_SIZE> operand(argument, 0);
  const char* word;
  std::size_t length = first_word(operand.text, WORD_DELIMITERS, word);
  if (length == 0) {
    report(SEV_WARNING, "Missing line number in 'line' directive");
    return 0;
  }
  // atoi's reading: a sign, then digits up to the first other character.
  const char* p = word;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  std::uint16_t n = 0;
  // The full count takes the number as written, held between 0 and the
  // largest line the assemblers read.
  std::uint32_t full = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    n = static_cast<std::uint16_t>(n * 10 + (*p - '0'));
    const auto digit = static_cast<std::uint32_t>(*p - '0');
    full =
        full > (LINE_FULL_MAX - digit) / 10 ? LINE_FULL_MAX : full * 10 + digit;
  }
  if (negative) {
    n = static_cast<std::uint16_t>(-n);
    full = 0;
  }
  set_line(static_cast<std::uint16_t>(n - 1), full - 1);
  // strtok goes on after the delimiter that ended the number's word.
  const char* rest = word + length;
  if (*rest != 0) ++rest;
  std::size_t name_length = first_word(rest, LINE_NAME_DELIMITERS, word);
  if (name_length > 0) current_file_name.assign(word, name_length);
  return 0;
}

// Every directive, matched in this order. The conditional ones act in
// skipped text too, since they decide where skipping ends.
static const Directive directive_table[] = {
    {"if", true, true, do_if},
    {"ifdef", true, true, do_ifdef},
    {"ifndef", true, true, do_ifndef},
    {"elif", true, false, do_elif},
    {"else", true, false, do_else},
    {"endif", true, false, do_endif},
    {"define", false, false, do_define},
    {"undef", false, false, do_undef},
    {"include", false, false, do_include},
    {"pragma", false, false, do_pragma},
    {"error", false, false, do_error},
    {"line", false, false, do_line},
};

static const Directive* find_directive(const char* word, std::size_t length) {
  for (const Directive& d : directive_table)
    if (std::strlen(d.word) == length && std::memcmp(d.word, word, length) == 0)
      return &d;
  return nullptr;
}

bool keeping_lines() { return !input_ended && section_active(); }

std::uint16_t next_logical_line(char* buffer, std::uint16_t size) {
  if (input_ended) return 1;
  for (;;) {
    if (next_source_line() != 0) {
      input_ended = true;
      if (cond_state != COND_NONE)
        report(SEV_ERROR, "Unexpected EOF in conditional");
      return 1;
    }
    const char* p = raw_line;
    if (!raw_line_tabs_bare) skip_blanks(p);  // else neither empty nor '#'
    if (*p == 0) continue;
    if (*p == '#') {
      ++p;
      skip_blanks(p);
      const char* word = p;
      while (is_ident(*p)) ++p;
      // A word that runs into anything but a blank or the end (a tab's
      // mark, a parenthesis) makes no directive.
      const Directive* d = nullptr;
      if (*p == 0 || is_blank(*p))
        d = find_directive(word, static_cast<std::size_t>(p - word));
      if (d != nullptr) {
        skip_blanks(p);
        if ((d->acts_when_skipped || section_active()) && d->handler(p) != 0) {
          input_ended = true;
          return 1;
        }
        continue;
      }
    }
    if (cpp_checks())
      warn_directive_line(raw_line, nullptr,
                          section_active() ? LINE_ACTIVE : LINE_SKIPPED);
    if (!section_active()) continue;
    // A plain line's shortcut: its words and calls replaced by their bodies
    // at once.
    if (raw_line_plain && shortcuts_on) {
      PlainExpansion result;
      expand_plain_line(buffer, size, raw_line, raw_line_length, result);
      logical_line_plain = result.plain;
      logical_line_length = result.length;
      return 0;
    }
    logical_line_plain = false;
    expand_line(buffer, size, raw_line, 0);
    if (cpp_checks()) warn_text_line(buffer);
    return 0;
  }
}

void reset_directives() {
  cond_state = COND_NONE;
  cond_depth = 0;
  input_ended = false;
  logical_line_plain = false;
  logical_line_length = 0;
}
