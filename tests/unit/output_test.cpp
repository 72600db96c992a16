// tests/unit/output_test.cpp: an existing output file is written over and
// never holds new text followed by old, at any moment of the run.
#include "driver/output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/settings.h"

namespace {

class Output : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rix_output_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    path = (dir / "out.asm").string();
    reset_settings();
    reset_output();
  }
  void TearDown() override {
    close_output();
    reset_output();
    std::filesystem::remove_all(dir);
  }
  std::string contents() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::filesystem::path dir;
  std::string path;
};

// The moments a stop could come: before the input is open, once the stream
// has flushed a buffer of new text, and after the close.
TEST_F(Output, AnExistingFileHoldsOldTextOrNewTextNeverBoth) {
  // Longer than the stream's buffer, so that a flush comes before its end.
  const std::string old_text(600000, 'o');
  std::ofstream(path, std::ios::binary) << old_text;
  open_output(path.c_str(), nullptr);
  EXPECT_EQ(contents(), old_text);  // taken only once the input is open
  claim_output();
  const std::string line(999, 'n');
  std::size_t written = 0;
  while (contents() == old_text) {
    std::fputs((line + '\n').c_str(), output_file);
    written += line.size() + 1;
    ASSERT_LT(written, old_text.size());
  }
  const std::string first = contents();
  EXPECT_LT(first.size(), written + 1);
  EXPECT_EQ(first.find('o'), std::string::npos);
  EXPECT_TRUE(close_output());
  EXPECT_EQ(contents().size(), written);
  EXPECT_EQ(contents().find('o'), std::string::npos);
}

TEST_F(Output, AFileNeverTakenStaysAsItWas) {
  std::ofstream(path, std::ios::binary) << "old\n";
  open_output(path.c_str(), nullptr);
  EXPECT_TRUE(close_output());
  EXPECT_EQ(contents(), "old\n");
}

TEST_F(Output, ATakenFileWithNoNewTextIsEmptied) {
  std::ofstream(path, std::ios::binary) << "old\n";
  open_output(path.c_str(), nullptr);
  claim_output();
  EXPECT_TRUE(close_output());
  EXPECT_EQ(contents(), "");
}

}  // namespace
