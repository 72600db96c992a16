// macros/define.cpp: stub.
#include "macros/define.h"
Macro::Macro(char* n, std::int16_t count) : SymbolNode(&symbol_table, n), parameter_count(count), argument_slots(nullptr) {}
Macro::~Macro() {}
void define_macro(const char*) {}
void define_from_option(const char*) {}
void enter_macro(Macro*) {}
