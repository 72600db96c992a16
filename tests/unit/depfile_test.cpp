// tests/unit/depfile_test.cpp: the names of a dependency file as make and
// Ninja read them back, and the file replaced whole or not at all.
#include "driver/depfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifdef __linux__
#include <sys/sysmacros.h>  // makedev; elsewhere in sys/types.h
#endif
#include <fcntl.h>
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
  DepfilePlace place;
  const char* escaped;  // null: no escape carries it
};

// Each escape as GNU make reads it back (tests/deps/check_names.py runs
// make on them).
TEST(EscapeDepfileName, EscapesWhatMakeReadsBack) {
  const NameCase cases[] = {
      {"plain/file.inc", DEPS_PREREQUISITE, "plain/file.inc"},
      {"my file.inc", DEPS_PREREQUISITE, "my\\ file.inc"},
      {"tab\there", DEPS_PREREQUISITE, "tab\\\there"},
      {"cost$.inc", DEPS_PREREQUISITE, "cost$$.inc"},
      {"h#1.inc", DEPS_PREREQUISITE, "h\\#1.inc"},
      {"c:d.inc", DEPS_PREREQUISITE, "c\\:d.inc"},
      {"a|b.inc", DEPS_PREREQUISITE, "a\\|b.inc"},
      {"a|b.inc", DEPS_TARGET, "a|b.inc"},
      {"tab\there", DEPS_TARGET, nullptr},
      // '%' makes a pattern of a target only.
      {"50%.inc", DEPS_PREREQUISITE, "50%.inc"},
      {"50%.inc", DEPS_TARGET, "50\\%.inc"},
      // Backslashes right before an escaped byte are doubled: 2N+1 of them
      // stand for N and the byte; elsewhere they stay as they are.
      {"a\\ b", DEPS_PREREQUISITE, "a\\\\\\ b"},
      {"a\\\\ b", DEPS_PREREQUISITE, "a\\\\\\\\\\ b"},
      {"a\\b c", DEPS_PREREQUISITE, "a\\b\\ c"},
      {"dir\\name.inc", DEPS_PREREQUISITE, "dir\\name.inc"},
      {"line\nend", DEPS_PREREQUISITE, nullptr},
      {"a;b", DEPS_TARGET, nullptr},
      {"a=b", DEPS_PREREQUISITE, nullptr},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> got = escape_depfile_name(c.name, c.place);
    if (c.escaped == nullptr)
      EXPECT_FALSE(got.has_value());
    else
      EXPECT_EQ(got.value_or("(none)"), c.escaped);
  }
}

TEST(DepfileText, RuleThenAnEmptyRuleForEachInclude) {
  std::string bad;
  EXPECT_EQ(depfile_text({"out.o"}, "in.asm", {}, bad), "out.o: in.asm\n");
  EXPECT_EQ(depfile_text({"a.o", "b c.o"}, "in.asm", {"x%.inc", "in.asm"}, bad),
            "a.o b\\ c.o: in.asm x%.inc\nx\\%.inc:\n");
  EXPECT_EQ(depfile_text({"o"}, "in.asm", {"t\tb.inc"}, bad),
            "o: in.asm t\\\tb.inc\n");
  EXPECT_EQ(bad, "");
  // No rule at all when one name can't be written, and that name is told.
  EXPECT_FALSE(depfile_text({"out.o"}, "in.asm", {"x.inc", "y;z.inc"}, bad));
  EXPECT_EQ(bad, "y;z.inc");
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

// What a file at path holds, read whole.
static std::string contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(WriteDepfile, ANameAtTheLimitGetsATemporaryThatFits) {
  const std::string path = (dir / std::string(252, 'd')).string();
  std::ofstream(path) << "old\n";
  write_depfile(path, "out: in\n", {});
  EXPECT_EQ(contents(path), "out: in\n");
  EXPECT_EQ(entries(), 1u);
}

// A link, a FIFO or a device is written in place and stays what it was.
TEST_F(WriteDepfile, WritesALinkInPlace) {
  const std::string target = (dir / "real.d").string();
  const std::string link = (dir / "link.d").string();
  std::ofstream(target) << "old\n";
  ASSERT_EQ(::symlink("real.d", link.c_str()), 0);
  write_depfile(link, "out: in\n", {});
  EXPECT_EQ(contents(target), "out: in\n");
  struct stat info;
  ASSERT_EQ(::lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(entries(), 2u);
}

TEST_F(WriteDepfile, WritesAFifoAndALinkToAPipeInPlace) {
  const std::string fifo = (dir / "fifo.d").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  const std::string link = (dir / "fd.d").string();
  const std::string fd_path = "/dev/fd/" + std::to_string(pipe_ends[1]);
  ASSERT_EQ(::symlink(fd_path.c_str(), link.c_str()), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  struct Case {
    std::string path;
    int read_end;
  } cases[] = {{fifo, reader}, {link, pipe_ends[0]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    write_depfile(c.path, "out: in\n", {});
    char got[64] = {};
    EXPECT_EQ(::read(c.read_end, got, sizeof got), 8);
    EXPECT_STREQ(got, "out: in\n");
  }
  struct stat info;
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  ASSERT_EQ(::lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(entries(), 2u);
  ::close(reader);
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
}

// Made only in the private folder, and only where mknod is allowed (root).
TEST_F(WriteDepfile, WritesADeviceNodeInPlace) {
  const std::string node = (dir / "null.d").string();
  if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "mknod not allowed here";
  write_depfile(node, "out: in\n", {});
  struct stat info;
  ASSERT_EQ(::lstat(node.c_str(), &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  ASSERT_EQ(::lstat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
