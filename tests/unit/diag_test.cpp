// tests/unit/diag_test.cpp: report counts every diagnostic by severity, and
// --diagnostics=gnu writes the compilers' form to standard error.
#include "base/diag.h"

#include <gtest/gtest.h>

#include <string>

#include "base/position.h"
#include "base/settings.h"

namespace {

class DiagTest : public testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    reset_diagnostic_counts();
    current_file_name = "file.asm";
    current_line = 12;
  }
  void TearDown() override {
    reset_settings();
    reset_diagnostic_counts();
    current_file_name.clear();
    current_line = 0;
  }
};

TEST_F(DiagTest, CountsEachSeverity) {
  testing::internal::CaptureStdout();
  report(SEV_WARNING, "one");
  report(SEV_ERROR, "two");
  report(SEV_ERROR, "three");
  // A fatal report throws, yet it is counted: the count of 1 checked below needs the counting to
  // come before the throw.
  EXPECT_THROW(report(SEV_FATAL, "four"), FatalExit);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(diagnostic_count(SEV_WARNING), 1u);
  EXPECT_EQ(diagnostic_count(SEV_ERROR), 2u);
  EXPECT_EQ(diagnostic_count(SEV_FATAL), 1u);
  reset_diagnostic_counts();
  EXPECT_EQ(diagnostic_count(SEV_ERROR), 0u);
}

TEST_F(DiagTest, ClassicFormOnStandardOutput) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  report(SEV_ERROR, "bad %s", "thing");
  // Both streams are captured, so text sent to the wrong one fails the test as well.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "**Error** file.asm(12): bad thing\n\a");
}

TEST_F(DiagTest, GnuFormOnStandardError) {
  diagnostic_form = DIAG_GNU;
  // As a signed 16-bit value this is 40000 - 65536 = -25536, the number expected in all three
  // headers below.
  current_line = 40000;  // shown as the classic header shows it: signed
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  report(SEV_WARNING, "w");
  report(SEV_ERROR, "e");
  EXPECT_THROW(report(SEV_FATAL, "f"), FatalExit);
  current_file_name.clear();
  current_line = 0;
  report(SEV_ERROR, "no file");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "file.asm:-25536: warning: w\n"
            "file.asm:-25536: error: e\n"
            "file.asm:-25536: fatal error: f\n"
            "rix: error: no file\n");
}

}  // namespace
