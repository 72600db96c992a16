// directives/directives.cpp: directive lines and conditional sections. A
// conditional opened inside skipped text is passed over whole and never
// reaches cond_stack, so only conditionals in active text count toward its
// 32 entries.
#include "directives/directives.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/chars.h"
#include "driver/diag.h"
#include "driver/labels.h"
#include "expr/expr.h"
#include "input/includes.h"
#include "input/reader.h"
#include "macros/define.h"
#include "macros/expand.h"
#include "macros/symbols.h"

CondState cond_state = COND_NONE;       // the innermost conditional
CondState cond_stack[COND_STACK_SIZE];  // the enclosing ones
std::uint8_t cond_depth = 0;            // entries of cond_stack in use
// Set once the end of input has been met and reported: later calls (a
// conversion block that ran to the end, then the main loop) meet it again
// without reading or reporting anything.
static bool input_ended = false;

constexpr std::uint16_t OPERAND_SIZE = 1024;
constexpr std::size_t DEFINED_KEY_SIZE = 32;

static bool section_active() { return (cond_state & 3) != 0; }

// The words of a directive line, matched in this order.
enum DirectiveWord {
  WORD_IF,
  WORD_IFDEF,
  WORD_IFNDEF,
  WORD_ELIF,
  WORD_ELSE,
  WORD_ENDIF,
  WORD_DEFINE,
  WORD_UNDEF,
  WORD_INCLUDE,
  WORD_PRAGMA,
  WORD_ERROR,
  WORD_LINE,
  WORD_NONE,
};

static DirectiveWord match_word(const char* word, std::size_t length) {
  static const char* const words[] = {
      "if",     "ifdef", "ifndef",  "elif",   "else",  "endif",
      "define", "undef", "include", "pragma", "error", "line",
  };
  for (int i = 0; i < WORD_NONE; ++i)
    if (std::strlen(words[i]) == length &&
        std::memcmp(words[i], word, length) == 0)
      return static_cast<DirectiveWord>(i);
  return WORD_NONE;
}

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
  // Only the first 32 bytes take part; a longer word is looked up by its
  // first 32 characters, as a macro call's key is.
  char work[DEFINED_KEY_SIZE + 1];
  std::strncpy(work, text, DEFINED_KEY_SIZE);
  work[DEFINED_KEY_SIZE] = 0;
  const char* word;
  std::size_t length = first_word(work, " \t\x1F", word);
  if (length == 0) return nullptr;
  SymbolNode* node = symbol_table.find_node(word, length);
  return node ? static_cast<Macro*>(node)->body : nullptr;
}

void undefine_macro(const char* text) {
  std::size_t length = 0;
  while (is_ident(text[length])) ++length;
  const std::string name(text, length);
  if (SymbolNode* node = *symbol_table.find_slot(name.c_str())) delete node;
}

std::uint16_t enter_conditional(std::uint16_t t) {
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
    const char* p = raw_line;
    skip_blanks(p);
    if (*p != '#') continue;
    ++p;
    skip_blanks(p);
    const char* word;
    std::size_t length = first_word(p, " \t\x1F", word);
    DirectiveWord w = match_word(word, length);
    if (w == WORD_IF || w == WORD_IFDEF || w == WORD_IFNDEF) ++count;
    if (w == WORD_ENDIF) --count;
  }
  return 0;
}

static std::uint16_t evaluate_operand(const char* argument) {
  char work[OPERAND_SIZE];
  expand_line(work, OPERAND_SIZE - 1, argument, 1);
  return evaluate_condition(work) != 0 ? 1 : 0;
}

static void do_elif(const char* argument) {
  std::uint16_t t = evaluate_operand(argument);
  if (cond_state == COND_SEEK)
    cond_state = static_cast<CondState>(COND_SEEK + t);
  else if (cond_state == COND_ON)
    cond_state = COND_DONE;
  else if (cond_state != COND_DONE)
    report(SEV_ERROR, "Misplaced elif directive");
}

