// expr/expr.cpp: stub.
#include "expr/expr.h"
std::uint16_t evaluate_condition(const char*) { return 0; }
