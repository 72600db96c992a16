// macros/symbols.cpp: the symbol tree. The tree is never rebalanced; a hash
// from each linked name to the link holding it, and an ordered set of the
// names, make every lookup cost the same whatever the order of definitions,
// while the tree keeps exactly the shape that its insertions and removals
// give it.
#include "macros/symbols.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

#include "base/diag.h"
#include "base/system.h"

SymbolNode* const NOT_LINKED =
    reinterpret_cast<SymbolNode*>(~std::uintptr_t{0});

SymbolTree symbol_table;  // every macro of the run

static inline std::uint64_t load_bytes(const char* p, std::size_t n) {
  std::uint64_t v = 0;
  std::memcpy(&v, p, n);
  return v;
}

// Two words of a seed made once per process: the bucket of a name cannot be
// foreseen, so no chosen set of names lands on one probe chain.
struct HashSeed {
  std::uint64_t first, second;
};

static std::uint64_t mix_seed(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

static HashSeed make_hash_seed() {
  std::uint64_t first, second;
  random_words(first, second);
  return {mix_seed(first), mix_seed(second ^ 0x9E3779B97F4A7C15u)};
}

static const HashSeed hash_seed = make_hash_seed();

// The 128-bit product folded to 64 bits: every input bit reaches the middle
// and top bits, which pick the bucket and the tag.
static inline std::uint64_t fold_multiply(std::uint64_t a, std::uint64_t b) {
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return static_cast<std::uint64_t>(product) ^
         static_cast<std::uint64_t>(product >> 64);
}

// Overlapping loads cover every byte of the key and read none past it; each
// 16 bytes are mixed with the seed and the state so far.
static inline __attribute__((always_inline)) std::uint64_t hash_name(
    const char* key, std::size_t length) {
  std::uint64_t state = hash_seed.first ^ (length * 0x9E3779B97F4A7C15u);
  std::uint64_t a, b;
  if (length > 16) {
    for (std::size_t i = 0; i + 16 < length; i += 16)
      state = fold_multiply(load_bytes(key + i, 8) ^ hash_seed.second,
                            load_bytes(key + i + 8, 8) ^ state);
    a = load_bytes(key + length - 16, 8);
    b = load_bytes(key + length - 8, 8);
  } else if (length >= 8) {
    a = load_bytes(key, 8);
    b = load_bytes(key + length - 8, 8);
  } else if (length >= 4) {
    a = load_bytes(key, 4);
    b = load_bytes(key + length - 4, 4);
  } else {
    const unsigned char* k = reinterpret_cast<const unsigned char*>(key);
    a = length == 0 ? 0 : k[0] | k[length / 2] << 8 | k[length - 1] << 16;
    b = 0;
  }
  return fold_multiply(a ^ hash_seed.second, b ^ state);
}

// Whether the length bytes at a and at b, 4 to 16 of them, are the same:
// two overlapping loads from each, as hash_name reads a name.
static inline bool same_short_bytes(const char* a, const char* b,
                                    std::size_t length) {
  if (length >= 8)
    return ((load_bytes(a, 8) ^ load_bytes(b, 8)) |
            (load_bytes(a + length - 8, 8) ^ load_bytes(b + length - 8, 8))) ==
           0;
  return ((load_bytes(a, 4) ^ load_bytes(b, 4)) |
          (load_bytes(a + length - 4, 4) ^ load_bytes(b + length - 4, 4))) == 0;
}

static bool same_name(const SymbolNode* node, const char* key,
                      std::size_t length) {
  return std::memcmp(node->name, key, length) == 0 && node->name[length] == 0;
}

// A free entry has tag 0; a used one the top bits of its hash, never 0, so
// that most probes are settled by the small tag array alone.
static inline std::uint8_t hash_tag(std::uint64_t hash) {
  return static_cast<std::uint8_t>((hash >> 57) | 0x80);
}

// The index of the entry that holds the key, or NO_HOLDER.
std::size_t SymbolTree::find_holder(const char* key, std::size_t length,
                                    std::uint64_t hash) const {
  const std::size_t mask = holders.size() - 1;
  const std::uint8_t tag = hash_tag(hash);
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint8_t t = tags[i];
    if (t == 0) return NO_HOLDER;
    if (t == tag && holders[i].hash == hash &&
        same_name(holders[i].node, key, length))
      return i;
  }
}

std::size_t SymbolTree::longest_probe() const {
  const std::size_t mask = holders.size() - 1;
  std::size_t longest = 0;
  for (std::size_t i = 0; i < holders.size(); ++i)
    if (tags[i] != 0) longest = std::max(longest, (i - holders[i].hash) & mask);
  return longest;
}

void SymbolTree::place_holder(const Holder& entry) {
  const std::size_t mask = holders.size() - 1;
  std::size_t i = entry.hash & mask;
  while (tags[i] != 0) i = (i + 1) & mask;
  holders[i] = entry;
  tags[i] = hash_tag(entry.hash);
}

