/*
 * Scripts keys into the Individual Search and checks how the form reacts: moving between fields,
 * validating names and sex, and quitting. A run whose keys give out throws KeysExhausted at the
 * next wait, so the console can be read as it stood while the form waited for input. Where the
 * criteria matter, Offered lets the scan run to its end and collects the RINs it proposes. Row 23,
 * noted at every key taken, shows which message or question was up at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "search/form_fields.h"
#include "tests/search/search_run.h"

namespace tallyroot {
namespace {

using testing::ColoursAt;
using testing::SearchRun;
using testing::TempFolder;
using testing::TrimmedRow;

// Surnames, given names and sex bytes overlap differently, so each criterion picks its own set:
// Smith gives 1 and 3, John gives 1 and 2. The sexes are four different characters, among them a
// digit and a lower-case m.
constexpr const char* kFamily = R"(
individual 1
  surname Smith
  given John
  sex M
individual 2
  surname Jones
  given John
  sex F
individual 3
  surname Smith
  given Mary
  sex 1
individual 4
  surname Brown
  sex m
)";

std::string Repeated(std::string_view key, int times) {
  // Zero times gives an empty string, which the navigation test needs for field 1.
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key;
  return keys;
}

std::pair<int, int> Cursor(const Console& console) {
  return {CursorRow(console), CursorColumn(console)};
}

std::pair<int, int> FieldStart(int number) {
  return {FormFieldNumber(number).row, FormFieldNumber(number).column};
}

TEST(SearchForm, DrawsTheFormWithItsKeyLineAndEditsTheSurnameFirst) {
  TempFolder folder;
  // The folder holds no database: drawing the form and waiting in the first field need none.
  SearchRun run("");

  EXPECT_THROW(run.Run(folder), KeysExhausted);

  EXPECT_EQ(TrimmedRow(run.console, 1), "                              Individual Search");
  EXPECT_EQ(TrimmedRow(run.console, 21), std::string(79, '='));
  EXPECT_EQ(TrimmedRow(run.console, 25), "F1 - Search   F2 - Quit");
  // F1 - Search covers columns 1 to 11 and F2 - Quit columns 15 to 23; the gap and the rest of the
  // row keep the form's colours.
  for (const int column : {1, 11, 15, 23}) EXPECT_EQ(ColoursAt(run.console, 25, column), "14/4");
  for (const int column : {12, 14, 24}) EXPECT_EQ(ColoursAt(run.console, 25, column), "7/1");
  EXPECT_EQ(ColoursAt(run.console, 3, 10), "7/1");
  EXPECT_EQ(run.console.foreground, 7);
  EXPECT_EQ(run.console.background, 1);
  EXPECT_EQ(Cursor(run.console), FieldStart(1));
}

// Each field is reached by Tab from the surname, left by one exit key, and
// the field edited next is told by where its editor puts the cursor.
TEST(SearchForm, MovesBetweenFieldsByTheNavigationTable) {
  struct Moves {
    int next, previous, up, down;
  };
  // Entry n - 1 belongs to field n. Next and previous run in a ring through all 26 fields, but up
  // and down do not undo each other: down from 5 leads to 7, while up from 7 leads to 4.
  const Moves expected[kFormFieldCount] = {
      {2, 26, 25, 4},   {3, 1, 26, 5},    {4, 2, 26, 6},    {5, 3, 1, 7},     {6, 4, 2, 7},
      {7, 5, 3, 7},     {8, 6, 4, 8},     {9, 7, 7, 10},    {10, 8, 7, 11},   {11, 9, 8, 12},
      {12, 10, 9, 12},  {13, 11, 10, 13}, {14, 12, 12, 15}, {15, 13, 12, 16}, {16, 14, 13, 17},
      {17, 15, 14, 17}, {18, 16, 15, 18}, {19, 17, 17, 20}, {20, 18, 17, 21}, {21, 19, 18, 22},
      {22, 20, 19, 22}, {23, 21, 20, 23}, {24, 22, 22, 25}, {25, 23, 22, 26}, {26, 24, 23, 1},
      {1, 25, 24, 1},
  };
  TempFolder folder;
  for (int from = 1; from <= kFormFieldCount; ++from) {
    const Moves& moves = expected[from - 1];
    for (const auto& [key, to] : {std::pair{"{Enter}", moves.next},
                                  {"{ShiftTab}", moves.previous},
                                  {"{Up}", moves.up},
                                  {"{Down}", moves.down}}) {
      // Each key gets a run of its own, as the script can end in only one field. Field 3 is
      // reached by two Tabs.
      SearchRun run(Repeated("{Tab}", from - 1) + key);
      EXPECT_THROW(run.Run(folder), KeysExhausted);
      EXPECT_EQ(Cursor(run.console), FieldStart(to)) << "field " << from << " " << key;
    }
  }
}

TEST(SearchForm, KeepsTheUserInANameFieldUntilTheNameIsFoundOrEmptied) {
  const std::string not_found = "Name not found in NAME2.DAT.  Hit <Enter>";
  TempFolder folder;
  folder.Build(kFamily);

  // Found after the correction: the scan offers only the Smiths.
  SearchRun corrected("Nobody{F1}{Enter}{CtrlY}smith{F1}");
  EXPECT_EQ(corrected.Offered(folder), (std::vector<int>{1, 3}));
  // Nobody takes keys 0 to 5 and F1 is key 6, so key 7 is the Enter that dismisses the message and
  // key 8, Ctrl+Y, already finds the row erased.
  EXPECT_EQ(corrected.terminal.rows_at_keys[7], not_found);
  EXPECT_EQ(corrected.terminal.rows_at_keys[8], "");

  // Emptied: the Tab that left the unknown name was disregarded, so this Tab
  // is the first to move on, from the surname to given name 1.
  SearchRun emptied("Nobody{Tab}{Enter}{CtrlY}{Tab}");
  EXPECT_THROW(emptied.Run(folder), KeysExhausted);
  EXPECT_EQ(Cursor(emptied.console), FieldStart(2));

  // Waiting in the field again, the text as typed still in it.
  SearchRun waiting("Nobody{Down}{Enter}");
  EXPECT_THROW(waiting.Run(folder), KeysExhausted);
  EXPECT_EQ(Cursor(waiting.console), FieldStart(1));
  // The surname cell starts in column 10, which is offset 9.
  EXPECT_EQ(TrimmedRow(waiting.console, 3).substr(9, 6), "Nobody");
  EXPECT_EQ(TrimmedRow(waiting.console, 23), "");
}

TEST(SearchForm, TakesTheSexInCapitalsAndRefusesOtherLettersSilently) {
  struct Case {
    const char* keys;
    int field;  // where the editor waits afterwards
    char shown;
  };
  // M is shown as a capital and still stands after leaving and coming back. X and Z are refused
  // whether Tab or F1 ends the field, yet stay visible in it. Digits and character 130 pass
  // unchanged.
  const Case cases[] = {
      {"{Tab}{Tab}m{Tab}{ShiftTab}", 3, 'M'},
      {"{Tab}{Tab}x{Tab}", 3, 'X'},
      {"{Tab}{Tab}z{F1}", 3, 'Z'},
      {"{Tab}{Tab}7{Tab}", 4, '7'},
      {"{Tab}{Tab}{#130}{Tab}", 4, '\x82'},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SearchRun run(c.keys);
    EXPECT_THROW(run.Run(folder), KeysExhausted);
    EXPECT_EQ(Cursor(run.console), FieldStart(c.field)) << c.keys;
    // The cast is needed where char is signed: '\x82' would be negative there and never equal the
    // cell's code of 130.
    EXPECT_EQ(CellAt(run.console, 3, 59).code, static_cast<std::uint8_t>(c.shown)) << c.keys;
    EXPECT_EQ(TrimmedRow(run.console, 23), "") << c.keys;
  }
}

TEST(SearchForm, SearchesByTheSexCriterion) {
  TempFolder folder;
  folder.Build(kFamily);
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"{Tab}{Tab}m{F1}", {1}},  // never the lower-case m of RIN 4
      {"{Tab}{Tab}F{F1}", {2}},
      {"{Tab}{Tab}1{F1}", {3}},
      {"{Tab}{Tab}{F1}", {1, 2, 3, 4}},
  };
  for (const auto& [keys, offered] : cases) {
    SearchRun run(keys);
    EXPECT_EQ(run.Offered(folder), offered) << keys;
  }
}

TEST(SearchForm, QuitQuestionNoKeepsTheTextButNotItsCriterion) {
  TempFolder folder;
  folder.Build(kFamily);

  // The Tabs lead from given name 1 past sex and given name 2, so Jones is typed into given name
  // 3.
  SearchRun asked("{Tab}John{Tab}{Tab}{Tab}Jones{F2}N");
  EXPECT_THROW(asked.Run(folder), KeysExhausted);
  EXPECT_EQ(asked.terminal.rows_at_keys.back(), "Are you sure? (Y/N)");
  EXPECT_EQ(TrimmedRow(asked.console, 23), "");
  EXPECT_EQ(Cursor(asked.console), FieldStart(1));
  EXPECT_EQ(TrimmedRow(asked.console, 4).substr(35, 5), "Jones");

  // John was left by Tab and counts; Jones was left by F2 and does not.
  SearchRun scanned("{Tab}John{Tab}{Tab}{Tab}Jones{F2}n{F1}");
  // Nobody has Jones as third given name, so had it counted, the scan would have offered no one.
  EXPECT_EQ(scanned.Offered(folder), (std::vector<int>{1, 2}));
}

TEST(SearchForm, QuitQuestionYesGivesUpWithoutScanning) {
  TempFolder folder;
  folder.Build(kFamily);
  // F2 leaves even an unknown name without the message, and the question ignores any key but Y and
  // N in either case.
  for (const char* keys : {"{F2}Y", "{Tab}{Tab}{Tab}{F2}y", "Nobody{F2}Y", "{F2}q{F1}{Enter}Y"}) {
    SearchRun run(keys);
    EXPECT_EQ(run.Run(folder), -1) << keys;
    EXPECT_FALSE(run.terminal.KeysLeft()) << keys;
    EXPECT_EQ(TrimmedRow(run.console, 23), "Are you sure? (Y/N)") << keys;
  }
}

TEST(SearchForm, KeepsTheEditorMemoryOfTheCaller) {
  TempFolder folder;
  // Ctrl+Q is pressed inside the form and must still be noted in the caller's memory after
  // quitting; an editor working on its own copy would lose it.
  SearchRun run("{CtrlQ}{F2}Y");
  run.Run(folder);
  EXPECT_TRUE(run.memory.ctrl_q);
}

}  // namespace
}  // namespace tallyroot
