/*
 * Runs the whole program on scripted keys and checks the screen it stops at. The fixture builds
 * four small databases with different highest RINs, so a message that names the highest RIN tells
 * which folder was opened. Run starts a new console for each key string and returns when the
 * program ends or wants a key beyond the script, which leaves the last screen to be read. A
 * leading digit in a key string answers the database menu, and a digit after it the starting menu.
 * The later tests queue printer failures and look at the errors that leave with ProgramEnd.
 */
#include "screen/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/files/dos_path.h"
#include "screen/main_flow.h"
#include "tests/screen/screen_picture.h"
#include "tests/support/temp_folder.h"

namespace tallyroot::testing {
namespace {

// '%' the shade, '#' '=' '|' the double frame, "^ v <-/" the footer's arrows.
constexpr const char* kDatabaseMenu =
    R"(%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%% * Tallyroot * %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%% *     for     * %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%% Stemhold (tm) %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%#= Where is the STH database located? =#%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%| 1.  A:                               |%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%| 2.  B:                               |%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%| 3.  C:\STH\DATA                      |%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%| 4.  Other                            |%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%| 0.  Return to System                 |%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%#== <Character> ^ v <-/ or use mouse ==#%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%Stemhold and STH are registered trademarks of their owner.%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%Tallyroot is an independent program that%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%is not made, sold or endorsed by the owner of STH.%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


)";
// This box takes rows 10 to 16 and the database menu's takes rows 11 to 17. Row 17 is plain shade
// here, so nothing of the earlier box may be left when this menu comes up.
constexpr const char* kStartingMenu =
    R"(%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%% * Tallyroot * %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%% *     for     * %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%% Stemhold (tm) %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%#====Identify Starting Individual=====#%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%| 1.  Know RIN                        |%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%| 2.  Do not know RIN                 |%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%| 3.  Help screen                     |%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%| 4.  Change directory                |%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%| 0.  Return to System                |%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%#= <Character> ^ v <-/ or use mouse ==#%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%Stemhold and STH are registered trademarks of their owner.%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%Tallyroot is an independent program that%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%is not made, sold or endorsed by the owner of STH.%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


)";

// RIN 1 has parents, RIN 2 is deleted, RIN 3 has none; the header says 4, so
// RIN 4 lies past the end of the file.
constexpr const char* kSmallFamily = R"(
individual 1
  surname Ashdown
  given Lukas
  sex M
  parents 1
individual 2
  surname Ashdown
  given Ruth
  sex D
  parents 1
individual 3
  surname Bohm
  given Elsa
  sex F
marriage 1 3 3
name Zeller
header "4         "
)";

// The start of a row as long as `expected`: prompts and messages are written
// over the backdrop, which goes on behind them.
std::string RowStart(const Console& console, int row, std::string_view expected) {
  return RowText(console, row).substr(0, expected.size());
}

// Drive A holds the small family (HighestRin 4), B a database with HighestRin
// 5, C:\STH\DATA one with 7, and `other` (reached through "4.  Other") 9.
class MainFlow : public ::testing::Test {
 protected:
  // The folders are new for each test, so the drive letters must be mapped again here. A mapping
  // kept from an earlier test would lead to that test's folders.
  void SetUp() override {
    drive_a.Build(kSmallFamily);
    // One individual is enough to set the highest RIN: number 5 alone gives 5.
    drive_b.Build("individual 5\n  sex M\n");
    std::filesystem::create_directories(drive_c.path() / "STH" / "DATA");
    BuildDatabase("individual 7\n  sex F\n", (drive_c.path() / "STH" / "DATA").string());
    other.Build("individual 9\n  sex M\n");
    MapDrive('A', drive_a.path().string());
    MapDrive('B', drive_b.path().string());
    MapDrive('C', drive_c.path().string());
  }

  // Runs the program afresh on `keys` until it ends or wants another key.
  Ending Run(std::string_view keys) {
    // The old console is destroyed here, so a reference got from console() must not be used after
    // the next Run.
    test = std::make_unique<TestConsole>(keys);
    return RunUntilKeysRunOut(*test);
  }
  // There is no console until Run or a test has filled `test`, so this must not be called before
  // that.
  const Console& console() const { return test->console; }
  // The menu key is left out because the tests reach this prompt in several ways: by digit, by
  // arrow keys and by {Esc}.
  std::string OtherFolderKeys() const { return other.path().string() + "{Enter}"; }

