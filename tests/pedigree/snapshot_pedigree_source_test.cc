#include "pedigree/snapshot_pedigree_source.h"

#include <gtest/gtest.h>

#include "database/readers.h"
#include "pedigree/parents.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::TempFolder;

// Each RIN as the list walk reads it: sound parents, a deleted individual,
// no parents' marriage, parents out of range, a marriage number the readers
// refuse, and records past the cut end of the file.
TEST(SnapshotPedigreeSource, GivesAndRaisesWhatTheRecordReadersDo) {
  TempFolder temp;
  temp.Build(R"(
    individual 1
      sex M
      parents 1
    marriage 1 3 2
    individual 2
      sex F
      parents 2
    marriage 2 9 -4
    individual 3
      sex D
      parents 1
    individual 4
      parents -1
    individual 5
      parents 32767
    individual 6
      sex M
      parents 3
    marriage 3 6 6
    individual 7
      parents 1
    header "8"
    truncate INDIV2.DAT 650
  )");
  const std::string folder = temp.DatabaseFolder();
  const DatabaseSnapshot snapshot(folder);
  SnapshotPedigreeSource source(snapshot);
  IndividualRecord individual;
  MarriageRecord marriage;
  // Twice each, as a walk asks again for an ancestor it meets again.
  for (int round = 0; round < 2; ++round) {
    for (std::int32_t rin = 1; rin <= 9; ++rin) {
      ReadIndividual(folder, rin, individual);
      EXPECT_EQ(source.Sex(rin), static_cast<char>(individual.sex)) << rin;
      Parents read{};
      const int error =
          RaisedError([&] { read = Widened(ReadParents(folder, rin, 8, individual, marriage)); });
      Parents taken{};
      EXPECT_EQ(RaisedError([&] { taken = source.ParentsOf(rin); }), error) << rin;
      EXPECT_EQ(taken, read) << rin;
    }
  }
  EXPECT_EQ(source.ParentsOf(1), (Parents{3, 2}));
  EXPECT_EQ(source.ParentsOf(2), (Parents{0, 0}));
  EXPECT_EQ(source.ParentsOf(6), (Parents{6, 6}));
  EXPECT_EQ(RaisedError([&] { source.ParentsOf(4); }), 63);
  EXPECT_EQ(RaisedError([&] { source.ParentsOf(5); }), 63);
}

}  // namespace
}  // namespace tallyroot
