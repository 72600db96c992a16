// macros/symbols.cpp: stub.
#include "macros/symbols.h"
#include <cstdint>
SymbolNode* const NOT_LINKED = reinterpret_cast<SymbolNode*>(~std::uintptr_t{0});
SymbolTree symbol_table;
SymbolNode** SymbolTree::find_slot(const char*) { return &root; }
void SymbolTree::clear() {}
void SymbolTree::clear_link(SymbolNode**) {}
SymbolNode::SymbolNode(SymbolTree* t, char* n) : tree(t), left(nullptr), right(nullptr), name(n) {}
std::int16_t SymbolNode::compare_name(const char*) const { return 0; }
SymbolNode::~SymbolNode() {}
void SymbolNode::link_node(bool) {}
void SymbolNode::unlink_node() {}
