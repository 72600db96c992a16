// expr/expr.cpp: evaluates #if and #elif expressions by recursive descent with
// precedence climbing, straight on the text, with one character of lookahead
// (operator_char) that every operand leaves behind. Errors are reported and
// the evaluation always goes on; report_errors silences the dead right side
// of a decided && or ||, but both sides are always evaluated.
#include "expr/expr.h"

#include <cstdint>
#include <cstring>

#include "base/chars.h"
#include "base/diag.h"
#include "directives/directives.h"

// Operator codes: a one-character operator is its character, a two-character
// one its first character times 256 plus its second.
constexpr std::uint16_t two_char(char first, char second) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(first) * 256 +
                                    static_cast<unsigned char>(second));
}
enum : std::uint16_t {
  OP_NONE = 0,  // no operator: the expression ends
  OP_LOGICAL_AND = two_char('&', '&'),
  OP_LOGICAL_OR = two_char('|', '|'),
  OP_SHIFT_LEFT = two_char('<', '<'),
  OP_SHIFT_RIGHT = two_char('>', '>'),
  OP_EQUAL = two_char('=', '='),
  OP_NOT_EQUAL = two_char('!', '='),  // 0x213D
  OP_LESS_EQUAL = two_char('<', '='),
  OP_GREATER_EQUAL = two_char('>', '='),
};

constexpr std::size_t EXPR_WORD_SIZE = 80;  // 79 characters and the end
// A 32-bit long's LONG_MAX, where the number conversion saturates.
constexpr std::uint32_t EXPR_LONG_MAX = 0x7FFFFFFF;

// The count of characters of a character constant and the first two of them.
struct CharConstant {
  std::uint16_t count;
  unsigned char first[2];
};

static const char* expr_cursor;          // next character of the text
static char operator_char;               // what follows the last operand:
                                         // an operator character (taken),
                                         // ' ' before a word or after a
                                         // final word, 0 at a missing word
static char expr_word[EXPR_WORD_SIZE];   // the last word read
static std::uint16_t current_value;      // operand or partial result
static std::uint16_t pending_operator;   // code after the last operand
static CharConstant char_constant_text;  // the last character constant

static std::uint16_t parse_expression(std::uint16_t report_errors);

// Reads a word (a run of identifier bytes, perhaps empty) and the character
// after it into operator_char.
static char read_word() {
  skip_blanks(expr_cursor);
  if (*expr_cursor == '\0') {
    expr_word[0] = '\0';
    operator_char = 0;
    return operator_char;
  }
  std::size_t length = 0;
  for (; is_ident(*expr_cursor); ++expr_cursor) {
    // The rest of an overlong word is skipped, not read as a second word.
    if (length < EXPR_WORD_SIZE - 1) expr_word[length++] = *expr_cursor;
  }
  expr_word[length] = '\0';
  skip_blanks(expr_cursor);
  if (*expr_cursor == '\0' || is_ident(*expr_cursor)) {
    operator_char = ' ';
  } else {
    operator_char = *expr_cursor++;
  }
  return operator_char;
}

// "*/%+-^)" never start a two-character operator: "+=" is + and an operand
// that begins with =, and = or ! alone are no operators.
static std::uint16_t read_operator(std::uint16_t report_errors) {
  const unsigned char single = static_cast<unsigned char>(operator_char);
  if (operator_char == ' ' || operator_char == '\0') return OP_NONE;
  if (std::strchr("*/%+-^)", operator_char) != nullptr) return single;
  const std::uint16_t pair = two_char(operator_char, *expr_cursor);
  switch (pair) {
    case OP_LOGICAL_AND:
    case OP_SHIFT_LEFT:
    case OP_NOT_EQUAL:
    case OP_LESS_EQUAL:
    case OP_EQUAL:
    case OP_GREATER_EQUAL:
    case OP_SHIFT_RIGHT:
    case OP_LOGICAL_OR:
      ++expr_cursor;
      return pair;
    default:
      break;
  }
  if (std::strchr("<>|&", operator_char) != nullptr) return single;
  if (report_errors) report(SEV_ERROR, "Unknown op-code '%c'", operator_char);
  return OP_NONE;
}

