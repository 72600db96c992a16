// directives/directives.h: turns source lines into logical lines. Drops blank
// lines, carries out directive lines, drops skipped conditional sections and
// returns every other line macro-expanded.
#ifndef RIX_DIRECTIVES_DIRECTIVES_H
#define RIX_DIRECTIVES_DIRECTIVES_H

#include <cstdint>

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

extern CondState cond_state;                   // the innermost conditional
extern CondState cond_stack[COND_STACK_SIZE];  // the enclosing ones
extern std::uint8_t cond_depth;                // saved states in cond_stack

// 0 with the next output line in buffer (at most size bytes with the
// terminator), 1 at the end of input.
std::uint16_t next_logical_line(char* buffer, std::uint16_t size);
// The body of the macro named by the first word of text, or null.
const char* is_defined(const char* text);
// Opens a conditional with truth t; 1 when the input ended while passing
// over a conditional nested in skipped text, else 0.
std::uint16_t enter_conditional(std::uint16_t t);
// Carries out #undef: removes the macro named by the leading word, if any.
void undefine_macro(const char* text);
// Back to COND_NONE with an empty stack.
void reset_directives();

#endif  // RIX_DIRECTIVES_DIRECTIVES_H
