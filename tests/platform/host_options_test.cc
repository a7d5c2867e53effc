/*
 * Tests how command-line arguments become host options, and when the drives they name take effect.
 * ParseHostOptions is run with string streams, so its options, output and error text can be
 * compared together. An exit status with no value means that the program goes on, while 0 or 2
 * means that it ends. The last test calls ReadHostOptions and looks at the drive mapping through
 * HostPath.
 */
#include "platform/host_options.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/dos_path.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

struct Parsed {
  HostOptions options;
  std::string out;
  std::string err;
};

// Runs one parse with its own streams, so that no text carries over from one case to the next.
Parsed Parse(const std::vector<std::string_view>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  HostOptions options = ParseHostOptions(arguments, out, err);
  return {std::move(options), out.str(), err.str()};
}

// Help output must begin with this line and every refusal tested below must end with it, so a
// change to the usage text has to be made here too.
constexpr char kUsageLine[] =
    "usage: tallyroot [--drive X=DIR]... [--printer TARGET] [--help] [--version]\n";

TEST(ParseHostOptions, TakesTheOptionsItKnows) {
  // A repeated --printer replaces the earlier one, while --drive entries add up in order with
  // their letters made upper case. In "--drive=E=/data=old" the first = ends the option and the
  // second ends the letter, so the folder is "/data=old".
  const struct {
    std::vector<std::string_view> arguments;
    std::string printer_target;
    std::vector<DriveMapping> drives;
  } cases[] = {
      {{}, "", {}},
      {{"--printer", "/dev/usb/lp0"}, "/dev/usb/lp0", {}},
      {{"--printer=report.prn"}, "report.prn", {}},
      {{"--printer", "a.prn", "--printer", "b.prn"}, "b.prn", {}},
      {{"--drive", "C=/home/anna", "--drive", "d=rel/dir"},
       "",
       {{'C', "/home/anna"}, {'D', "rel/dir"}}},
      {{"--drive=E=/data=old", "--printer", "p"}, "p", {{'E', "/data=old"}}},
  };
  for (const auto& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    // The first case has no arguments, so arguments[0] may not be read there.
    const std::string shown = c.arguments.empty() ? "(none)" : std::string(c.arguments[0]);
    EXPECT_EQ(parsed.options.exit_status, std::nullopt) << shown;
    EXPECT_EQ(parsed.options.printer_target, c.printer_target) << shown;
    EXPECT_EQ(parsed.options.drives, c.drives) << shown;
    EXPECT_EQ(parsed.out + parsed.err, "") << shown;
  }
}

TEST(ParseHostOptions, HelpAndVersionEndAtOnce) {
  // Parsing stops at --help, so the bad option after it is not reported. In the opposite order,
  // tested below, the bad option wins with status 2.
  const Parsed help = Parse({"--help", "--bogus"});
  EXPECT_EQ(help.options.exit_status, 0);
  EXPECT_TRUE(help.out.starts_with(kUsageLine)) << help.out;
  EXPECT_NE(help.out.find("--drive X=DIR"), std::string::npos);
  EXPECT_EQ(help.err, "");

  const Parsed version = Parse({"--version"});
  EXPECT_EQ(version.options.exit_status, 0);
  EXPECT_TRUE(version.out.starts_with("tallyroot ")) << version.out;
  // Longer than the name, space and line end alone, so some version text must stand between them.
  EXPECT_GT(version.out.size(), std::string("tallyroot \n").size());
  EXPECT_TRUE(version.out.ends_with("\n"));
}

TEST(ParseHostOptions, RefusesAnythingElseWithTheUsageLineAndStatusTwo) {
  // Covers unknown options, stray arguments, missing or empty values, drive names that are not a
  // single letter, and a value given to an option that takes none.
  const std::vector<std::string_view> cases[] = {
      {"--bogus"},
      {"C:\\STH\\DATA"},
      {""},
      {"--printer"},
      {"--printer", ""},
      {"--printer="},
      {"--drive"},
      {"--drive", "C"},
      {"--drive", "C="},
      {"--drive", "1=/x"},
      {"--drive", "CC=/x"},
      {"--drive", "=/x"},
      {"--help=yes"},
      {"-h"},
      {"--bogus", "--help"},
  };
  for (const auto& arguments : cases) {
    const Parsed parsed = Parse(arguments);
    const std::string shown = arguments[0].empty() ? "(empty)" : std::string(arguments.back());
    EXPECT_EQ(parsed.options.exit_status, 2) << shown;
    EXPECT_TRUE(parsed.err.starts_with("tallyroot: ")) << shown << ": " << parsed.err;
    EXPECT_TRUE(parsed.err.ends_with(kUsageLine)) << shown << ": " << parsed.err;
    EXPECT_EQ(parsed.out, "") << shown;
  }
}

TEST(ReadHostOptions, MapsTheDrivesOnlyWhenTheProgramGoesOn) {
  const testing::TempFolder refused;
  const testing::TempFolder mapped;
  const std::string refused_option = "Q=" + refused.path().string();
  // The array has no closing null pointer, so the count passed to ReadHostOptions must match its
  // elements.
  const char* const refusing[] = {"tallyroot", "--drive", refused_option.c_str(), "--bogus"};
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ReadHostOptions(4, refusing).exit_status, 2);
  ::testing::internal::GetCapturedStderr();
  // The --drive was valid and came first, yet the refusal must keep it from being mapped.
  EXPECT_NE(HostPath("Q:\\X.DAT"), refused.File("X.DAT"));

  const std::string mapped_option = "q=" + mapped.path().string();
  const char* const mapping[] = {"tallyroot", "--drive", mapped_option.c_str()};
  EXPECT_EQ(ReadHostOptions(3, mapping).exit_status, std::nullopt);
  EXPECT_EQ(HostPath("Q:\\X.DAT"), mapped.File("X.DAT"));
}

}  // namespace
}  // namespace tallyroot