static void do_else() {
  if (cond_state == COND_SEEK)
    cond_state = COND_ELSE_ON;
  else if (cond_state == COND_ON || cond_state == COND_DONE)
    cond_state = COND_ELSE_OFF;
  else
    report(SEV_ERROR, "Misplaced else directive");
}

static void do_endif() {
  if (cond_state == COND_NONE) {
    report(SEV_ERROR, "Misplaced endif directive");
    return;
  }
  cond_state = cond_stack[--cond_depth];
}

static void do_error(const char* argument) {
  char work[OPERAND_SIZE];
  expand_line(work, OPERAND_SIZE - 1, argument, 0);
  const char* text = work;
  skip_blanks(text);
  if (*text == 0)
    report(SEV_ERROR, "User error");
  else
    report(SEV_ERROR, "%s", text);
}

static void do_line(const char* argument) {
  char work[OPERAND_SIZE];
  expand_line(work, OPERAND_SIZE - 1, argument, 0);
  const char* word;
  std::size_t length = first_word(work, " \t\x1F", word);
  if (length == 0) {
    report(SEV_WARNING, "Missing line number in 'line' directive");
    return;
  }
  // atoi's reading: a sign, then digits up to the first other character.
  const char* p = word;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  std::uint16_t n = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
    n = static_cast<std::uint16_t>(n * 10 + (*p - '0'));
  if (negative) n = static_cast<std::uint16_t>(-n);
  current_line = static_cast<std::uint16_t>(n - 1);
  // strtok goes on after the delimiter that ended the number's word.
  const char* rest = word + length;
  if (*rest != 0) ++rest;
  std::size_t name_length = first_word(rest, "\"' \t\x1F<>", word);
  if (name_length > 0) current_file_name.assign(word, name_length);
}

static void do_pragma(const char* argument) {
  char work[OPERAND_SIZE];
  expand_line(work, OPERAND_SIZE - 1, argument, 0);
  pragma_local(work);
}

// Carries out one directive. Returns 1 when the input ended inside it.
static std::uint16_t run_directive(DirectiveWord word, const char* argument) {
  switch (word) {
    case WORD_IF:
      return enter_conditional(evaluate_operand(argument));
    case WORD_IFDEF:
      return enter_conditional(is_defined(argument) != nullptr ? 1 : 0);
    case WORD_IFNDEF:
      return enter_conditional(is_defined(argument) == nullptr ? 1 : 0);
    case WORD_ELIF:
      do_elif(argument);
      return 0;
    case WORD_ELSE:
      do_else();
      return 0;
    case WORD_ENDIF:
      do_endif();
      return 0;
    default:
      break;
  }
  if (!section_active()) return 0;
  switch (word) {
    case WORD_DEFINE:
      define_macro(argument);
      break;
    case WORD_UNDEF:
      undefine_macro(argument);
      break;
    case WORD_INCLUDE:
      open_include(argument);
      break;
    case WORD_PRAGMA:
      do_pragma(argument);
      break;
    case WORD_ERROR:
      do_error(argument);
      break;
    case WORD_LINE:
      do_line(argument);
      break;
    default:
      break;
  }
  return 0;
}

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
    skip_blanks(p);
    if (*p == 0) continue;
    if (*p == '#') {
      ++p;
      skip_blanks(p);
      const char* word = p;
      while (is_ident(*p)) ++p;
      // A word that runs into anything but a blank or the end (a tab's
      // mark, a parenthesis) makes no directive.
      DirectiveWord w = WORD_NONE;
      if (*p == 0 || is_blank(*p))
        w = match_word(word, static_cast<std::size_t>(p - word));
      if (w != WORD_NONE) {
        skip_blanks(p);
        if (run_directive(w, p) != 0) {
          input_ended = true;
          return 1;
        }
        continue;
      }
    }
    if (!section_active()) continue;
    expand_line(buffer, size, raw_line, 0);
    return 0;
  }
}

void reset_directives() {
  cond_state = COND_NONE;
  cond_depth = 0;
  input_ended = false;
}