// 0 for ')' and none, so that they end every operator_step.
static std::uint16_t precedence(std::uint16_t code) {
  switch (code) {
    case '*':
    case '/':
    case '%':
      return 10;
    case '+':
    case '-':
      return 9;
    case OP_SHIFT_LEFT:
    case OP_SHIFT_RIGHT:
      return 8;
    case '<':
    case '>':
    case OP_LESS_EQUAL:
    case OP_GREATER_EQUAL:
      return 7;
    case OP_EQUAL:
    case OP_NOT_EQUAL:
      return 6;
    case '&':
      return 5;
    case '^':
      return 4;
    case '|':
      return 3;
    case OP_LOGICAL_AND:
      return 2;
    case OP_LOGICAL_OR:
      return 1;
    default:
      return 0;
  }
}

static void expect_one_of(const char* set) {
  // strchr would find the terminator of set for a 0.
  if (operator_char == '\0' || std::strchr(set, operator_char) == nullptr)
    report(SEV_ERROR, "One of '%s' expected", set);
}

static void expect_char(char c) {
  if (operator_char != c) report(SEV_ERROR, "'%c' expected", c);
}

// After a ')' or a character constant an operator must follow; a word there
// is skipped with a report, so "(1) 2" is 1.
static void skip_stray_word(std::uint16_t report_errors) {
  read_word();
  if (expr_word[0] != '\0' && report_errors)
    report(SEV_ERROR, "Operation before '%s' omited", expr_word);
}

// The value 0..15 of a digit in any base up to 16, or 16 for no digit.
static unsigned digit_value(char c) {
  const std::uint8_t cls = char_class[static_cast<unsigned char>(c)];
  if (cls & CC_DIGIT) return static_cast<unsigned>(c - '0');
  if (cls & CC_HEX) return static_cast<unsigned>(fold_case(c) - 'A' + 10);
  return 16;
}

// Reads the number at text as C90's strtol with base 0 does where long has
// 32 bits, so that no value depends on the host's long or C library:
// 0x or 0X before a hex digit is hexadecimal, else a leading 0 is octal, else
// decimal; there is no 0b (a newer C library's strtol would take "0b1" as 1).
// "0x" without a hex digit after it is the number 0 followed by "x".
// Overflow saturates at 0x7FFFFFFF, as strtol gives LONG_MAX, so 4294967296
// is 0xFFFF in 16 bits, not the 0 a 32-bit wrap would give; every digit is
// still consumed. The text begins with a digit: no blank, no sign.
static std::uint32_t convert_number(const char* text, const char** end) {
  unsigned base = 10;
  if (text[0] == '0') {
    base = 8;
    if ((text[1] == 'x' || text[1] == 'X') && digit_value(text[2]) < 16) {
      base = 16;
      text += 2;
    }
  }
  std::uint32_t value = 0;
  for (; digit_value(*text) < base; ++text) {
    const unsigned digit = digit_value(*text);
    value = value > (EXPR_LONG_MAX - digit) / base ? EXPR_LONG_MAX
                                                   : value * base + digit;
  }
  *end = text;
  return value;
}

// expr_word holds a word that begins with a digit.
static std::uint16_t parse_number(std::uint16_t report_errors) {
  const char* end = nullptr;
  const std::uint32_t value = convert_number(expr_word, &end);
  if (*end != '\0' && report_errors) {
    report(SEV_ERROR, "Extra symbols in number representation (%s) detected",
           expr_word);
  }
  return static_cast<std::uint16_t>(value);  // the low 16 bits
}

