// expr/expr.h: the value of an #if or #elif expression, already expanded.
// 16-bit unsigned arithmetic; syntax errors are reported and evaluation
// always goes on to a value.
#ifndef RIX_EXPR_EXPR_H
#define RIX_EXPR_EXPR_H

#include <cstdint>

// The 16-bit value of text; nonzero counts as true.
std::uint16_t evaluate_condition(const char* text);

#endif  // RIX_EXPR_EXPR_H
