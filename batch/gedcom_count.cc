#include "batch/gedcom_count.h"

#include <memory>
#include <new>
#include <optional>
#include <string>

#include "batch/batch_output.h"
#include "batch/census.h"
#include "batch/count_sinks.h"
#include "batch/path_refusals.h"
#include "batch/person_directory.h"
#include "batch/walk_progress.h"
#include "count/ancestor_tally.h"
#include "count/report_header.h"
#include "count/report_lines.h"
#include "gedcom/gedcom_reader.h"
#include "pedigree/gedcom_pedigree_source.h"
#include "pedigree/walk_pedigree.h"
#include "platform/error_description.h"
#include "platform/error_numbers.h"
#include "platform/files/dos_path.h"
#include "platform/interruption.h"
#include "platform/run_time_error.h"

namespace tallyroot {
namespace {

// The progress line's count, held at its largest past 63 bits.
std::int64_t ProgressCount(const LineCount& count) {
  return count > INT64_MAX ? INT64_MAX : static_cast<std::int64_t>(count.Small());
}

constexpr int kCounted = 0;
constexpr int kFailed = 1;
constexpr std::int64_t kQuietMilliseconds = 1000;

// The report's CR LF line ends as line feeds; the rest is ASCII but for the
// name, which is UTF-8 already.
std::string WithLineFeeds(const std::string& printed) {
  std::string text;
  for (std::size_t i = 0; i < printed.size(); ++i) {
    if (printed[i] == '\r' && i + 1 < printed.size() && printed[i + 1] == '\n') continue;
    text += printed[i];
  }
  return text;
}

void ReportWarnings(const GedcomTree& tree, const BatchCountOptions& options, std::ostream& err) {
  const std::string& file = tree.file_name;
  for (const std::string& line : WarningSummary(tree.warnings)) {
    err << "tallyroot: " << file << ": " << line << '\n';
  }
  if (!options.warnings) return;
  for (const GedcomWarning& warning : tree.warnings.each) {
    err << "tallyroot: " << file << ": " << DescribeWarning(warning) << '\n';
  }
  if (tree.warnings.not_kept > 0) {
    err << "tallyroot: " << file << ": " << tree.warnings.not_kept << " more not listed\n";
  }
}

// One walk of the engine over the tree, each generation passed to `shown`
// as it completes and to the progress line when the walk takes long.
struct GedcomWalk {
  const GedcomTree& tree;
  std::int32_t person;
  bool rank_walls;
  ProgressLine& progress;