  // Members are destroyed in reverse order, so the console declared after the folders goes before
  // they do.
  TempFolder drive_a, drive_b, drive_c, other;
  std::unique_ptr<TestConsole> test;
};

// The space before the full stop is part of the text. The message is 43 characters long, which is
// where the column range 1 to 43 in the colour check comes from.
const std::string kRangeMessageFor4 = "RINs must be between 1 and 4 .  Hit <Enter>";
const std::string kQuestionFor3 = "RIN = 3  Is this the individual? (Y/N)";

TEST_F(MainFlow, DatabaseMenuStandsOnTheBackdrop) {
  EXPECT_EQ(Run(""), Ending::kKeysExhausted);
  EXPECT_EQ(Picture(console()), kDatabaseMenu);
  EXPECT_EQ(ColoursOf(console(), 11, 22, 57), "14/7");  // title
  EXPECT_EQ(ColoursOf(console(), 12, 22, 57), "15/0");  // item 1 highlighted
  EXPECT_EQ(ColoursOf(console(), 13, 22, 57), "0/7");
  EXPECT_EQ(ColoursOf(console(), 17, 23, 56), "14/7");  // footer
  EXPECT_EQ(ColoursOf(console(), 14, 20, 20), "14/7");  // border
}

// The folder each way of leaving the database menu chooses shows in the
// range message, which names that database's HighestRin.
TEST_F(MainFlow, DatabaseMenuChoosesTheFolder) {
  // In the longest arrow case four {Down} go from item 1 to the last item and two {Up} go back to
  // item 3, the folder with highest RIN 7. {Esc} in this menu leads to the folder prompt, as item
  // 4 does, whereas in the starting menu it ends the program.
  const struct {
    std::string keys;
    std::string highest;
  } cases[] = {
      {"1", "4"},
      {"2", "5"},
      {"3", "7"},
      {"{Enter}", "4"},
      {"{Down}{Enter}", "5"},
      {"{Down}{Down}{Down}{Down}{Up}{Up}{Enter}", "7"},
      {"4" + OtherFolderKeys(), "9"},
      {"{Down}{Down}{Down}{Enter}" + OtherFolderKeys(), "9"},
      {"{Esc}" + OtherFolderKeys(), "9"},
      {"4A:{Enter}", "4"},
  };
  for (const auto& c : cases) {
    // The 1 chooses "Know RIN", and the reply 0 is below any valid RIN, so the range message
    // appears for each database.
    EXPECT_EQ(Run(c.keys + "1" + "0{Enter}"), Ending::kKeysExhausted) << c.keys;
    const std::string message = "RINs must be between 1 and " + c.highest + " .  Hit <Enter>";
    EXPECT_EQ(RowStart(console(), 17, message), message) << c.keys;
  }
}

TEST_F(MainFlow, FolderPromptStandsOnRow18InTheMenusColours) {
  // No {Enter} follows, so the run stops in the middle of typing with the prompt and the reply
  // still on the screen.
  EXPECT_EQ(Run("4/some"), Ending::kKeysExhausted);
  EXPECT_EQ(RowText(console(), 18).substr(24, 31), "Location of STH database: /some");
  // The prompt's 26 characters and the 5 typed ones start in column 25 and so end in column 55.
  EXPECT_EQ(ColoursOf(console(), 18, 25, 55), "15/0");
}

// A backslash is added unless the reply already ends in one. Nothing else is changed: an empty
// reply becomes a lone backslash, forward slashes stay, and the spaces around " B: " are kept,
// with the backslash after the last one.
TEST(DatabaseFolderFromReply, EndsInABackslash) {
  EXPECT_EQ(DatabaseFolderFromReply(""), "\\");
  EXPECT_EQ(DatabaseFolderFromReply("A:"), "A:\\");
  EXPECT_EQ(DatabaseFolderFromReply("C:\\FAMILY\\"), "C:\\FAMILY\\");
  EXPECT_EQ(DatabaseFolderFromReply("/home/anna/smith"), "/home/anna/smith\\");
  EXPECT_EQ(DatabaseFolderFromReply(" B: "), " B: \\");
}

