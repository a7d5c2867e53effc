#include "batch/census.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <new>

#include "batch/batch_output.h"
#include "batch/census_formats.h"
#include "batch/census_walks.h"
#include "batch/html_page.h"
#include "count/report_header.h"
#include "pedigree/gedcom_pedigree_source.h"
#include "pedigree/snapshot_pedigree_source.h"
#include "pedigree/walk_pedigree.h"
#include "platform/error_numbers.h"
#include "platform/files/dos_path.h"
#include "platform/interruption.h"
#include "platform/run_time_error.h"
#include "platform/text/utf8_text.h"

namespace tallyroot {
namespace {

constexpr int kCounted = 0;
constexpr int kRowFailed = 1;

// The row of `rin`: its name is read first and its walk then, as a single
// count does, so that a name that cannot be read ends the row before its
// walk.
CensusRow RowOf(const DatabaseSnapshot& snapshot, std::int32_t rin, const CensusWalk& walk) {
  CensusRow row;
  row.key = std::to_string(rin);
  const IndividualRecord individual = snapshot.Individual(rin);
  try {
    row.name = Utf8FromCp437(JoinedNamesOf(
        individual, [&snapshot](std::int16_t node) { return snapshot.NameText(node); }));
    row.birth = BirthText(individual);
  } catch (const RunTimeError& error) {
    // The row says how it ended; the census goes on with the next.
    row.error = error.number;
    return row;
  }
  row.totals = walk.totals;
  row.error = walk.error;
  return row;
}

// The census of `people` over `census`, each row made by `row_of` from its
// person and walk, written in the asked form with `key` naming the person.
int WriteCensus(const BatchCountOptions& options, const std::string& date, std::ostream& out,
                std::ostream& err, ProgressLine& progress, const CensusSource& census,
                const std::vector<std::int32_t>& people, const Column& key, std::string_view folder,
                const std::function<CensusRow(std::int32_t, const CensusWalk&)>& row_of) {
  BatchOutput output(options.output, folder, out);
  const BatchWrite write = WriteClearingProgress(output, progress);
  const std::unique_ptr<CensusSink> sink = options.format == BatchFormat::kHtml
                                               ? MakeHtmlCensusSink(write, date, key)
                                               : MakeCensusSink(options.format, write, date, key);
  const auto everyone = static_cast<std::int64_t>(people.size());
  std::int32_t errors = 0;
  try {
    const CensusWalks walks = WalkEveryone(census, people, [&](std::int64_t done) {
      ThrowIfInterrupted();
      if (progress.Due()) {
        progress.Show(PeopleProgress(done, everyone, progress.Elapsed(), progress.Room()));
      }
    });
    for (std::size_t i = 0; i < people.size(); ++i) {
      ThrowIfInterrupted();
      const CensusRow row = row_of(people[i], walks[i]);
      if (row.error != 0) ++errors;
      sink->Row(row);
    }
    sink->End(errors);
  } catch (const Interruption& interruption) {
    // The rows so far go to standard output with the signal named where the
    // form has a place for it; a named file stays as it was.
    try {
      const InterruptionsHeld ending;
      sink->Interrupted(errors, SignalName(interruption.signal_number));
    } catch (const RunTimeError&) {
      // The output failing now changes nothing: the signal ends the count.
    }
    output.Abandon();
    throw;
  } catch (const RunTimeError&) {
    // Only the output can fail here, and a failed output is not put in place.
    output.Close();
    throw;
  } catch (const std::bad_alloc&) {
    // The rows so far stay with standard output; a named file is left as it
    // was, since the census did not end.
    output.Abandon();
    RaiseError(kOutOfMemory);
  }
  output.Close();
  progress.Clear();
  if (errors == 0) return kCounted;
  err << "tallyroot: " << errors << " of " << people.size() << " rows ended in an error\n";
  return kRowFailed;
}

}  // namespace

std::int32_t HighestCensusRin(const DatabaseSnapshot& snapshot) {
  return std::min<std::int32_t>(snapshot.highest_rin(), std::numeric_limits<std::int16_t>::max());
}

int CountEveryone(const BatchCountOptions& options, const std::string& date, std::ostream& out,
                  std::ostream& err, ProgressLine& progress) {
  const std::string folder = FolderPath(options.database);
  const DatabaseSnapshot snapshot(folder);
  const std::int32_t highest = HighestCensusRin(snapshot);
  std::vector<std::int32_t> people;
  for (std::int32_t rin = 1; rin <= highest; ++rin) {
    if (snapshot.Individual(rin).sex != kDeletedSex) people.push_back(rin);
  }

  const CensusSource census{
      [&snapshot] { return std::make_unique<SnapshotPedigreeSource>(snapshot); },
      StemholdLimits{snapshot.highest_rin()}, kStemholdPeople};
  return WriteCensus(
      options, date, out, err, progress, census, people, kPersonKey, folder,
      [&snapshot](std::int32_t rin, const CensusWalk& walk) { return RowOf(snapshot, rin, walk); });
}

int CountEveryone(const GedcomTree& tree, const BatchCountOptions& options, const std::string& date,
                  std::ostream& out, std::ostream& err, ProgressLine& progress) {
  std::vector<std::int32_t> people(tree.size());
  for (std::uint32_t individual = 0; individual < tree.size(); ++individual) {
    people[individual] = GedcomPerson(individual);
  }
  const auto size = static_cast<std::int32_t>(tree.size());
  const CensusSource census{[&tree] { return std::make_unique<GedcomPedigreeSource>(tree); },
                            std::nullopt, size};
  return WriteCensus(options, date, out, err, progress, census, people, kGedcomPersonKey, {},
                     [&tree](std::int32_t person, const CensusWalk& walk) {
                       const std::uint32_t individual = GedcomIndividual(person);
                       CensusRow row;
                       row.key = tree.Xref(individual);
                       row.name = tree.Name(individual);
                       row.birth = tree.Birth(individual);
                       row.totals = walk.totals;
                       row.error = walk.error;
                       return row;
                     });
}

}  // namespace tallyroot
