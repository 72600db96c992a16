// tests/unit/symbols_test.cpp: the symbol tree's order, its shape after
// insertions, removals and replacements, clearing, and that the name index
// answers find_slot exactly as a walk down the tree does.
#include "macros/symbols.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

char* copy_name(const char* name) {
  char* copy = static_cast<char*>(std::malloc(std::strlen(name) + 1));
  std::strcpy(copy, name);
  return copy;
}

// A node that writes its name to a log when it is destroyed.
struct LoggedNode : SymbolNode {
  LoggedNode(SymbolTree* owner, const char* text,
             std::vector<std::string>* destroyed)
      : SymbolNode(owner, copy_name(text)), log(destroyed) {}
  ~LoggedNode() override {
    if (log != nullptr) log->push_back(name);
  }
  std::vector<std::string>* log;
};

// "name(left,right)", a leaf as its name, an empty link as "-".
std::string shape(const SymbolNode* node) {
  if (node == nullptr) return "-";
  std::string text = node->name;
  if (node->left == nullptr && node->right == nullptr) return text;
  return text + "(" + shape(node->left) + "," + shape(node->right) + ")";
}

// find_slot as a plain walk down the tree.
SymbolNode** walk_slot(SymbolTree& tree, const char* key) {
  SymbolNode** slot = &tree.root;
  while (*slot != nullptr) {
    const std::int16_t r = (*slot)->compare_name(key);
    if (r == 0) break;
    slot = r < 0 ? &(*slot)->left : &(*slot)->right;
  }
  return slot;
}

// Each present name and the gaps around every name must give the walk's
// link, also when the key is given by its length inside a longer text.
void expect_slots_agree(SymbolTree& tree,
                        const std::vector<std::string>& names) {
  std::vector<std::string> keys = {"", "\x01", "\xFF\xFF"};
  for (const std::string& n : names) {
    keys.push_back(n);
    keys.push_back(n + "0");
    keys.push_back(n.substr(0, n.size() - 1));
  }
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    SymbolNode** walked = walk_slot(tree, key.c_str());
    ASSERT_EQ(walked, tree.find_slot(key.c_str()));
    ASSERT_EQ(walked, tree.find_slot((key + "_tail").c_str(), key.size()));
  }
}

std::vector<std::string> words(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

class SymbolTreeTest : public testing::Test {
 protected:
  void SetUp() override { symbol_table.clear(); }
  void TearDown() override { symbol_table.clear(); }
  void insert(const char* names) {
    for (const std::string& n : words(names))
      new LoggedNode(&tree, n.c_str(), &log);
  }
  std::vector<std::string> log;  // outlives tree, whose nodes write to it
  SymbolTree tree;
};

TEST_F(SymbolTreeTest, CompareName) {
  struct Row {
    const char* name;
    const char* key;
    int sign;
  };
  const Row rows[] = {
      {"abc", "abc", 0},   {"abc", "ABC", -1},     // case counts
      {"ABC", "AB", -1},   {"AB", "ABC", 1},       // a prefix sorts first
      {"AB", "AB\x80", 1}, {"AB\x80", "ABZ", -1},  // high bytes sort last
      {"", "", 0},         {"", "A", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.name) + " / " + r.key);
    auto* node = new LoggedNode(&tree, r.name, nullptr);
    const int got = node->compare_name(r.key);
    EXPECT_EQ(r.sign, (got > 0) - (got < 0));
    delete node;
    EXPECT_EQ(nullptr, tree.root);
  }
}

TEST_F(SymbolTreeTest, EmptyTree) {
  EXPECT_EQ(&tree.root, tree.find_slot("X"));
  tree.clear();
  EXPECT_EQ(nullptr, tree.root);
}

TEST_F(SymbolTreeTest, DuplicateNameStaysOut) {
  insert("B A C");
  SymbolNode* first = *tree.find_slot("A");
  auto* second = new LoggedNode(&tree, "A", &log);
  EXPECT_EQ(NOT_LINKED, second->left);
  EXPECT_EQ(NOT_LINKED, second->right);
  EXPECT_EQ(first, *tree.find_slot("A"));
  delete second;
  EXPECT_EQ("B(A,C)", shape(tree.root));
  EXPECT_EQ(first, *tree.find_slot("A"));
}

// The filter says false only where no name shares the key's length and the
// low bits of its first and last byte; words in small letters do not pass
// for names in capitals, whatever their length.
TEST_F(SymbolTreeTest, NameFilter) {
  insert("VALUE B1230 R1");
  struct Row {
    const char* key;
    bool may_hold;
  };
  const Row rows[] = {
      {"VALUE", true},  {"VXXXE", true},  // the same key
      {"value", false}, {"VALU", false}, {"VALUES", false}, {"r10", false},
      {"b1230", false}, {"R1", true},    {"B", false},      {"", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    const std::size_t length = std::strlen(r.key);
    EXPECT_EQ(r.may_hold, tree.may_hold(r.key, length));
    if (length > 0) {
      EXPECT_EQ(r.may_hold,
                tree.may_hold_word(
                    static_cast<unsigned char>(r.key[0]),
                    static_cast<unsigned char>(r.key[length - 1]), length));
    }
  }
  EXPECT_TRUE(tree.may_hold_any());
  tree.clear();
  EXPECT_FALSE(tree.may_hold_any());
  EXPECT_FALSE(tree.may_hold("VALUE", 5));
}

TEST_F(SymbolTreeTest, RemovalShapes) {
  struct Row {
    const char* inserted;
    const char* removed;
    const char* shape;
  };
  const Row rows[] = {
      {"A", "A", "-"},
      {"B A C", "A", "B(-,C)"},                       // a leaf empties its link
      {"B A C D", "C", "B(A,D)"},                     // one child moves up
      {"D B A F E G", "D", "B(A,F(E,G))"},            // left child has no right
      {"D B C F G", "D", "F(B(-,C),G)"},              // right child has no left
      {"D B C F E", "D", "B(-,C(-,F(E,-)))"},         // equal spines: left wins
      {"H B C D L K", "H", "L(K(B(-,C(-,D)),-),-)"},  // left spine longer
      {"M D B F Z", "D", "M(B(-,F),Z)"},              // below the root
      {"B A C", "X", "B(A,C)"},                       // absent name: no change
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.inserted) + " - " + r.removed);
    tree.clear();
    insert(r.inserted);
    if (SymbolNode* node = *tree.find_slot(r.removed)) delete node;
    EXPECT_EQ(r.shape, shape(tree.root));
    std::vector<std::string> left = words(r.inserted);
    expect_slots_agree(tree, left);
  }
}