TEST_F(MainFlow, LeavingTheProgramClearsTheScreen) {
  // The second string also shows that the highlight stops at the last item. Four {Down} reach it
  // from item 1 and the others must leave it there; if it went round, {Enter} would open drive A
  // or B instead of ending the program.
  for (const char* keys : {"0", "{Up}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}", "10", "1{Esc}",
                           "1{Down}{Down}{Down}{Down}{Enter}"}) {
    EXPECT_EQ(Run(keys), Ending::kProgramEnd) << keys;
    EXPECT_EQ(TrimmedScreen(console()), std::string(25, '\n')) << keys;
  }
}

TEST_F(MainFlow, StartingMenuFollowsTheDatabase) {
  EXPECT_EQ(Run("1"), Ending::kKeysExhausted);
  EXPECT_EQ(Picture(console()), kStartingMenu);
  EXPECT_EQ(ColoursOf(console(), 11, 26, 60), "15/0");
}

TEST_F(MainFlow, RinOutOfRangeIsRefusedAndTheMenuComesBack) {
  // The header gives 4, so 5 is the first number too high. The empty reply and 0.4 are refused for
  // their range, unlike letters, which are asked for again.
  for (const std::string reply : {"0", "-3", "5", "", "0.4"}) {
    EXPECT_EQ(Run("11" + reply + "{Enter}"), Ending::kKeysExhausted) << reply;
    const std::string prompt = "Which RIN? " + reply;
    EXPECT_EQ(RowStart(console(), 16, prompt), prompt) << reply;
    EXPECT_EQ(RowStart(console(), 17, kRangeMessageFor4), kRangeMessageFor4) << reply;
    EXPECT_EQ(ColoursOf(console(), 17, 1, 43), "14/4") << reply;
  }
  // Any key dismisses the message, here {F1}, and the menu starts over with its first item
  // highlighted.
  EXPECT_EQ(Run("115{Enter}{F1}"), Ending::kKeysExhausted);
  EXPECT_EQ(Picture(console()), kStartingMenu);
  EXPECT_EQ(ColoursOf(console(), 11, 26, 60), "15/0");
  EXPECT_EQ(ColoursOf(console(), 12, 26, 60), "0/7");
}

TEST_F(MainFlow, ReplyThatIsNoNumberIsAskedForAgain) {
  EXPECT_EQ(Run("11abc{Enter}"), Ending::kKeysExhausted);
  EXPECT_EQ(RowStart(console(), 16, "Which RIN? abc"), "Which RIN? abc");
  EXPECT_EQ(RowStart(console(), 17, "Redo from start"), "Redo from start");
  EXPECT_EQ(RowStart(console(), 18, "? "), "? ");
  // The range message goes to row 17 even though the second reply was typed on row 18, so it
  // overwrites "Redo from start".
  EXPECT_EQ(Run("11abc{Enter}9{Enter}"), Ending::kKeysExhausted);
  EXPECT_EQ(RowStart(console(), 17, kRangeMessageFor4), kRangeMessageFor4);
}

TEST_F(MainFlow, TypedRinIsShownAndAskedAbout) {
  // The keys are 1 for drive A, 1 for "Know RIN", and 3 with {Enter} as the RIN.
  EXPECT_EQ(Run("113{Enter}"), Ending::kKeysExhausted);
  EXPECT_EQ(TrimmedRow(console(), 1), std::string(30, ' ') + "Individual Search");
  EXPECT_EQ(TrimmedRow(console(), 3).substr(0, 13), "Surname: Bohm");
  EXPECT_EQ(TrimmedRow(console(), 23), kQuestionFor3);
  EXPECT_EQ(ColoursOf(console(), 23, 1, 38), "14/4");

  // Only Y and N in either case answer the question. Other keys, {Enter} and {Esc} among them, are
  // taken and leave it standing.
  EXPECT_EQ(Run("113{Enter}x{F1}{Enter}{Esc}"), Ending::kKeysExhausted);
  EXPECT_EQ(TrimmedRow(console(), 23), kQuestionFor3);

  for (const char* no : {"n", "N"}) {
    EXPECT_EQ(Run(std::string("113{Enter}x") + no), Ending::kKeysExhausted) << no;
    EXPECT_EQ(Picture(console()), kStartingMenu) << no;
  }
}

