/*
 * Turns the count options of the command line into one checked BatchCountOptions, or into a
 * refusal with an exit status. TakeOption checks each value by itself and stores it; BatchConflict
 * looks at the combination only after all are stored, so the order in which options were typed
 * does not matter. The first problem found is the one reported. Values that depend on the
 * database, such as whether a person exists, are left for the count itself.
 */
#include "batch/batch_options.h"

#include <charconv>
#include <iostream>
#include <string_view>

#include "batch/fan_places.h"
#include "platform/files/dos_path.h"

namespace tallyroot {

namespace {

// A whole decimal number that fits 32 bits; the range of RINs is the
// database's to check.
std::optional<std::int32_t> ParseRin(std::string_view text) {
  std::int32_t rin = 0;
  const char* const end = text.data() + text.size();
  // from_chars accepts a minus sign but no plus sign or leading blanks, and stops at the first
  // character that does not fit. Comparing the stop with the end refuses "12x", and the error code
  // refuses "3000000000", which exceeds 32 bits. "-5" passes as a number.
  const auto [stop, error] = std::from_chars(text.data(), end, rin);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return rin;
}

// The match is exact, so "CSV" is not a format.
std::optional<BatchFormat> ParseFormat(std::string_view text) {
  if (text == "text") return BatchFormat::kText;
  if (text == "csv") return BatchFormat::kCsv;
  if (text == "json") return BatchFormat::kJson;
  if (text == "svg") return BatchFormat::kSvg;
  if (text == "html") return BatchFormat::kHtml;
  return std::nullopt;
}

// What is wrong with one option's value, if anything; the value taken into
// `batch` otherwise.
std::optional<std::string> TakeOption(const CountOption& option, BatchCountOptions& batch) {
  // An option given twice is simply stored twice, so the later value stands.
  const std::string& value = option.value;
  if (option.name == "count") {
    // Which values name someone depends on the database: a RIN is checked
    // once a Stemhold folder is known (StemholdRinRefusal).
    if (value.empty()) return StemholdRinRefusal(value);
    batch.person = value;
    batch.all = value == "all";
    // Both "all" and a key such as "@I12@" leave 0 here. Code that needs to tell them apart looks
    // at all and person, not at rin.
    batch.rin = ParseRin(value).value_or(0);
  } else if (option.name == "database") {
    batch.database = value;
  } else if (option.name == "output") {
    if (value.empty()) return "--output needs a file name";
    batch.output = value;
  } else if (option.name == "format") {
    const std::optional<BatchFormat> format = ParseFormat(value);
    if (!format) return "--format wants text, csv, json, svg or html, not '" + value + "'";
    batch.format = *format;
  } else if (option.name == "chart") {
    if (value != "bars" && value != "fan") return "--chart wants bars or fan, not '" + value + "'";
    batch.chart = value == "fan" ? BatchChart::kFan : BatchChart::kBars;
    // The chart's value alone cannot show whether the option was typed. BatchConflict needs to
    // know, to refuse even "--chart bars" with a form other than svg.
    batch.chart_given = true;
  } else if (option.name == "generations") {
    const std::optional<std::int32_t> generations = ParseRin(value);
    // The range is checked on the 32-bit number, before the cast to 16 bits. Narrowed first, 65537
    // would turn into 1 and be judged as that.
    if (!generations || *generations < kFewestFanGenerations ||
        *generations > kMostFanGenerations) {
      return "--generations wants a number from " + std::to_string(kFewestFanGenerations) + " to " +
             std::to_string(kMostFanGenerations) + ", not '" + value + "'";
    }
    batch.generations = static_cast<std::int16_t>(*generations);
    batch.generations_given = true;
  } else if (option.name == "list") {
    batch.list = true;
  } else if (option.name == "brick-walls") {
    batch.rank_walls = true;
  } else if (option.name == "cp437") {
    batch.cp437 = true;
  } else if (option.name == "warnings") {
    batch.warnings = true;
  }
  return std::nullopt;
}

// The companions of --count make sense only with it, and --list,
// --brick-walls and --cp437 only with the forms they change.
std::optional<std::string> BatchConflict(const BatchCountOptions& batch, bool counting) {
  if (!counting) {
    return "--database, --output, --format, --chart, --generations, --list, --brick-walls and "
           "--cp437 go with --count";
  }
  const bool tabular = batch.format == BatchFormat::kCsv || batch.format == BatchFormat::kJson;
  // These come before the general rules so that their advice fits: for "--count all --list
  // --format text" the answer is that the list needs a RIN, not that it needs another format,
  // which would be refused next.
  if (batch.all) {
    if (batch.format == BatchFormat::kSvg) return "--count all writes text, csv, json or html";
    if (batch.list) return "--list goes with --count RIN";
    if (batch.cp437) return "--cp437 goes with --count RIN";
    if (batch.rank_walls) return "--brick-walls goes with --count RIN";
  }
  // The fan is drawn alone as svg and within the html page.
  const bool fan = (batch.format == BatchFormat::kSvg && batch.chart == BatchChart::kFan) ||
                   (batch.format == BatchFormat::kHtml && !batch.all);
  // The html page draws its fan without being asked, so --chart is refused there although
  // --generations is accepted.
  if (batch.chart_given && batch.format != BatchFormat::kSvg)
    return "--chart goes with --format svg";
  if (batch.generations_given && !fan) {
    return "--generations goes with --chart fan or --format html";
  }
  if (batch.list && !tabular) return "--list goes with --format csv or json";
  if (batch.cp437 && batch.format != BatchFormat::kText) return "--cp437 goes with --format text";
  if (batch.rank_walls &&
      (batch.format == BatchFormat::kSvg || batch.format == BatchFormat::kHtml)) {
    return "--brick-walls goes with --format text, csv or json";
  }
  // Both replace the generations' rows, each with rows of its own.
  if (batch.rank_walls && batch.list) return "--brick-walls and --list do not go together";
  // Here the format can only be text, since other forms with --cp437 were refused above. The
  // ranking of walls is text too, but it does not come from the report, whose bytes are what
  // --cp437 passes on unconverted.
  if (batch.rank_walls && batch.cp437) return "--cp437 goes with the report, not --brick-walls";
  return std::nullopt;
}

}  // namespace

std::string StemholdRinRefusal(const std::string& person) {
  return "--count wants a RIN or all, not '" + person + "'";
}

bool NamesStemholdRin(const BatchCountOptions& options) {
  // An empty person counts as a RIN, so that options filled in without a --count text are judged
  // by their rin. TakeOption refuses an empty value, so the command line does not produce one.
  return options.all || options.person.empty() || ParseRin(options.person).has_value();
}

std::optional<BatchCountOptions> ReadBatchCountOptions(const std::vector<CountOption>& given,
                                                       std::ostream& err,
                                                       std::optional<int>& exit_status) {
  // Nothing given is not a refusal: exit_status stays untouched, which tells the caller to go on
  // without a batch count. After a refusal the result is empty as well but exit_status is set, so
  // the caller has to look at that first.
  if (given.empty()) return std::nullopt;
  BatchCountOptions batch;
  bool counting = false;
  for (const CountOption& option : given) {
    if (const auto problem = TakeOption(option, batch)) {
      exit_status = RefuseCommandLine(err, *problem);
      return std::nullopt;
    }
    // Remembered across the loop, so --count may stand anywhere among its companions.
    counting = counting || option.name == "count";
  }
  if (const auto conflict = BatchConflict(batch, counting)) {
    exit_status = RefuseCommandLine(err, *conflict);
    return std::nullopt;
  }
  return batch;
}

std::optional<BatchCountOptions> BatchCountFromCommandLine(const HostOptions& options,
                                                           std::optional<int>& exit_status) {
  std::optional<BatchCountOptions> batch =
      ReadBatchCountOptions(options.count_options, std::cerr, exit_status);
  if (batch) {
    // Paths are converted only once the options have been accepted; ReadBatchCountOptions itself
    // leaves them as they were typed.
    batch->database = CommandLinePath(batch->database);
    batch->output = CommandLinePath(batch->output);
  }
  return batch;
}

}  // namespace tallyroot