// "defined NAME" or "defined(NAME)"; t is what followed the word "defined".
static std::uint16_t parse_defined(char t, std::uint16_t report_errors) {
  if (report_errors) expect_one_of(" (");
  read_word();
  const std::uint16_t value = is_defined(expr_word) != nullptr ? 1 : 0;
  if (t == '(') {
    if (report_errors) expect_char(')');
    if (operator_char == ')') skip_stray_word(report_errors);
  }
  return value;
}

// A word nobody replaced (neither a number nor "defined") is 0.
static std::uint16_t parse_word(std::uint16_t report_errors) {
  const char t = read_word();
  if (std::strcmp(expr_word, "defined") == 0)
    return parse_defined(t, report_errors);
  if (is_digit(expr_word[0])) return parse_number(report_errors);
  return 0;
}

static bool unescape(char letter, char* c) {
  switch (letter) {
    case '\\':
      *c = '\\';
      return true;
    case 'f':
      *c = '\f';
      return true;
    case 'n':
      *c = '\n';
      return true;
    case 'r':
      *c = '\r';
      return true;
    case 't':
      *c = '\t';
      return true;
    case 'v':
      *c = '\v';
      return true;
    default:
      return false;
  }
}

// There is no escape for the quote: in '\'' the backslash takes the middle
// quote as a bad escape and the constant is empty. Bad escapes are reported
// even where report_errors is off.
static void read_char_constant() {
  const char quote = *expr_cursor++;
  char_constant_text = CharConstant{};
  while (*expr_cursor != quote && *expr_cursor != '\0') {
    char c = *expr_cursor++;
    if (c == '\\') {
      const char letter = *expr_cursor;
      if (letter == '\0') break;
      ++expr_cursor;
      if (!unescape(letter, &c)) {
        report(SEV_ERROR, "Unknown '\\%c' sequence", letter);
        continue;
      }
    }
    CharConstant& k = char_constant_text;
    if (k.count < 2) k.first[k.count] = static_cast<unsigned char>(c);
    if (k.count < UINT16_MAX) ++k.count;  // only "more than two" matters
  }
  if (*expr_cursor == quote) ++expr_cursor;
}

// The sum of the codes, not a shifted combination: 'ab' is 0x61 + 0x62.
static std::uint16_t parse_char_constant(std::uint16_t report_errors) {
  read_char_constant();
  skip_stray_word(report_errors);
  const CharConstant& k = char_constant_text;
  if (k.count > 2 && report_errors)
    report(SEV_ERROR, "Character constant too long");
  if (k.count == 0 && report_errors)
    report(SEV_ERROR, "Character constant omited");
  std::uint16_t value = 0;
  for (std::uint16_t i = 0; i < k.count && i < 2; ++i)
    value = static_cast<std::uint16_t>(value + k.first[i]);
  return value;
}

static std::uint16_t parse_parenthesis(std::uint16_t report_errors) {
  const std::uint16_t value = parse_expression(report_errors);
  if (report_errors) expect_char(')');
  if (operator_char == ')') skip_stray_word(report_errors);
  return value;
}

// Every call consumes at least one character before it recurses, so the
// depth is bounded by the length of the (expanded, at most 1023 bytes) text.
// Unary operators read their operand with reporting on, whatever
// report_errors says.
static std::uint16_t parse_operand(std::uint16_t report_errors) {
  skip_blanks(expr_cursor);
  const char c = *expr_cursor;
  if (c == '\0') {
    if (report_errors) report(SEV_ERROR, "Operand expected");
    operator_char = 0;  // ends every expression being read
    return 0;
  }
  if (c == '\'') return parse_char_constant(report_errors);
  if (is_ident(c)) return parse_word(report_errors);
  ++expr_cursor;
  switch (c) {
    case '!':
      return parse_operand(1) == 0 ? 1 : 0;
    case '-':
      return static_cast<std::uint16_t>(-parse_operand(1));
    case '~':
      return static_cast<std::uint16_t>(~parse_operand(1));
    case '+':
      return parse_operand(1);
    case '(':
      return parse_parenthesis(report_errors);
    default:
      if (report_errors) report(SEV_ERROR, "Unknown unary operation %c", c);
      return parse_operand(1);
  }
}