  void Run(PedigreeFigures& figures, const std::function<void(const PedigreeEngine&)>& shown) {
    GedcomPedigreeSource source(tree);
    PedigreeTables tables(static_cast<std::int32_t>(tree.size()));
    PedigreeOptions options;
    options.rank_walls = rank_walls;
    options.progress = [this](std::int32_t generation, const LineCount& lines) {
      if (progress.Due() && progress.Elapsed() >= kQuietMilliseconds) {
        progress.Show(WalkProgress(generation, ProgressCount(lines), progress.Room()));
      }
    };
    options.shown = shown;
    try {
      WalkPedigree(source, person, std::nullopt, options, tables, figures);
    } catch (const std::bad_alloc&) {
      RaiseError(kOutOfMemory);
    }
  }
};

// The report as a Stemhold count writes it, from the engine's figures
// through the report's own lines with their numbers exact, kept in memory
// as a report file holds them; what was written goes out when an error
// stops the walk.
void CountToText(Console& console, GedcomWalk& walk, const CountSubject& subject,
                 BatchOutput& output) {
  KeptChannel kept;
  const Output report = ToKept(kept);
  // The name line as a Stemhold report has it, its cross-reference in place
  // of the RIN, centred and cut by characters: a UTF-8 name takes more
  // bytes than characters.
  const std::string name_line = Utf8NameLine(subject.name, " ID: " + subject.key);
  kept.bytes = std::string(Utf8CentringColumn(name_line), ' ') + name_line + "\r\n";
  const std::string date_line = DateLine(DateText(console));
  PrintText(console, report, std::string(CentringColumn(date_line), ' ') + date_line, true);
  PedigreeFigures figures;
  const auto put_out = [&] {
    WriteClearingProgress(output, walk.progress)(WithLineFeeds(kept.bytes));
  };
  try {
    walk.Run(figures, [&](const PedigreeEngine& engine) {
      WriteExactGenerationLine(console, report, engine.last_generation(),
                               figures.generations.back().lines);
    });
  } catch (const RunTimeError&) {
    put_out();
    throw;
  }
  const WalkTotals& totals = figures.totals;
  if (totals.no_parents) {
    WriteNoParentsLine(console, report, subject.key);
  } else if (totals.ending == WalkEnding::kLoop) {
    WriteExactLoopLines(console, report, totals.last_generation, totals.lines);
  } else {
    WriteExactClosingLines(console, report, totals.last_generation, totals.lines);
  }
  put_out();
}

// The figures in csv, json, svg or html, or the brick walls' table; the
// output ends once, complete or with the error.
WalkEnding CountToTally(const BatchCountOptions& options, GedcomWalk& walk,
                        const CountSubject& subject, PersonDirectory& people, BatchOutput& output) {
  const std::unique_ptr<BatchSink> sink =
      MakeTallySink(options, subject, people, WriteClearingProgress(output, walk.progress));
  PedigreeFigures figures;
  std::vector<PersonLines> listed;
  try {
    walk.Run(figures, [&](const PedigreeEngine& engine) {
      if (options.list) listed = ListedMembers(engine);
      sink->Generation(figures.generations.back(), listed);
    });
  } catch (const RunTimeError& error) {
    sink->Walls(figures.walls);
    sink->Failed(figures.totals, DescribeError(error));
    throw;
  } catch (const Interruption& interruption) {
    try {
      const InterruptionsHeld ending;
      sink->Walls(figures.walls);
      sink->Interrupted(figures.totals, SignalName(interruption.signal_number));
    } catch (const RunTimeError&) {
      // The output failing now changes nothing: the signal ends the count.
    }
    throw;
  }
  sink->Walls(figures.walls);
  sink->End(figures.totals);
  return figures.totals.ending;
}

int Refused(std::ostream& err, const std::string& refusal) {
  err << "tallyroot: " << refusal << '\n';
  return kFailed;
}

}  // namespace

int CountInGedcom(Console& console, const BatchCountOptions& options, std::ostream& out,
                  std::ostream& err, ProgressLine& progress) {
  // The report file's own bytes are code page 437 for a Stemhold database;
  // a GEDCOM file's names have no such bytes to give.
  if (options.cp437) return RefuseCommandLine(err, "--cp437 goes with a Stemhold database");
  if (const auto refusal = GedcomOutputRefusal(options.output, options.database)) {
    return Refused(err, *refusal);
  }
  const GedcomTree tree = ReadGedcomFile(HostPath(options.database));
  progress.Clear();
  ReportWarnings(tree, options, err);
  if (options.all)
    return CountEveryone(tree, options, IsoDate(console.today()), out, err, progress);
  const std::optional<std::uint32_t> individual = FindIndividual(tree, options.person);
  if (!individual) {
    return Refused(err, HostPath(options.database) + ": no individual " + options.person);
  }
  const std::unique_ptr<PersonDirectory> people = GedcomDirectory(tree);
  CountSubject subject;
  subject.rin = GedcomPerson(*individual);
  subject.key = people->Key(subject.rin);
  subject.key_column = people->KeyColumn();
  subject.name = std::string(tree.Name(*individual));
  subject.date = IsoDate(console.today());
  subject.ends_without_parents = true;
  GedcomWalk walk{tree, subject.rin, TallyRanksWalls(options), progress};

  BatchOutput output(options.output, {}, out);
  CountInto(output, [&] {
    if (options.format == BatchFormat::kText && !options.rank_walls) {
      CountToText(console, walk, subject, output);
    } else {
      const WalkEnding ending = CountToTally(options, walk, subject, *people, output);
      SayLoopWhereTheFormCannot(options, ending, progress, err);
    }
  });
  return kCounted;
}

}  // namespace tallyroot