// RIN 2 has parents on record, so its refusal comes from the deletion alone. RIN 4 is within the
// header's range but has no record, and it is treated as an individual without parents.
TEST_F(MainFlow, AcceptanceRefusesDeletedAndParentlessIndividuals) {
  const struct {
    const char* keys;
    std::string refusal;
  } cases[] = {
      {"112{Enter}y", "Individual record is deleted.  Hit <Enter>"},
      {"113{Enter}Y", "Individual has no parents.  Hit <Enter>"},
      {"114{Enter}y", "Individual has no parents.  Hit <Enter>"},  // past the file's end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.keys), Ending::kKeysExhausted) << c.keys;
    EXPECT_EQ(TrimmedRow(console(), 23), c.refusal) << c.keys;
    const int end = static_cast<int>(c.refusal.size());
    EXPECT_EQ(ColoursOf(console(), 23, 1, end), "14/4") << c.keys;
    // The highlight ends with the text, and the columns after it keep the 7/1 of the individual's
    // screen.
    EXPECT_EQ(ColoursOf(console(), 23, end + 1, 60), "7/1") << c.keys;
  }
  EXPECT_EQ(Run("112{Enter}Y{Del}"), Ending::kKeysExhausted);
  EXPECT_EQ(Picture(console()), kStartingMenu);
}

TEST_F(MainFlow, ChangeDirectoryReadsTheNewHeader) {
  EXPECT_EQ(Run("14"), Ending::kKeysExhausted);
  EXPECT_EQ(Picture(console()), kDatabaseMenu);
  // After 1 for drive A, 4 changes the directory, 2 takes drive B, 1 asks for a RIN and 9 is the
  // reply. The message must name drive B's highest RIN, 5; a 4 would mean the first header was
  // still in use.
  EXPECT_EQ(Run("14219{Enter}"), Ending::kKeysExhausted);
  const std::string message = "RINs must be between 1 and 5 .  Hit <Enter>";
  EXPECT_EQ(RowStart(console(), 17, message), message);
}

TEST_F(MainFlow, MissingFolderEndsWithErrorNumber76) {
  // The folder is below an existing one but is not created, so opening the database there fails.
  const std::string keys = "4" + (drive_a.path() / "missing").string() + "{Enter}";
  EXPECT_EQ(Run(keys), Ending::kKeysExhausted);
  EXPECT_EQ(TrimmedRow(console(), 23), "Error number  76  has occurred.");
  EXPECT_EQ(ColoursOf(console(), 23, 1, 31), "14/4");
  EXPECT_EQ(Run(keys + "x"), Ending::kProgramEnd);
  EXPECT_EQ(TrimmedScreen(console()), std::string(25, '\n'));
}

TEST_F(MainFlow, SearchThatIsQuitOrFindsNothingReturnsToTheMenu) {
  // {F2} followed by y leaves the search without a match being looked for.
  EXPECT_EQ(Run("12{F2}y"), Ending::kKeysExhausted);
  EXPECT_EQ(Picture(console()), kStartingMenu);

  // Zeller is in the family's name file, but no individual bears it, so the name is known and the
  // search still finds nobody.
  EXPECT_EQ(Run("12Zeller{F1}"), Ending::kKeysExhausted);
  EXPECT_EQ(TrimmedRow(console(), 23), "No match found.  Hit <Enter>");
  EXPECT_EQ(ColoursOf(console(), 23, 1, 28), "14/4");
  EXPECT_EQ(Run("12Zeller{F1}x"), Ending::kKeysExhausted);
  EXPECT_EQ(Picture(console()), kStartingMenu);
}

