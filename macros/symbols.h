// macros/symbols.h: the name-keyed tree in which every macro lives. An
// unbalanced search tree whose shape follows the order of insertions and
// removals; each node takes itself out of its tree when it is destroyed.
#ifndef RIX_MACROS_SYMBOLS_H
#define RIX_MACROS_SYMBOLS_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

class SymbolNode;

// A name is looked up by its first 32 characters; the rest do not count.
constexpr std::size_t LOOKUP_KEY_SIZE = 32;

// A link value that is neither a node nor empty: the node's left holds it
// while the node is not part of its tree. (Not constexpr: it is made by a
// cast from an integer.)
extern SymbolNode* const NOT_LINKED;

class SymbolTree {
 public:
  SymbolTree() = default;
  SymbolTree(const SymbolTree&) = delete;
  SymbolTree& operator=(const SymbolTree&) = delete;
  ~SymbolTree() { clear(); }

  // The link that holds the node named key, or the empty link where such a
  // node would be attached. Never changes the tree.
  SymbolNode** find_slot(const char* key);
  // The same for a key of length bytes (no NUL among them) that need not be
  // terminated, for callers that know the length.
  SymbolNode** find_slot(const char* key, std::size_t length);
  // The node that find_slot's link holds, or null; by hashing, for the
  // lookup of every word that expansion meets. It does not ask may_hold.
  SymbolNode* find_node(const char* key, std::size_t length) const;
  // False when no name of the tree has the key's length, first and last
  // byte (their low bits): most words that name nothing are settled by one
  // bit, before any hashing. A bit is never cleared while the tree lives, so it
  // may say true for a name since removed; a chosen name set can only make it
  // say true more often, which costs a lookup, never a longer chain.
  bool may_hold(const char* key, std::size_t length) const {
    const std::size_t bit = name_filter_bit(key, length);
    return (name_filter[bit / 64] >> (bit % 64) & 1) != 0;
  }
  // may_hold for a key of length bytes, 1 to LOOKUP_KEY_SIZE, whose first
  // and last byte the caller holds already.
  bool may_hold_word(unsigned char first, unsigned char last,
                     std::size_t length) const {
    const std::size_t bit = filter_bit(first, last, length);
    return (name_filter[bit / 64] >> (bit % 64) & 1) != 0;
  }
  // False when may_hold is false for every key: no bit has been set since
  // the tree was last empty.
  bool may_hold_any() const { return filter_bits_set; }
  // Changes whenever may_hold may give true for a key it gave false for:
  // what was worked out from may_hold holds while it stays the same.
  std::uint32_t filter_generation() const { return filter_changes; }
  // Destroys every node, children before their parent; the tree is empty.
  void clear();
  // The longest distance of a name's index entry from where its hash puts
  // it: what the slowest lookup probes. For the tests of the hash.
  std::size_t longest_probe() const;

  SymbolNode* root = nullptr;  // the top node, or empty

 private:
  friend class SymbolNode;
  void clear_link(SymbolNode** link);
  // Six low bits of the first and of the last byte and four of the length:
  // capitals, small letters and '_' keep apart in the low bits, so that the
  // words of mnemonics and registers do not pass for macro names in
  // capitals (a key that mixed the length into the first byte did).
  static std::size_t filter_bit(unsigned char first, unsigned char last,
                                std::size_t length) {
    return (std::size_t{first} & 0x3F) << 10 | (std::size_t{last} & 0x3F) << 4 |
           (length & 0xF);
  }
  static std::size_t name_filter_bit(const char* key, std::size_t length) {
    if (length == 0) return 0;
    return filter_bit(static_cast<unsigned char>(key[0]),
                      static_cast<unsigned char>(key[length - 1]), length);
  }
  std::uint64_t name_filter[0x10000 / 64] = {};
  bool filter_bits_set = false;
  std::uint32_t filter_changes = 1;  // never 0, so that 0 means unknown
  // Two indexes kept in step with every change of a link make lookups and
  // insertions cost the same whatever the tree's shape; the tree itself
  // stays exactly as its operations make it. holders maps each linked name
  // to the link that holds its node (open addressing, linear probing);
  // names orders them, so that an absent key's empty link can be found
  // from its neighbours.
  struct Holder {
    SymbolNode* node;    // null: a free entry
    SymbolNode** link;   // the link that holds node
    std::uint64_t hash;  // of node's name
    std::size_t length;  // of node's name
  };
  static constexpr std::size_t NO_HOLDER = ~std::size_t{0};
  std::size_t find_holder(const char* key, std::size_t length,
                          std::uint64_t hash) const;
  void place_holder(const Holder& entry);
  void add_holder(SymbolNode* node, SymbolNode** link);
  void set_holder(SymbolNode* node, SymbolNode** link);
  void remove_holder(SymbolNode* node);
  std::vector<Holder> holders;
  std::vector<std::uint8_t> tags;  // beside holders: 0 free, else hash bits
  std::size_t holder_count = 0;
  // holders.size() - 1 and the two arrays, for find_node's probe; set
  // whenever the index grows (find_node reads them only while holder_count
  // is not 0).
  std::size_t holder_mask = 0;
  const Holder* holder_entries = nullptr;
  const std::uint8_t* holder_tags = nullptr;
  std::map<std::string_view, SymbolNode*> names;
};

class SymbolNode {
 public:
  // Takes the name over (it is released by the destructor) and links the
  // node without replacement: when the name is taken, left holds NOT_LINKED.
  SymbolNode(SymbolTree* tree, char* name);
  SymbolNode(const SymbolNode&) = delete;
  SymbolNode& operator=(const SymbolNode&) = delete;
  // Negative when key sorts before name, 0 when equal, positive after;
  // unsigned bytes, as strcmp orders them.
  virtual std::int16_t compare_name(const char* key) const;
  // Takes the node out of its tree if it is linked, then releases the name.
  virtual ~SymbolNode();

  // Attaches the node to its tree. Without replacement a node of the same
  // name wins and this one stays not linked; with replacement this node
  // takes that node's place and subtrees, and that node is destroyed.
  void link_node(bool replace);
  // Takes a linked node out of its tree and joins its subtrees.
  void unlink_node();

  SymbolTree* const tree;  // the tree the node belongs to
  SymbolNode* left;        // names that sort before, or NOT_LINKED
  SymbolNode* right;       // names that sort after, or NOT_LINKED
  char* name;              // owned, NUL-terminated
};

extern SymbolTree symbol_table;  // the one tree; holds every macro

#endif  // RIX_MACROS_SYMBOLS_H
