/*
 * Holds DatabaseSnapshot to the readers as its reference: for the same folder and number it must
 * give the same value or raise the same error. The files are built and cut before the snapshot is
 * taken and stay unchanged afterwards, so any difference comes from the snapshot.
 */
#include "database/snapshot.h"

#include <gtest/gtest.h>

#include <string>

#include "database/readers.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::TempFolder;

// Every record as the readers give it, the ones past the cut ends of the
// files and the numbers the readers refuse included.
TEST(DatabaseSnapshot, GivesEveryRecordAsTheReadersDo) {
  TempFolder temp;
  temp.Build(R"(
    individual 1
      surname Ashdown
      given Alfred | James
      sex M
      birth 5 MAR 1850 @ Leeds | Yorkshire
      parents 1
    marriage 1 2 3
    individual 2
      surname Ashdown
      sex M
      parents -1
    individual 3
      surname Garside
      given Ellen
      sex F
      parents 2
    marriage 2 -25536 3
    individual 4
      sex D
    name Seventeen-letters
    # RIN 3 is cut in the middle, RIN 4 lies wholly past the end.
    truncate INDIV2.DAT 320
    truncate MARR2.DAT 70
  )");
  const std::string folder = temp.DatabaseFolder();
  const DatabaseSnapshot snapshot(folder);
  EXPECT_EQ(snapshot.highest_rin(), ReadHighestRin(folder));
  EXPECT_EQ(snapshot.highest_rin(), 4);

  // Covers a refused number, the header as RIN 0, whole, cut and absent records, and two numbers
  // above the highest RIN.
  for (std::int32_t rin = -1; rin <= 6; ++rin) {
    IndividualRecord read;
    const int error = RaisedError([&] { ReadIndividual(folder, rin, read); });
    // If the snapshot raises, the inner comparison never runs and only the error numbers are
    // compared; otherwise both records must match.
    EXPECT_EQ(RaisedError([&] { EXPECT_EQ(snapshot.Individual(rin), read) << rin; }), error) << rin;
  }
  for (const int number_value : {-2, -1, 0, 1, 2, 3, 4, 32767}) {
    const auto number = static_cast<std::int16_t>(number_value);
    MarriageRecord read;
    const int error = RaisedError([&] { ReadMarriage(folder, number, read); });
    EXPECT_EQ(RaisedError([&] { EXPECT_EQ(snapshot.Marriage(number), read) << number; }), error)
        << number;
  }
  for (std::int16_t node = -1; node <= 12; ++node) {
    std::string read;
    const int error = RaisedError([&] { read = ReadNameText(folder, node); });
    EXPECT_EQ(RaisedError([&] { EXPECT_EQ(snapshot.NameText(node), read) << node; }), error)
        << node;
  }
  // Kept out of the loop above; node + 1 wraps below zero here.
  EXPECT_EQ(RaisedError([&] { snapshot.NameText(32767); }), 63);
}

TEST(DatabaseSnapshot, AMissingFolderRaises76) {
  TempFolder temp;
  // The constructor alone must raise, before any record is asked for.
  EXPECT_EQ(RaisedError([&] { DatabaseSnapshot(temp.DatabaseFolder() + "NONE\\"); }), 76);
}

}  // namespace
}  // namespace tallyroot