// A match the user takes goes through the same checks as a typed RIN.
TEST_F(MainFlow, SearchMatchTakenGoesThroughTheAcceptanceChecks) {
  // Two individuals are named Ashdown. In "nyy" the n turns down RIN 1 and the last y takes RIN 2,
  // which is deleted. With a single y RIN 1 is taken; it has parents and passes, so the question
  // about the output comes next.
  const struct {
    const char* keys;
    std::string shown;
  } cases[] = {
      {"12Bohm{F1}y", "Individual has no parents.  Hit <Enter>"},
      {"12Ashdown{F1}nyy", "Individual record is deleted.  Hit <Enter>"},
      {"12Ashdown{F1}y", "What is the location of the output?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.keys), Ending::kKeysExhausted) << c.keys;
    EXPECT_NE(TrimmedScreen(console()).find(c.shown), std::string::npos) << c.keys;
  }
}

// An existing folder without INDIV2.DAT gets an empty one, which stays, and
// so has no valid RIN.
TEST_F(MainFlow, FolderWithoutTheDatabaseHasNoValidRin) {
  const TempFolder empty;
  // The last 1 is the reply to the RIN prompt. It is the lowest valid RIN elsewhere, and here it
  // is refused because the highest is 0.
  EXPECT_EQ(Run("4" + empty.path().string() + "{Enter}11{Enter}"), Ending::kKeysExhausted);
  const std::string message = "RINs must be between 1 and 0 .  Hit <Enter>";
  EXPECT_EQ(RowStart(console(), 17, message), message);
  // This has to stop the test on failure, since file_size throws for a file that does not exist.
  ASSERT_TRUE(std::filesystem::exists(empty.File("INDIV2.DAT")));
  EXPECT_EQ(std::filesystem::file_size(empty.File("INDIV2.DAT")), 0u);
}

// A printer failure during any output reaches the handler RunProgram put in
// place, and the output is made again after a key.
TEST_F(MainFlow, PrinterFailureIsRetriedThroughTheInstalledHandler) {
  // This run is needed first: it makes the console and lets the program put its handler in place.
  // The prints below then go straight to that console.
  EXPECT_EQ(Run(""), Ending::kKeysExhausted);
  test->printer.failures = {27};
  // There is no key left, so the handler's wait throws through PrintText with the message still
  // shown.
  EXPECT_THROW(PrintText(test->console, kToPrinter, "Generation", false), KeysExhausted);
  EXPECT_EQ(TrimmedRow(console(), 23),
            "The printer is out of paper.  Fill it with paper and hit any key to continue.");

  test->printer.failures = {24};
  // The key must be queued beforehand, because the handler waits for it inside the PrintText call
  // below.
  test->terminal.Type("x");
  PrintText(test->console, kToPrinter, "Generation", false);
  // The text arrives exactly once: neither the print given up above nor the failed first try of
  // this one left anything behind.
  EXPECT_EQ(test->printer.bytes, "Generation");
  EXPECT_EQ(TrimmedRow(console(), 1), std::string(80, static_cast<char>(178)));
}

// Memory running out in the middle of a report ends the program as error 7
// does: its message, a key, and the end with the error.
TEST_F(MainFlow, RunningOutOfMemoryIsError7) {
  // The console is made here and not by Run because the failure must be queued before the program
  // starts. The keys take RIN 1 from drive A, accept it with Y and choose the printer with 2, so
  // the failure strikes during the report.
  test = std::make_unique<TestConsole>("111{Enter}Y2");
  test->printer.failures = {kNoMemory};
  EXPECT_THROW(RunProgram(test->console), KeysExhausted);
  EXPECT_NE(ScreenText(console()).find("Error number  7  has occurred."), std::string::npos)
      << ScreenText(console());

  test = std::make_unique<TestConsole>("111{Enter}Y2x");
  test->printer.failures = {kNoMemory};
  try {
    // RunProgram is called directly so that the test can catch ProgramEnd and read the error in
    // it.
    RunProgram(test->console);
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramEnd& end) {
    ASSERT_TRUE(end.error.has_value());
    EXPECT_EQ(end.error->number, 7);
  }
}

// An error that ends the program goes out with the end, path and all, for
// the program entry to name on standard error: one the main flow meets, and a
// printer's that came through the installed handler.
TEST_F(MainFlow, ErrorThatEndsTheProgramLeavesWithIt) {
  const std::string missing = (drive_a.path() / "missing").string();
  test = std::make_unique<TestConsole>("4" + missing + "{Enter}x");
  try {
    RunProgram(test->console);
  } catch (const ProgramEnd& end) {
    ASSERT_TRUE(end.error.has_value());
    EXPECT_EQ(end.error->number, 76);
    // The path is the folder as it was typed, without a backslash at its end.
    EXPECT_EQ(end.error->path, missing);
  }

  EXPECT_EQ(Run(""), Ending::kKeysExhausted);
  // 68 is not one of the two printer errors that are tried again, so after the key the handler
  // throws ProgramEnd out of PrintText.
  test->printer.failures = {68};
  test->terminal.Type("x");
  try {
    PrintText(test->console, kToPrinter, "Generation", false);
    ADD_FAILURE() << "error 68 did not end the program";
  } catch (const ProgramEnd& end) {
    ASSERT_TRUE(end.error.has_value());
    EXPECT_EQ(end.error->number, 68);
  }
}

}  // namespace
}  // namespace tallyroot::testing
