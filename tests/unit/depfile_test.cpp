// tests/unit/depfile_test.cpp: the names of a dependency file as make and
// Ninja read them back, and the file replaced whole or not at all.
#include "driver/depfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/diag.h"

namespace {

struct NameCase {
  const char* name;
  const char* escaped;
};

TEST(EscapeDepfileName, EscapesWhatMakeAndNinjaRead) {
  const NameCase cases[] = {
      {"plain/file.inc", "plain/file.inc"},
      {"my file.inc", "my\\ file.inc"},
      {"cost$.inc", "cost$$.inc"},
      {"h#1.inc", "h\\#1.inc"},
      {"c:d.inc", "c\\:d.inc"},
      // Backslashes right before an escaped byte are doubled: 2N+1 of them
      // stand for N and the byte.
      {"a\\ b", "a\\\\\\ b"},
      {"a\\\\ b", "a\\\\\\\\\\ b"},
      {"dir\\name.inc", "dir\\name.inc"},
  };
  for (const NameCase& c : cases)
    EXPECT_EQ(escape_depfile_name(c.name), c.escaped) << c.name;
}

TEST(DepfileText, RuleThenAnEmptyRuleForEachInclude) {
  EXPECT_EQ(depfile_text({"out.o"}, "in.asm", {}), "out.o: in.asm\n");
  EXPECT_EQ(depfile_text({"a.o", "b c.o"}, "in.asm", {"x.inc", "in.asm"}),
            "a.o b\\ c.o: in.asm x.inc\nx.inc:\n");
}

class WriteDepfile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rix_depfile_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::size_t entries() const {
    std::size_t n = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir)) {
      (void)entry;
      ++n;
    }
    return n;
  }
  std::filesystem::path dir;
};

TEST_F(WriteDepfile, ReplacesTheOldFileWhole) {
  const std::string path = (dir / "out.d").string();
  std::ofstream(path) << "old\n";
  write_depfile(path, "out: in\n", {});
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "out: in\n");
  EXPECT_EQ(entries(), 1u);
  struct stat info;
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(WriteDepfile, AFailedRenameLeavesNoTemporary) {
  // A directory in the way: the rename fails after the temporary is made.
  const std::filesystem::path path = dir / "out.d";
  std::filesystem::create_directory(path);
  std::filesystem::create_directory(path / "keep");
  EXPECT_THROW(write_depfile(path.string(), "out: in\n", {}), FatalExit);
  EXPECT_EQ(entries(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(path / "keep"));
}

TEST_F(WriteDepfile, RefusesToReplaceAFileOfTheRun) {
  const std::string input = (dir / "in.asm").string();
  std::ofstream(input) << "nop\n";
  // The same file under another name is refused too.
  const std::string alias = (dir / "." / "in.asm").string();
  EXPECT_THROW(write_depfile(alias, "out: in\n", {"x.inc", input}), FatalExit);
  std::ifstream in(input);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "nop\n");
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
