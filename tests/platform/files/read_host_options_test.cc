/*
 * Checks through HostPath that ReadHostOptions applies a --drive mapping only when the whole
 * command line is accepted.
 */
#include "platform/files/read_host_options.h"

#include <gtest/gtest.h>

#include "platform/files/dos_path.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

TEST(ReadHostOptions, MapsTheDrivesOnlyWhenTheProgramGoesOn) {
  const testing::TempFolder refused;
  const testing::TempFolder mapped;
  const std::string refused_option = "Q=" + refused.path().string();
  // The valid --drive stands before the bad option, so a mapping applied while later arguments
  // were still unread would show in the HostPath check.
  const char* const refusing[] = {"tallyroot", "--drive", refused_option.c_str(), "--bogus"};
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ReadHostOptions(4, refusing).exit_status, 2);
  ::testing::internal::GetCapturedStderr();
  EXPECT_NE(HostPath("Q:\\X.DAT"), refused.File("X.DAT"));

  // The lower-case letter must map the same drive as Q.
  const std::string mapped_option = "q=" + mapped.path().string();
  const char* const mapping[] = {"tallyroot", "--drive", mapped_option.c_str()};
  EXPECT_EQ(ReadHostOptions(3, mapping).exit_status, std::nullopt);
  EXPECT_EQ(HostPath("Q:\\X.DAT"), mapped.File("X.DAT"));
}

}  // namespace
}  // namespace tallyroot