void SymbolTree::add_holder(SymbolNode* node, SymbolNode** link) {
  if ((holder_count + 1) * 4 > holders.size()) {
    std::vector<Holder> old(holders.size() ? holders.size() * 2 : 64);
    old.swap(holders);
    tags.assign(holders.size(), 0);
    holder_mask = holders.size() - 1;
    holder_entries = holders.data();
    holder_tags = tags.data();
    for (const Holder& entry : old)
      if (entry.node != nullptr) place_holder(entry);
  }
  const std::size_t length = std::strlen(node->name);
  place_holder(Holder{node, link, hash_name(node->name, length), length});
  const std::size_t bit = name_filter_bit(node->name, length);
  const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
  if ((name_filter[bit / 64] & mask) == 0) {
    name_filter[bit / 64] |= mask;
    if (++filter_changes == 0) filter_changes = 1;
  }
  filter_bits_set = true;
  ++holder_count;
}

static std::size_t name_length(const SymbolNode* node) {
  return std::strlen(node->name);
}

void SymbolTree::set_holder(SymbolNode* node, SymbolNode** link) {
  if (node == nullptr) return;
  const std::size_t length = name_length(node);
  holders[find_holder(node->name, length, hash_name(node->name, length))].link =
      link;
}

void SymbolTree::remove_holder(SymbolNode* node) {
  const std::size_t length = name_length(node);
  std::size_t hole =
      find_holder(node->name, length, hash_name(node->name, length));
  const std::size_t mask = holders.size() - 1;
  // Backward shift: later entries of the probe run move into the hole, so
  // that no probe stops early at it.
  for (std::size_t i = (hole + 1) & mask; tags[i] != 0; i = (i + 1) & mask) {
    std::size_t home = holders[i].hash & mask;
    if (((i - home) & mask) >= ((i - hole) & mask)) {
      holders[hole] = holders[i];
      tags[hole] = tags[i];
      hole = i;
    }
  }
  holders[hole].node = nullptr;
  tags[hole] = 0;
  --holder_count;
}

// find_holder's probe written out for a name of 4 to 16 bytes, as most
// words are, with no call: the hash inline, the name compared by loads once
// the lengths are equal. Other lengths take find_holder. The name filter is
// the caller's to ask: most callers have asked it already.
SymbolNode* SymbolTree::find_node(const char* key, std::size_t length) const {
  if (holder_count == 0) return nullptr;
  if (length < 4 || length > 16) {
    const std::size_t i = find_holder(key, length, hash_name(key, length));
    return i == NO_HOLDER ? nullptr : holders[i].node;
  }
  const std::uint64_t hash = hash_name(key, length);
  const std::size_t mask = holder_mask;
  const std::uint8_t tag = hash_tag(hash);
  const Holder* const entries = holder_entries;
  const std::uint8_t* const entry_tags = holder_tags;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint8_t t = entry_tags[i];
    if (t == 0) return nullptr;
    if (t == tag && entries[i].hash == hash && entries[i].length == length &&
        same_short_bytes(entries[i].node->name, key, length))
      return entries[i].node;
  }
}

SymbolNode** SymbolTree::find_slot(const char* key, std::size_t length) {
  std::size_t i = holder_count == 0
                      ? NO_HOLDER
                      : find_holder(key, length, hash_name(key, length));
  if (i != NO_HOLDER) return holders[i].link;
  // A search for an absent key ends below its neighbours in name order: at
  // the right link of the predecessor when that is empty (the successor is
  // then above it), else at the left link of the successor.
  const std::string_view wanted(key, length);
  auto next = names.lower_bound(wanted);
  if (next != names.begin()) {
    SymbolNode* before = std::prev(next)->second;
    if (before->right == nullptr) return &before->right;
  }
  if (next != names.end()) return &next->second->left;
  return &root;
}

SymbolNode** SymbolTree::find_slot(const char* key) {
  return find_slot(key, std::strlen(key));
}

void SymbolTree::clear() {
  names.clear();
  holders.clear();
  tags.clear();
  holder_count = 0;
  // The filter's pages stay untouched by a run that defines nothing.
  if (filter_bits_set) std::memset(name_filter, 0, sizeof name_filter);
  filter_bits_set = false;
  if (++filter_changes == 0) filter_changes = 1;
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
      tree->names.emplace(name, this);
      tree->add_holder(this, slot);
    } catch (const std::bad_alloc&) {
      tree->names.erase(name);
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
  // The name entry's key views old's name, which goes with old; the holder
  // entry of the name stays, since this node takes old's link.
  auto entry = tree->names.extract(old->name);
  entry.key() = name;
  entry.mapped() = this;
  tree->names.insert(std::move(entry));
  const std::size_t length = name_length(this);
  tree->holders[tree->find_holder(name, length, hash_name(name, length))].node =
      this;
  tree->set_holder(left, &left);
  tree->set_holder(right, &right);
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
  SymbolTree& index = *tree;
  index.remove_holder(node);
  index.names.erase(node->name);
  SymbolNode* l = node->left;
  SymbolNode* r = node->right;
  node->left = NOT_LINKED;
  node->right = NOT_LINKED;
  if (l == nullptr || r == nullptr) {
    *slot = l != nullptr ? l : r;
    index.set_holder(*slot, slot);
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
      index.set_holder(l, slot);
      index.set_holder(r, &p->right);
      return;
    }
    p = p->right;
    if (q->left == nullptr) {
      *slot = r;
      q->left = l;
      index.set_holder(r, slot);
      index.set_holder(l, &q->left);
      return;
    }
    q = q->left;
  }
}
