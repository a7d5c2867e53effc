/*
 * Scripts a filled-in form and follows the scan behind F1: which RINs it offers, how it shows and
 * asks about each, and what the answers lead to. The result starts at 0 and stays so when the scan
 * runs out; a chosen match sets it to its RIN and giving up sets it to -1. Offered declines every
 * match to collect the full list, while the later tests type the answers themselves and look at
 * the screen that is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "database/readers.h"
#include "tests/search/search_run.h"

namespace tallyroot {
namespace {

using testing::ColoursAt;
using testing::SearchRun;
using testing::TempFolder;
using testing::TrimmedRow;
using testing::TrimmedScreen;

// Built for near misses: four birth dates share 5 MAR 1850, but RIN 2 has ABT and RIN 3 a second
// year. RIN 3 is marked deleted by its sex D, and RIN 5 is the last record, where a scan that
// stops one short would fail.
constexpr const char* kFamily = R"(
individual 1
  surname Smith
  given John
  sex M
  birth 5 MAR 1850 @ York
individual 2
  surname Jones
  given John
  sex F
  birth ABT 5 MAR 1850 @ Leeds
individual 3
  surname Smith
  given Mary
  sex D
  birth 5 MAR 1850/1851
individual 4
  surname Green
  birth 5 MAR 1850 @ Leeds
individual 5
  surname Brown
  sex M
)";

std::string Question(int rin) {
  return "RIN = " + std::to_string(rin) + "  Is this the match? (Y/N)";
}

TEST(SearchScan, OffersEveryMatchInRinOrder) {
  TempFolder folder;
  folder.Build(kFamily);
  // Two Downs lead from the surname by way of given name 2 to the birth date, a third to birth
  // place 1. In the last case the date fits only RIN 2 and York only RIN 1; all criteria must hold
  // for the same person, so nobody is offered.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"{F1}", {1, 2, 3, 4, 5}},                // no criterion used
      {"Smith{F1}", {1, 3}},                    // the deleted RIN 3 too
      {"{Tab}John{F1}", {1, 2}},                //
      {"Smith{Tab}Mary{F1}", {3}},              //
      {"{Down}{Down}5 mar 1850{F1}", {1, 4}},   // not ABT, not a second year
      {"{Down}{Down}{Down}leeds{F1}", {2, 4}},  // birth place 1
      {"Brown{F1}", {5}},                       // the highest RIN
      {"{Tab}{Tab}M{F1}", {1, 5}},              // never the deleted one
      {"{Down}{Down}ABT 5 MAR 1850{Tab}york{F1}", {}},
  };
  for (const auto& [keys, offered] : cases) {
    SearchRun run(keys);
    EXPECT_EQ(run.Offered(folder), offered) << keys;
  }
}

TEST(SearchScan, TestsTheRinsTheHeaderNames) {
  // The header's number sets the upper limit: with 3, RINs 4 and 5 are passed over although they
  // are stored. A blank or negative number leaves nothing to scan.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {R"(header "         3")", {1, 2, 3}},
      {R"(header "          ")", {}},
      {R"(header "        -2")", {}},
  };
  for (const auto& [header, offered] : cases) {
    TempFolder folder;
    folder.Build(std::string(kFamily) + header + "\n");
    SearchRun run("{F1}");
    EXPECT_EQ(run.Offered(folder), offered) << header;
    if (offered.empty()) {
      // The record is still as constructed, so no individual was read into it.
      EXPECT_EQ(run.record, IndividualRecord{}) << "read: " << header;
    }
  }
}

// Records past the end of the file read as zeros: an untouched form offers
// them, a used criterion can never match them, so that scan ends with the
// file even when a damaged header names two thousand million individuals.
TEST(SearchScan, ReadsPastTheEndOnlyWhereAZeroRecordCouldMatch) {
  const struct {
    const char* header;
    const char* keys;
    std::vector<int> offered;
  } cases[] = {
      {R"(header "         7")", "{F1}", {1, 2, 3, 4, 5, 6, 7}},
      {R"(header "2000000000")", "Brown{F1}", {5}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Build(std::string(kFamily) + c.header + "\n");
    SearchRun run(c.keys);
    EXPECT_EQ(run.Offered(folder), c.offered) << c.header;
  }
}

TEST(SearchScan, ShowsEachMatchInTheFormAndAsksAboutIt) {
  TempFolder folder;
  folder.Build(kFamily);
  SearchRun run("smith{F1}");

  // No answer is scripted, so the run ends while the question about RIN 1 is on the screen.
  EXPECT_THROW(run.Run(folder), KeysExhausted);

  EXPECT_EQ(TrimmedScreen(run.console),
            R"(                              Individual Search
===============================================================================
Surname: Smith             Given1: John              Sex: M
Given2:                    Given3:                   Title:
-------------------------------------------------------------------------------
Birth date:  5 Mar 1850
Place1: York                       Place2:
Place3:                            Place4:
-------------------------------------------------------------------------------
Christening date:
Place1:                            Place2:
Place3:                            Place4:
-------------------------------------------------------------------------------
Death date:
Place1:                            Place2:
Place3:                            Place4:
-------------------------------------------------------------------------------
Burial date:
Place1:                            Place2:
Place3:                            Place4:
===============================================================================

RIN = 1  Is this the match? (Y/N)


)");
  // The question for a one-digit RIN is 33 characters long; column 34 is the first outside it and
  // keeps the form's colours.
  EXPECT_EQ(ColoursAt(run.console, 23, 1), "14/4");
  EXPECT_EQ(ColoursAt(run.console, 23, 33), "14/4");
  EXPECT_EQ(ColoursAt(run.console, 23, 34), "7/1");
  EXPECT_EQ(ColoursAt(run.console, 3, 10), "7/1");
  EXPECT_EQ(run.console.foreground, 7);
  EXPECT_EQ(run.console.background, 1);
}

TEST(SearchScan, NoThenYesGoesOnToTheNextMatchAndYesTakesIt) {
  TempFolder folder;
  folder.Build(kFamily);
  SearchRun run("Smith{F1}x{F1}NqYy");

  EXPECT_EQ(run.Run(folder), 3);

  // The last six keys are x, F1, N, q, Y and y. The question about RIN 1 ignores x and F1, N
  // brings up the second question, which ignores q, and Y moves on to RIN 3, which y accepts.
  const std::vector<std::string> answered(run.terminal.rows_at_keys.end() - 6,
                                          run.terminal.rows_at_keys.end());
  EXPECT_EQ(answered, (std::vector<std::string>{Question(1), Question(1), Question(1),
                                                "Continue with the search? (Y/N)",
                                                "Continue with the search? (Y/N)", Question(3)}));
  EXPECT_EQ(TrimmedRow(run.console, 3).substr(0, 39), "Surname: Smith             Given1: Mary");
  IndividualRecord third;
  ReadIndividual(folder.DatabaseFolder(), 3, third);
  // The caller's record holds the chosen individual, not the one declined before.
  EXPECT_EQ(run.record, third);
}

TEST(SearchScan, ContinuingLeavesTheAnswerBehindTheQuestion) {
  TempFolder folder;
  folder.Build(kFamily);
  SearchRun run("Brown{F1}nY");

  // Brown is RIN 5, the highest, so going on finds no one else and the result keeps its 0.
  EXPECT_EQ(run.Run(folder), 0);

  EXPECT_EQ(TrimmedRow(run.console, 23), "Continue with the search? (Y/N) Y");
  // The question ends in column 31; the typed Y stands in column 33 in the form's colours.
  EXPECT_EQ(ColoursAt(run.console, 23, 31), "14/4");
  EXPECT_EQ(ColoursAt(run.console, 23, 33), "7/1");
  EXPECT_EQ(TrimmedRow(run.console, 3).substr(0, 14), "Surname: Brown");
}

TEST(SearchScan, NoTwiceGivesUpAtOnce) {
  TempFolder folder;
  folder.Build(kFamily);
  SearchRun run("Smith{F1}Nn");

  // Giving up here has the same result as quitting from the form. RIN 3 would match too but is
  // never shown: the form still holds John.
  EXPECT_EQ(run.Run(folder), -1);

  EXPECT_EQ(TrimmedRow(run.console, 23), "Continue with the search? (Y/N)");
  EXPECT_EQ(TrimmedRow(run.console, 3).substr(0, 39), "Surname: Smith             Given1: John");
}

TEST(SearchScan, WithoutAMatchLeavesTheResultAndTheSearchingLine) {
  TempFolder folder;
  folder.Build(kFamily);
  // The two Smiths have the sexes M and D, so F rules out both.
  SearchRun run("Smith{Tab}{Tab}F{F1}");

  EXPECT_EQ(run.Run(folder), 0);

  EXPECT_EQ(TrimmedRow(run.console, 23), "Searching ...");
  EXPECT_EQ(ColoursAt(run.console, 23, 1), "7/1");
  EXPECT_EQ(TrimmedRow(run.console, 25), "F1 - Search   F2 - Quit");
}

}  // namespace
}  // namespace tallyroot