TEST_F(SymbolTreeTest, ReplacementKeepsShape) {
  insert("D B F A C");
  SymbolNode* old = *tree.find_slot("B");
  auto* fresh = new LoggedNode(&tree, "B", &log);
  ASSERT_EQ(NOT_LINKED, fresh->left);
  fresh->link_node(true);
  EXPECT_EQ(std::vector<std::string>{"B"}, log);  // old, destroyed once
  EXPECT_NE(old, fresh);
  EXPECT_EQ(fresh, tree.root->left);
  EXPECT_EQ("D(B(A,C),F)", shape(tree.root));
  expect_slots_agree(tree, words("D B F A C"));
  // The subtrees now hang from the new node: removing them must work.
  delete *tree.find_slot("A");
  delete *tree.find_slot("B");
  EXPECT_EQ("D(C,F)", shape(tree.root));
}

TEST_F(SymbolTreeTest, ClearIsPostOrder) {
  insert("D B F A C E G");
  tree.clear();
  EXPECT_EQ(words("A C B E G F D"), log);
  EXPECT_EQ(nullptr, tree.root);
  EXPECT_EQ(&tree.root, tree.find_slot("D"));
}

TEST_F(SymbolTreeTest, IndexAgreesWithWalk) {
  std::mt19937 random(7);
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) {
    const std::string number = std::to_string(random() % 200);
    // Some names are longer than the 32 bytes that lookups remember.
    names.push_back(i % 8 ? "N" + number : std::string(36, 'L') + number);
  }
  for (int round = 0; round < 2000; ++round) {
    const std::string& name = names[random() % names.size()];
    SymbolNode** slot = tree.find_slot(name.c_str());
    switch (random() % 3) {
      case 0: {
        auto* fresh = new LoggedNode(&tree, name.c_str(), nullptr);
        if (fresh->left == NOT_LINKED) delete fresh;
        break;
      }
      case 1:
        delete *slot;
        break;
      default: {
        auto* fresh = new LoggedNode(&tree, name.c_str(), nullptr);
        if (fresh->left == NOT_LINKED) fresh->link_node(true);
      }
    }
    if (round % 50 == 0) expect_slots_agree(tree, names);
  }
  expect_slots_agree(tree, names);
}

TEST_F(SymbolTreeTest, SortedChainClears) {
  // A tree built from sorted names is one chain as deep as it is long.
  for (int i = 0; i < 100000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "N%06d", i);
    new LoggedNode(&tree, name, nullptr);
  }
  EXPECT_EQ(&tree.root->right->right->left, tree.find_slot("N000001x"));
  EXPECT_EQ(nullptr, tree.root->left);
  tree.clear();
  EXPECT_EQ(nullptr, tree.root);
}

}  // namespace

// Names that differ only in a few byte positions, each family a layout the
// hash reads in one way (short keys, the two loads of 8 to 16 bytes, the
// loop past 16): however alike, their index entries stay near their homes.
TEST(SymbolTree, NamesSharingBytePositionsProbeShortly) {
  struct Row {
    const char* what;
    std::string (*name)(unsigned);
  };
  const Row rows[] = {
      {"4 bytes, the middle two vary",
       [](unsigned i) {
         return std::string("a") + char('A' + i % 52) +
                char('A' + i / 52 % 52) + "z";
       }},
      {"16 bytes, the high bytes of each word vary",
       [](unsigned i) {
         char text[17];
         std::snprintf(text, sizeof text, "abc%05uabc%05u", i % 100000,
                       (i * 7) % 100000);
         return std::string(text);
       }},
      {"12 bytes, the middle varies",
       [](unsigned i) {
         char text[13];
         std::snprintf(text, sizeof text, "NAME%04uNAME", i % 10000);
         return std::string(text);
       }},
      {"40 bytes, one word of the loop varies",
       [](unsigned i) {
         char text[41];
         std::snprintf(text, sizeof text, "prefix_common_part_%06u_%s", i,
                       "common_tail_x");
         return std::string(text);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SymbolTree tree;
    for (unsigned i = 0; i < 2500; ++i) {
      const std::string name = row.name(i);
      auto* node = new LoggedNode(&tree, name.c_str(), nullptr);
      if (node->left == NOT_LINKED) delete node;  // a repeated name
    }
    EXPECT_LT(tree.longest_probe(), 48u);
  }
}
