// tests/unit/run_test.cpp: what a whole run shows on the console for the
// options that end it at once.
#include "driver/run.h"

#include <gtest/gtest.h>

#include <string>

#include "base/scan.h"

namespace {

// --version names the scan twin that runs after the version, so that a bug
// report or a timing says which one it was; the first two words stay.
TEST(Run, VersionNamesThePlatformAndTheScanTwin) {
  char program[] = "rix";
  char option[] = "--version";
  char* argv[] = {program, option, nullptr};
  testing::internal::CaptureStdout();
  const int status = run(2, argv);
  EXPECT_EQ(0, status);
  EXPECT_EQ(std::string("rix ") + RIX_VERSION + " (" + RIX_PLATFORM + ", " +
                scan_twin->name + ")\n",
            testing::internal::GetCapturedStdout());
}

}  // namespace
