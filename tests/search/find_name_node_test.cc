/*
 * Looks up names in a small built database and checks the outcome both as a node number and on row
 * 23 of a headless console. A name that is found touches neither screen nor keys; an unknown one
 * shows a message, waits for one key and gives 0.
 */
#include "search/find_name_node.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "database/readers.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::ColoursAt;
using testing::ScreenText;
using testing::TempFolder;
using testing::TestConsole;

constexpr const char* kDictionary = R"(
individual 1
  surname Smith
  given John
)";

constexpr std::string_view kNotFound = "Name not found in NAME2.DAT.  Hit <Enter>";

// Row 23 filled with x in 7 on 1, the colours the form uses.
void FillMessageRow(TestConsole& t) {
  SetColor(t.console, 7, 1);
  Locate(t.console, 23, 1);
  PrintText(t.console, kToScreen, std::string(80, 'x'), false);
}

TEST(FindNameNode, FindsTheNodeSilentlyWithoutTakingAKey) {
  TempFolder folder;
  folder.Build(kDictionary);
  // The k is there only to be left over: a lookup that waited for a key would take it.
  TestConsole t("k");
  FillMessageRow(t);
  const std::string before = ScreenText(t.console);

  const std::int16_t node = FindNameNode(t.console, folder.DatabaseFolder(), "sMITH");

  EXPECT_EQ(ReadNameText(folder.DatabaseFolder(), node), "Smith");
  EXPECT_EQ(ScreenText(t.console), before);
  EXPECT_TRUE(t.terminal.KeysLeft());
}

TEST(FindNameNode, ShowsTheMessageOnRowTwentyThreeWhileWaiting) {
  TempFolder folder;
  folder.Build(kDictionary);
  TestConsole t;
  FillMessageRow(t);
  SetColor(t.console, 14, 4);

  // With no key scripted the wait throws, which leaves the screen as the user would see it while
  // the message stands.
  EXPECT_THROW(FindNameNode(t.console, folder.DatabaseFolder(), "Smyth"), KeysExhausted);

  // The message is 41 characters long, so 39 of the 80 x's remain and column 42 is the first one
  // untouched.
  EXPECT_EQ(RowText(t.console, 23), std::string(kNotFound) + std::string(39, 'x'));
  EXPECT_EQ(ColoursAt(t.console, 23, 1), "14/4");
  EXPECT_EQ(ColoursAt(t.console, 23, 42), "7/1");
}

TEST(FindNameNode, TakesAnyKeyAndErasesSixtyColumnsOfTheRow) {
  TempFolder folder;
  folder.Build(kDictionary);
  TestConsole t("{F3}k");
  FillMessageRow(t);

  EXPECT_EQ(FindNameNode(t.console, folder.DatabaseFolder(), "Smith "), 0);

  EXPECT_EQ(RowText(t.console, 23), std::string(60, ' ') + std::string(20, 'x'));
  EXPECT_EQ(RowText(t.console, 22), std::string(80, ' '));
  ASSERT_TRUE(t.terminal.KeysLeft());
  EXPECT_EQ(WaitKeyText(t.console), "k");
}

}  // namespace
}  // namespace tallyroot
