// tests/unit/diag_test.cpp: report counts every diagnostic by severity, and
// --diagnostics=gnu writes the compilers' form to standard error.
#include "base/diag.h"

#include <gtest/gtest.h>

#include <string>

#include "base/position.h"
#include "base/settings.h"

namespace {

// The file name, the line counts, the settings and the severity counts are global, so the fixture
// sets them before each test and clears them again after it. Otherwise the exact counts and texts
// compared here would depend on which test ran before.
class DiagTest : public testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    reset_diagnostic_counts();
    current_file_name = "file.asm";
    // The first argument is the 16-bit count of the classic header, the second the full count of
    // the gnu form.
    set_line(12, 12);
  }
  void TearDown() override {
    reset_settings();
    reset_diagnostic_counts();
    current_file_name.clear();
    set_line(0, 0);
  }
};

TEST_F(DiagTest, CountsEachSeverity) {
  testing::internal::CaptureStdout();
  report(SEV_WARNING, "one");
  report(SEV_ERROR, "two");
  report(SEV_ERROR, "three");
  // The fatal report is counted before it throws, so its count below is 1.
  EXPECT_THROW(report(SEV_FATAL, "four"), FatalExit);
  // The text is dropped; the call only ends the capture.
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
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "**Error** file.asm(12): bad thing\n\a");
}

// The classic header shows the 16-bit count as a signed number, the gnu
// form the full count.
TEST_F(DiagTest, GnuFormOnStandardErrorWithTheFullCount) {
  // The cast keeps 70000 - 65536 = 4464, which the classic header below shows.
  set_line(static_cast<std::uint16_t>(70000), 70000);
  testing::internal::CaptureStdout();
  report(SEV_WARNING, "c");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "*Warning* file.asm(4464): c\n\a");
  diagnostic_form = DIAG_GNU;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  report(SEV_WARNING, "w");
  report(SEV_ERROR, "e");
  set_line(40000, 40000);
  EXPECT_THROW(report(SEV_FATAL, "f"), FatalExit);
  set_line(65535, UINT32_MAX);  // before line 0: the end after "#line 0"
  report(SEV_ERROR, "z");
  // Without a file name the gnu form starts with "rix" and leaves out the line number.
  current_file_name.clear();
  set_line(0, 0);
  report(SEV_ERROR, "no file");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "file.asm:70000: warning: w\n"
            "file.asm:70000: error: e\n"
            "file.asm:40000: fatal error: f\n"
            "file.asm:0: error: z\n"
            "rix: error: no file\n");
}

}  // namespace
