#include "batch/batch_count.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "batch/batch_formats.h"
#include "batch/batch_output.h"
#include "batch/batch_walls.h"
#include "batch/census.h"
#include "batch/count_sinks.h"
#include "batch/fan_sink.h"
#include "batch/gedcom_count.h"
#include "batch/html_page.h"
#include "batch/path_refusals.h"
#include "batch/walk_progress.h"
#include "count/ancestor_tally.h"
#include "count/refusals.h"
#include "count/report.h"
#include "count/report_consumers.h"
#include "count/report_header.h"
#include "count/report_lines.h"
#include "count/walk_ancestors.h"
#include "database/readers.h"
#include "gedcom/gedcom_error.h"
#include "pedigree/record_pedigree_source.h"
#include "platform/descriptor_io.h"
#include "platform/error_description.h"
#include "platform/error_numbers.h"
#include "platform/files/dos_path.h"
#include "platform/files/scratch_folder.h"
#include "platform/interruption.h"
#include "platform/run_time_error.h"
#include "platform/standard_output.h"
#include "platform/terminal/terminal_headless.h"
#include "platform/text/utf8_text.h"

namespace tallyroot {

namespace {

constexpr int kCounted = 0;
constexpr int kFailed = 1;
constexpr std::string_view kCrLf = "\r\n";
constexpr char kReportName[] = "REPORT.TXT";

// The walk never prints; should anything try, there is no printer.
class NoPrinter final : public Printer {
 public:
  void Write(std::string_view /*bytes*/) override { RaiseError(kDeviceUnavailable); }
  void EndDocument() override {}
};

// The report file's bytes as UTF-8 text: CR LF becomes LF and every other
// byte the glyph the screen shows for it.
std::string Utf8Lines(std::string_view report) {
  std::string text;
  for (std::size_t start = 0; start < report.size();) {
    const std::size_t end = std::min(report.find(kCrLf, start), report.size());
    text += Utf8FromCp437(report.substr(start, end - start));
    if (end < report.size()) text += '\n';
    start = end + kCrLf.size();
  }
  return text;
}

// The same, except for the name line that heads the report: it holds the
// database's bytes as they stand, CR and LF among them, and is shown whole
// with their glyphs, as the screen shows it. Only the report's own line ends
// become line feeds.
std::string Utf8Report(std::string_view report, const std::string& name_line) {
  const std::string heading = std::string(CentringColumn(name_line), ' ') + name_line;
  if (name_line.empty() || !report.starts_with(heading)) return Utf8Lines(report);
  return Utf8FromCp437(heading) + Utf8Lines(report.substr(heading.size()));
}

std::string ReadWholeFile(const std::string& host_path) {
  std::ifstream in(host_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything a count needs about its starting individual.
struct Start {
  std::string folder;
  std::int32_t rin = 0;
  std::int32_t highest_rin = 0;
  IndividualRecord individual;
};

void Walk(WalkConsumer& consumer, const Start& start, ProgressLine& progress) {
  // The walk reads ancestors into its own buffers.
  IndividualRecord ancestor;
  MarriageRecord marriage;
  ProgressingWalk shown(consumer, progress);
  try {
    WalkAncestors(shown, start.folder, start.rin, start.highest_rin,
                  start.individual.parents_marriage, ancestor, marriage);
  } catch (const std::bad_alloc&) {
    // By now the walk has removed its lists and freed what it held; the
    // output ends with the error as after any other.
    RaiseError(kOutOfMemory);
  }
}

// The report as "File and Screen" writes its file, made in a scratch folder
// and then passed on; what was written stays when an error or a signal
// stops the walk.
void CountToText(Console& console, const Start& start, bool cp437, BatchOutput& output,
                 ProgressLine& progress) {
  const ScratchFolder scratch;
  const std::string report_path = scratch.path() + kReportName;
  std::optional<RunTimeError> failure;
  std::optional<Interruption> interruption;
  std::string name_line;
  {
    FileChannel copy(HostPathText(report_path));
    try {
      name_line = ReadNameLine(start.folder, start.individual, start.rin);
      WriteHeaderLines(console, ToFile(copy), name_line, DateLine(DateText(console)));
      CopyReport consumer(console, ToFile(copy));
      Walk(consumer, start, progress);
      copy.file.Close();
    } catch (const RunTimeError& error) {
      // Leaving the block puts out what was written, as after an error the
      // screen's count leaves its report file.
      failure = error;
    } catch (const Interruption& signal) {
      interruption = signal;
    }
  }
  const std::string report = ReadWholeFile(report_path);
  WriteClearingProgress(output, progress)(cp437 ? report : Utf8Report(report, name_line));
  if (failure) throw *failure;
  if (interruption) throw *interruption;
}

CountSubject StemholdSubject(Console& console, const Start& start) {
  CountSubject subject;
  subject.rin = start.rin;
  subject.key = std::to_string(start.rin);
  subject.name = Utf8FromCp437(ReadJoinedNames(start.folder, start.individual));
  subject.date = IsoDate(console.today());
  return subject;
}

// Passes the generations on as they come, but not the end of the walk: that
// waits until the walk has returned with its lists removed, so that a
// removal failing after the last generation ends the output with the error
// instead of after its complete end.
class EndAfterWalk final : public TallySink {
 public:
  explicit EndAfterWalk(TallySink& sink) : sink_(sink) {}
  void Generation(const GenerationFigures& figures,
                  const std::vector<PersonLines>& individuals) override {
    sink_.Generation(figures, individuals);
  }
  void Walls(const std::vector<BrickWall>& walls) override { sink_.Walls(walls); }
  void End(const WalkTotals& /*totals*/) override {}

 private:
  TallySink& sink_;
};

// The figures of the walk in csv, json or svg; the output ends once, complete
// or with the error.
WalkEnding CountToTally(Console& console, const BatchCountOptions& options, const Start& start,
                        BatchOutput& output, ProgressLine& progress) {
  const std::unique_ptr<PersonDirectory> people =
      StemholdDirectory(start.folder, start.highest_rin);
  const std::unique_ptr<BatchSink> sink = MakeTallySink(
      options, StemholdSubject(console, start), *people, WriteClearingProgress(output, progress));
  // The engine reads the ancestors into buffers of its own, beside the walk's.
  IndividualRecord individual;
  MarriageRecord marriage;
  RecordPedigreeSource source(start.folder, start.highest_rin, individual, marriage);
  EndAfterWalk held(*sink);
  AncestorTally tally(held, source, start.rin, options.list, TallyRanksWalls(options));
  try {
    Walk(tally, start, progress);
  } catch (const RunTimeError& error) {
    WalkTotals so_far = tally.Stopped();
    so_far.ending = WalkEnding::kError;
    sink->Failed(so_far, DescribeError(error));
    throw;
  } catch (const Interruption& interruption) {
    try {
      const InterruptionsHeld ending;
      sink->Interrupted(tally.Stopped(), SignalName(interruption.signal_number));
    } catch (const RunTimeError&) {
      // The output failing now changes nothing: the signal ends the count.
    }
    throw;
  }
  sink->End(tally.totals());
  return tally.totals().ending;
}

int Refused(std::ostream& err, const std::string& refusal) {
  err << "tallyroot: " << refusal << '\n';
  return kFailed;
}

int Failed(std::ostream& err, const RunTimeError& error) {
  return Refused(err, DescribeError(error));
}

int Count(Console& console, const BatchCountOptions& options, std::ostream& out, std::ostream& err,
          ProgressLine& progress) {
  if (NamesGedcomFile(options.database)) {
    return CountInGedcom(console, options, out, err, progress);
  }
  if (!NamesStemholdRin(options)) {
    // A GEDCOM file's name that names nothing is answered as a missing
    // database, not as a wrong RIN.
    if (!options.database.empty()) {
      if (const auto refusal = DatabaseRefusal(options.database)) return Refused(err, *refusal);
    }
    return RefuseCommandLine(err, StemholdRinRefusal(options.person));
  }
  if (const auto refusal = DatabaseRefusal(options.database)) return Refused(err, *refusal);
  if (const auto refusal = OutputRefusal(options.output, FolderPath(options.database))) {
    return Refused(err, *refusal);
  }
  if (options.all) return CountEveryone(options, IsoDate(console.today()), out, err, progress);
  Start start;
  start.folder = FolderPath(options.database);
  start.rin = options.rin;
  start.highest_rin = ReadHighestRin(start.folder);
  if (const auto refusal = RinRangeRefusal(start.rin, start.highest_rin)) {
    return Refused(err, *refusal);
  }
  ReadIndividual(start.folder, start.rin, start.individual);
  if (const auto refusal = IndividualRefusal(start.individual)) return Refused(err, *refusal);

  BatchOutput output(options.output, start.folder, out);
  CountInto(output, [&] {
    if (options.format == BatchFormat::kText && !options.rank_walls) {
      CountToText(console, start, options.cp437, output, progress);
    } else {
      const WalkEnding ending = CountToTally(console, options, start, output, progress);
      SayLoopWhereTheFormCannot(options, ending, progress, err);
    }
  });
  return kCounted;
}

}  // namespace

int CountWithoutScreen(Console& console, const BatchCountOptions& options, std::ostream& out,
                       std::ostream& err, ProgressLine& progress) {
  try {
    return Count(console, options, out, err, progress);
  } catch (const RunTimeError& error) {
    progress.Clear();
    return Failed(err, error);
  } catch (const std::bad_alloc&) {
    progress.Clear();
    return Failed(err, RunTimeError(kOutOfMemory));
  } catch (const GedcomError& error) {
    progress.Clear();
    return Refused(err, error.what());
  }
}

int RunBatchCount(const BatchCountOptions& options) {
  HeadlessTerminal no_terminal;
  NoPrinter no_printer;
  Console console(no_terminal, no_printer);
  StandardOutput out;
  ProgressLine progress(std::cerr, StandardErrorIsTerminal());
  const int status = CountWithoutScreen(console, options, out, std::cerr, progress);
  // What a count that failed wrote before its error still goes out, unless
  // standard output is what failed.
  if (!out.good()) return status;
  try {
    out.flush();
  } catch (const RunTimeError& error) {
    return Failed(std::cerr, error);
  }
  return status;
}

}  // namespace tallyroot
