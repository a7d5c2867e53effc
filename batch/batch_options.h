#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host_options.h"

namespace tallyroot {

// The forms a batch count can write.
enum class BatchFormat { kText, kCsv, kJson, kSvg, kHtml };

// The pictures --format svg can draw.
enum class BatchChart { kBars, kFan };

// --count RIN and its companions: the count without the screen.
struct BatchCountOptions {
  // --count as given: a RIN for a Stemhold database (in `rin` when it reads
  // as one), a cross-reference for a GEDCOM file.
  std::string person;
  std::int32_t rin = 0;
  bool all = false;  // --count all: one row for every individual (the census)
  // --database FOLDER: a DOS path or a Linux folder; empty means the working
  // folder.
  std::string database;
  // --output FILE; empty means standard output.
  std::string output;
  BatchFormat format = BatchFormat::kText;
  bool list = false;   // --list: each generation's ancestors (csv, json)
  bool cp437 = false;  // --cp437: the report file's own bytes (text)
  // --brick-walls: the ancestors with a missing parent, ranked (text, csv,
  // json)
  bool rank_walls = false;
  // --chart: the svg's picture; bars unless asked for.
  BatchChart chart = BatchChart::kBars;
  bool chart_given = false;
  // --generations N: the fan's generations, the start's included.
  std::int16_t generations = 8;
  bool generations_given = false;
  bool warnings = false;  // --warnings: each oddity of a GEDCOM file with its line
  bool operator==(const BatchCountOptions&) const = default;
};

// Whether --count names a RIN (or all), as a Stemhold database wants (true
// when only `rin` is set), and the refusal when it does not.
bool NamesStemholdRin(const BatchCountOptions& options);
std::string StemholdRinRefusal(const std::string& person);

// The count's options as the command line gave them, with their meaning:
// nothing when there are none. A value or a combination the count cannot
// take is refused on `err` with the usage line, and sets `exit_status` to 2.
std::optional<BatchCountOptions> ReadBatchCountOptions(const std::vector<CountOption>& given,
                                                       std::ostream& err,
                                                       std::optional<int>& exit_status);

// The same for main's command line: the database and output as the host
// path texts they are (CommandLinePath), refusals on standard error.
std::optional<BatchCountOptions> BatchCountFromCommandLine(const HostOptions& options,
                                                           std::optional<int>& exit_status);

}  // namespace tallyroot