// The count is the low five bits; 16..31 shift every bit out.
static std::uint16_t shift_left(std::uint16_t left, std::uint16_t right) {
  const unsigned count = right & 31u;
  if (count >= 16) return 0;
  return static_cast<std::uint16_t>(std::uint32_t{left} << count);
}

static std::uint16_t shift_right(std::uint16_t left, std::uint16_t right) {
  const unsigned count = right & 31u;
  if (count >= 16) return 0;
  return static_cast<std::uint16_t>(left >> count);
}

// A zero divisor gives 0 with a report instead of a crash.
static std::uint16_t divide(std::uint16_t op, std::uint16_t left,
                            std::uint16_t right, std::uint16_t report_errors) {
  if (right == 0) {
    if (report_errors) report(SEV_ERROR, "Division by zero");
    return 0;
  }
  return static_cast<std::uint16_t>(op == '/' ? left / right : left % right);
}

// All in 16-bit unsigned arithmetic; the product is taken in 32 bits, where
// 65535 * 65535 cannot overflow.
static std::uint16_t apply_operator(std::uint16_t op, std::uint16_t left,
                                    std::uint16_t right,
                                    std::uint16_t report_errors) {
  switch (op) {
    case '*':
      return static_cast<std::uint16_t>(std::uint32_t{left} * right);
    case '/':
    case '%':
      return divide(op, left, right, report_errors);
    case '+':
      return static_cast<std::uint16_t>(left + right);
    case '-':
      return static_cast<std::uint16_t>(left - right);
    case OP_SHIFT_LEFT:
      return shift_left(left, right);
    case OP_SHIFT_RIGHT:
      return shift_right(left, right);
    case '<':
      return left < right;
    case '>':
      return left > right;
    case OP_LESS_EQUAL:
      return left <= right;
    case OP_GREATER_EQUAL:
      return left >= right;
    case OP_EQUAL:
      return left == right;
    case OP_NOT_EQUAL:
      return left != right;
    case '&':
      return static_cast<std::uint16_t>(left & right);
    case '^':
      return static_cast<std::uint16_t>(left ^ right);
    case '|':
      return static_cast<std::uint16_t>(left | right);
    case OP_LOGICAL_AND:
      return left != 0 && right != 0;
    case OP_LOGICAL_OR:
      return left != 0 || right != 0;
    default:
      return left;
  }
}

// Applies pending_operator to current_value and the operand on its right,
// after the right operand has absorbed every operator that binds tighter.
// The comparison is strict, so equal precedence groups from the left.
// A decided && or || silences only that continuation: in "0 && $2" the
// first right operand is read with the step's own flag and $ is reported,
// in "0 && 1 + $2" it is not.
static std::uint16_t operator_step(std::uint16_t report_errors) {
  const std::uint16_t left = current_value;
  const std::uint16_t op = pending_operator;
  current_value = parse_operand(report_errors);
  pending_operator = read_operator(report_errors);
  if ((op == OP_LOGICAL_AND && left == 0) || (op == OP_LOGICAL_OR && left != 0))
    report_errors = 0;
  while (precedence(pending_operator) > precedence(op))
    current_value = operator_step(report_errors);
  return apply_operator(op, left, current_value, report_errors);
}

// Ends at none or at ')', leaving it in pending_operator.
static std::uint16_t parse_expression(std::uint16_t report_errors) {
  current_value = parse_operand(report_errors);
  pending_operator = read_operator(report_errors);
  while (pending_operator != OP_NONE && pending_operator != ')')
    current_value = operator_step(report_errors);
  return current_value;
}

// A second word after a complete expression ends it silently ("1 2" is 1);
// only a ')' that closes nothing is reported.
std::uint16_t evaluate_condition(const char* text) {
  expr_cursor = text;
  parse_expression(1);
  if (pending_operator != OP_NONE)
    report(SEV_ERROR, "Extra symbols after expression encounted");
  return current_value;
}
