// macros/symbols.cpp: the symbol tree. The tree is never rebalanced; an
// index from each linked name to the link holding it makes every lookup cost
// the same whatever the order of definitions, while the tree keeps exactly
// the shape that its insertions and removals give it. Expansion looks up
// every word of every line, so recent answers are remembered until a tree
// changes.
#include "macros/symbols.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

#include "driver/diag.h"

SymbolNode* const NOT_LINKED =
    reinterpret_cast<SymbolNode*>(~std::uintptr_t{0});

SymbolTree symbol_table;  // every macro of the run

using SymbolIndex = std::map<std::string_view, SymbolNode**>;

namespace {
// One remembered answer of find_slot, for a key of at most 32 bytes held
// as key_words gives them. Valid while no tree has changed since it was
// stored.
struct RememberedSlot {
  std::uint64_t key[4];
  const SymbolTree* tree;
  std::uint64_t generation;
  std::size_t length;
  SymbolNode** slot;
};
}  // namespace

constexpr std::size_t REMEMBERED_SLOTS = 4096;  // a power of two
static RememberedSlot remembered[REMEMBERED_SLOTS];
// Counts changes of links in any tree; 0 is never current.
static std::uint64_t tree_generation = 1;

static void tree_changed() { ++tree_generation; }

// Records that node, which is linked, is now held by link.
static void set_holder(SymbolIndex& index, SymbolNode* node,
                       SymbolNode** link) {
  if (node != nullptr) index.find(node->name)->second = link;
}

// The link that the walk down the tree for wanted ends at.
static SymbolNode** search_index(SymbolIndex& index, SymbolNode*& root,
                                 std::string_view wanted) {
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

static inline std::uint64_t load_8(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

static inline std::uint32_t load_4(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Four words that, with the length, tell keys of at most 32 bytes apart:
// overlapping loads that cover every byte and read none past the key.
static inline void key_words(const char* key, std::size_t length,
                             std::uint64_t words[4]) {
  words[2] = words[3] = 0;
  if (length >= 16) {
    words[0] = load_8(key);
    words[1] = load_8(key + 8);
    words[2] = load_8(key + length - 16);
    words[3] = load_8(key + length - 8);
  } else if (length >= 8) {
    words[0] = load_8(key);
    words[1] = load_8(key + length - 8);
  } else if (length >= 4) {
    words[0] = load_4(key);
    words[1] = load_4(key + length - 4);
  } else {
    const unsigned char* k = reinterpret_cast<const unsigned char*>(key);
    words[0] = length == 0 ? 0
                           : k[0] | k[length / 2] << 8 | k[length - 1] << 16;
    words[1] = 0;
  }
}

SymbolNode** SymbolTree::find_slot(const char* key, std::size_t length) {
  if (length > 32)
    return search_index(index, root, std::string_view(key, length));
  std::uint64_t words[4];
  key_words(key, length, words);
  std::uint64_t hash = (words[0] * 0x9E3779B97F4A7C15u) ^
                       (words[1] * 0xC2B2AE3D27D4EB4Fu) ^
                       (words[2] * 0x165667B19E3779F9u) ^
                       (words[3] * 0x27D4EB2F165667C5u) ^ length;
  hash ^= hash >> 32;
  hash ^= hash >> 16;
  RememberedSlot& entry = remembered[hash & (REMEMBERED_SLOTS - 1)];
  if (entry.generation == tree_generation && entry.tree == this &&
      entry.length == length && entry.key[0] == words[0] &&
      entry.key[1] == words[1] && entry.key[2] == words[2] &&
      entry.key[3] == words[3])
    return entry.slot;
  SymbolNode** slot = search_index(index, root, std::string_view(key, length));
  std::memcpy(entry.key, words, sizeof words);
  entry.tree = this;
  entry.generation = tree_generation;
  entry.length = length;
  entry.slot = slot;
  return slot;
}

SymbolNode** SymbolTree::find_slot(const char* key) {
  return find_slot(key, std::strlen(key));
}

void SymbolTree::clear() {
  tree_changed();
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
    tree_changed();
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
    tree_changed();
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
  tree_changed();
}

void SymbolNode::unlink_node() {
  if (left == NOT_LINKED) return;
  SymbolNode** slot = tree->find_slot(name);
  SymbolNode* node = *slot;
  if (node == nullptr) return;
  SymbolIndex& index = tree->index;
  index.erase(node->name);
  tree_changed();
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
