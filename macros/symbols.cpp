// macros/symbols.cpp: the symbol tree. The tree is never rebalanced; an
// index from each linked name to the link holding it makes every lookup cost
// the same whatever the order of definitions, while the tree keeps exactly
// the shape that its insertions and removals give it.
#include "macros/symbols.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <new>
#include <vector>

#include "driver/diag.h"

SymbolNode* const NOT_LINKED =
    reinterpret_cast<SymbolNode*>(~std::uintptr_t{0});

SymbolTree symbol_table;  // every macro of the run

using SymbolIndex = std::map<std::string_view, SymbolNode**>;

// Records that node, which is linked, is now held by link.
static void set_holder(SymbolIndex& index, SymbolNode* node,
                       SymbolNode** link) {
  if (node != nullptr) index.find(node->name)->second = link;
}

SymbolNode** SymbolTree::find_slot(const char* key) {
  const std::string_view wanted(key);
  auto next = index.lower_bound(wanted);
  if (next != index.end() && next->first == wanted) return next->second;
  // A search for an absent key ends below its neighbours in name order: at
  // the right link of the predecessor when that is empty (the successor is
  // then above it), else at the left link of the successor.
  if (next != index.begin()) {
    SymbolNode* before = *std::prev(next)->second;
    if (before->right == nullptr) return &before->right;
  }
  if (next != index.end()) return &(*next->second)->left;
  return &root;
}

void SymbolTree::clear() {
  index.clear();
  if (root != nullptr) clear_link(&root);
}

// Post-order without recursion: a tree built from sorted names is one long
// chain, far deeper than the machine stack allows.
void SymbolTree::clear_link(SymbolNode** link) {
  std::vector<SymbolNode**> pending{link};
  while (!pending.empty()) {
    SymbolNode** top = pending.back();
    SymbolNode* node = *top;
    if (node->left != NOT_LINKED) {
      if (node->left != nullptr) {
        pending.push_back(&node->left);
        continue;
      }
      if (node->right != nullptr) {
        pending.push_back(&node->right);
        continue;
      }
    }
    node->left = NOT_LINKED;
    node->right = NOT_LINKED;
    delete node;
    *top = nullptr;
    pending.pop_back();
  }
}

SymbolNode::SymbolNode(SymbolTree* t, char* n)
    : tree(t), left(nullptr), right(nullptr), name(n) {
  link_node(false);
}

std::int16_t SymbolNode::compare_name(const char* key) const {
  const unsigned char* k = reinterpret_cast<const unsigned char*>(key);
  const unsigned char* n = reinterpret_cast<const unsigned char*>(name);
  for (;; ++k, ++n) {
    if (*k != *n) return *k < *n ? -1 : 1;
    if (*n == 0) return 0;
  }
}

SymbolNode::~SymbolNode() {
  unlink_node();
  std::free(name);
}

void SymbolNode::link_node(bool replace) {
  SymbolNode** slot = tree->find_slot(name);
  SymbolNode* old = *slot;
  if (old == this) return;
  if (old == nullptr) {
    try {
      tree->index.emplace(name, slot);
    } catch (const std::bad_alloc&) {
      left = NOT_LINKED;
      right = NOT_LINKED;
      report(SEV_FATAL, "Out of memory");
    }
    left = nullptr;
    right = nullptr;
    *slot = this;
    return;
  }
  if (!replace) {
    left = NOT_LINKED;
    right = NOT_LINKED;
    return;
  }
  left = old->left;
  right = old->right;
  // The index entry's key views old's name, which goes with old.
  auto entry = tree->index.extract(old->name);
  entry.key() = name;
  tree->index.insert(std::move(entry));
  set_holder(tree->index, left, &left);
  set_holder(tree->index, right, &right);
  old->left = NOT_LINKED;
  old->right = NOT_LINKED;
  delete old;
  *slot = this;
}

void SymbolNode::unlink_node() {
  if (left == NOT_LINKED) return;
  SymbolNode** slot = tree->find_slot(name);
  SymbolNode* node = *slot;
  if (node == nullptr) return;
  SymbolIndex& index = tree->index;
  index.erase(node->name);
  SymbolNode* l = node->left;
  SymbolNode* r = node->right;
  node->left = NOT_LINKED;
  node->right = NOT_LINKED;
  if (l == nullptr || r == nullptr) {
    *slot = l != nullptr ? l : r;
    set_holder(index, *slot, slot);
    return;
  }
  // Down the right spine of l and the left spine of r in step, l's side
  // first; the spine that ends first decides which subtree moves up.
  SymbolNode* p = l;
  SymbolNode* q = r;
  for (;;) {
    if (p->right == nullptr) {
      *slot = l;
      p->right = r;
      set_holder(index, l, slot);
      set_holder(index, r, &p->right);
      return;
    }
    p = p->right;
    if (q->left == nullptr) {
      *slot = r;
      q->left = l;
      set_holder(index, r, slot);
      set_holder(index, l, &q->left);
      return;
    }
    q = q->left;
  }
}
