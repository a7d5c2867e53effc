/*
 * Checks how the command line becomes options, which combinations are refused, and with what
 * words. Arguments pass through two steps: the first reads the host's options and sets aside those
 * of the count, and the second reads these only if the first has not already settled an exit
 * status. An exit status without a value means that the program goes on to run; 0 follows help or
 * version, and 2 a refusal. The tests are tables of arguments with the options or the message
 * expected.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "batch/batch_options.h"

namespace tallyroot {
namespace {

// The command line as main reads it: the host's options, then the count's.
struct Parsed {
  HostOptions options;
  std::optional<BatchCountOptions> batch;
  std::string out;
  std::string err;
};

// Both steps write to the same `err`, so a test sees a refusal alike whichever step made it.
Parsed Parse(const std::vector<std::string_view>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  HostOptions options = ParseHostOptions(arguments, out, err);
  std::optional<BatchCountOptions> batch;
  // After help, version or a refusal the second step is left out and `batch` stays empty. The
  // second step can set the same exit status itself, as for a bad `--format`.
  if (!options.exit_status) {
    batch = ReadBatchCountOptions(options.count_options, err, options.exit_status);
  }
  return {std::move(options), std::move(batch), out.str(), err.str()};
}

// Only the beginning and the end of the usage text are held here, so the lines between can change
// without touching these tests. A new option at either end needs a change here.
constexpr char kUsageStart[] = "usage: tallyroot [--drive X=DIR]... [--printer TARGET] [-h] [-V]\n";
constexpr char kUsageEnd[] = "[--list] [--brick-walls] [--cp437] [--warnings]\n";

TEST(ParseHostOptions, TakesTheOptionsItKnows) {
  // Of two `--printer` options the later holds. A drive letter is made a capital, `d` to `D`, and
  // only the first equals sign after it divides, so `E=/data=old` gives drive E the path
  // `/data=old`. A closing `--` with nothing after it is accepted.
  const struct {
    std::vector<std::string_view> arguments;
    std::string printer_target;
    std::vector<DriveMapping> drives;
  } cases[] = {
      {{}, "", {}},
      {{"--printer", "/dev/usb/lp0"}, "/dev/usb/lp0", {}},
      {{"--printer=report.prn"}, "report.prn", {}},
      {{"--printer", "a.prn", "--printer", "b.prn"}, "b.prn", {}},
      {{"--drive", "C=/home/anna", "--drive", "d=rel/dir"},
       "",
       {{'C', "/home/anna"}, {'D', "rel/dir"}}},
      {{"--drive=E=/data=old", "--printer", "p"}, "p", {{'E', "/data=old"}}},
      {{"--printer", "p", "--"}, "p", {}},
  };
  for (const auto& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    // The first argument names the case in a failure message; the empty list has none to read and
    // needs its own label.
    const std::string shown = c.arguments.empty() ? "(none)" : std::string(c.arguments[0]);
    EXPECT_EQ(parsed.options.exit_status, std::nullopt) << shown;
    EXPECT_EQ(parsed.options.printer_target, c.printer_target) << shown;
    EXPECT_EQ(parsed.options.drives, c.drives) << shown;
    // Joined so that one comparison shows both streams to be empty.
    EXPECT_EQ(parsed.out + parsed.err, "") << shown;
  }
}

TEST(ParseHostOptions, TakesABatchCountWithItsCompanions) {
  // The number is expected twice, as the text given and as a RIN; all else stays as
  // BatchCountOptions starts out.
  BatchCountOptions defaults;
  defaults.person = "12";
  defaults.rin = 12;
  BatchCountOptions every;
  // `-3` after `--count` is taken as its value, not as an option, and a negative number is not
  // refused at this stage.
  every.person = "-3";
  every.rin = -3;
  every.database = "C:\\FAMILY";
  every.output = "out.csv";
  every.format = BatchFormat::kCsv;
  every.list = true;
  BatchCountOptions cp437 = defaults;
  cp437.cp437 = true;
  BatchCountOptions svg = defaults;
  svg.format = BatchFormat::kSvg;
  svg.database = "";
  // `rin` is not set for `all`. One case gives `--count all` and then `--count 12` and expects
  // plain `defaults`, so the later option must also clear the flag.
  BatchCountOptions all;
  all.person = "all";
  all.all = true;
  all.format = BatchFormat::kJson;
  BatchCountOptions walls = defaults;
  walls.rank_walls = true;
  walls.format = BatchFormat::kJson;
  // Copied from `svg`, so its arguments must include the empty `--database=` too.
  BatchCountOptions fan = svg;
  fan.chart = BatchChart::kFan;
  fan.chart_given = true;
  fan.generations = 12;
  // Records that the option was given, apart from its value. Arguments that give `--generations`
  // without this flag expected would fail the comparison.
  fan.generations_given = true;
  BatchCountOptions page = defaults;
  page.format = BatchFormat::kHtml;
  // The least number accepted, as 12 in `fan` is the greatest; the refusals below try 1 and 13,
  // just outside.
  page.generations = 2;
  page.generations_given = true;
  BatchCountOptions census_page = all;
  census_page.format = BatchFormat::kHtml;
  const struct {
    std::vector<std::string_view> arguments;
    BatchCountOptions batch;
  } cases[] = {
      {{"--count", "12"}, defaults},
      {{"--count=12", "--format", "text"}, defaults},
      {{"--list", "--format=csv", "--output", "out.csv", "--database", "C:\\FAMILY", "--count",
        "-3"},
       every},
      {{"--count", "12", "--cp437"}, cp437},
      {{"--count", "12", "--format", "svg", "--database="}, svg},
      {{"--count", "7", "--count", "12"}, defaults},
      {{"--count", "all", "--format", "json"}, all},
      {{"--count", "all", "--count", "12"}, defaults},
      {{"--brick-walls", "--count", "12", "--format", "json"}, walls},
      {{"--count", "12", "--format", "svg", "--database=", "--chart", "fan", "--generations", "12"},
       fan},
      {{"--count", "12", "--format", "html", "--generations=2"}, page},
      {{"--count", "all", "--format", "html"}, census_page},
  };
  for (const auto& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.options.exit_status, std::nullopt) << parsed.err;
    // Whole option sets are compared, so a field changed by an option that should not touch it
    // fails as well.
    EXPECT_EQ(parsed.batch, c.batch) << c.arguments.back();
  }
  // Without `--count` there is no batch count, and that is no error.
  EXPECT_EQ(Parse({"--printer", "p"}).batch, std::nullopt);
}

TEST(ParseHostOptions, HelpAndVersionEndAtOnce) {
  // Arguments are taken in order and help ends the reading, so the unknown option after `--help`
  // is not reported. In the refusals below, `--bogus` comes before `--help` and wins. Help also
  // wins over a count already given.
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"--help", "--bogus"}, {"-h"}, {"--count", "1", "-h"}}) {
    const Parsed help = Parse(arguments);
    EXPECT_EQ(help.options.exit_status, 0);
    EXPECT_TRUE(help.out.starts_with(kUsageStart)) << help.out;
    EXPECT_NE(help.out.find("--drive X=DIR"), std::string::npos);
    EXPECT_NE(help.out.find("--count RIN"), std::string::npos);
    EXPECT_EQ(help.err, "");
  }

  for (const std::string_view option : {"--version", "-V"}) {
    const Parsed version = Parse({option});
    EXPECT_EQ(version.options.exit_status, 0);
    EXPECT_TRUE(version.out.starts_with("tallyroot ")) << version.out;
    // Longer than the name, a space and a line end, so some version text must stand between them,
    // whatever it is.
    EXPECT_GT(version.out.size(), std::string("tallyroot \n").size());
    EXPECT_TRUE(version.out.ends_with("\n"));
  }
}

TEST(ParseHostOptions, RefusesAnythingElseWithTheUsageLineAndStatusTwo) {
  // An option with no value at all and one with an empty value have different messages:
  // `--printer` alone against `--printer=`. After `--`, even `--help` is an ordinary argument and
  // so unexpected. Many later cases are options valid alone but refused together, such as `--list`
  // with the text form, which is the form used when none is given.
  const struct {
    std::vector<std::string_view> arguments;
    std::string problem;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"C:\\STH\\DATA"}, "unexpected argument 'C:\\STH\\DATA'"},
      {{""}, "unexpected argument ''"},
      {{"--", "--help"}, "unexpected argument '--help'"},
      {{"--printer"}, "option --printer needs a value"},
      {{"--printer", ""}, "--printer needs a target"},
      {{"--printer="}, "--printer needs a target"},
      {{"--drive"}, "option --drive needs a value"},
      {{"--drive", "C"}, "--drive wants X=DIR, not 'C'"},
      {{"--drive", "C="}, "--drive wants X=DIR, not 'C='"},
      {{"--drive", "1=/x"}, "--drive wants X=DIR, not '1=/x'"},
      {{"--drive", "CC=/x"}, "--drive wants X=DIR, not 'CC=/x'"},
      {{"--drive", "=/x"}, "--drive wants X=DIR, not '=/x'"},
      {{"--help=yes"}, "option --help takes no value"},
      {{"--bogus", "--help"}, "unknown option '--bogus'"},
      {{"--count"}, "option --count needs a value"},
      {{"--count", ""}, "--count wants a RIN or all, not ''"},
      {{"--count", "all", "--format", "svg"}, "--count all writes text, csv, json or html"},
      {{"--count", "all", "--format", "csv", "--list"}, "--list goes with --count RIN"},
      {{"--count", "all", "--cp437"}, "--cp437 goes with --count RIN"},
      {{"--count", "all", "--brick-walls"}, "--brick-walls goes with --count RIN"},
      {{"--count", "1", "--format", "xml"},
       "--format wants text, csv, json, svg or html, not 'xml'"},
      {{"--count", "1", "--chart", "pie", "--format", "svg"},
       "--chart wants bars or fan, not 'pie'"},
      {{"--count", "1", "--chart", "fan"}, "--chart goes with --format svg"},
      {{"--count", "1", "--chart", "fan", "--format", "html"}, "--chart goes with --format svg"},
      {{"--count", "1", "--generations", "6", "--format", "svg"},
       "--generations goes with --chart fan or --format html"},
      {{"--count", "all", "--generations", "6", "--format", "html"},
       "--generations goes with --chart fan or --format html"},
      {{"--count", "1", "--chart", "fan", "--format", "svg", "--generations", "13"},
       "--generations wants a number from 2 to 12, not '13'"},
      {{"--count", "1", "--format", "html", "--generations", "1"},
       "--generations wants a number from 2 to 12, not '1'"},
      {{"--count", "1", "--format", "html", "--brick-walls"},
       "--brick-walls goes with --format text, csv or json"},
      {{"--count", "1", "--output="}, "--output needs a file name"},
      {{"--count", "1", "--list"}, "--list goes with --format csv or json"},
      {{"--count", "1", "--list", "--format", "svg"}, "--list goes with --format csv or json"},
      {{"--count", "1", "--cp437", "--format", "csv"}, "--cp437 goes with --format text"},
      {{"--count", "1", "--brick-walls", "--format", "svg"},
       "--brick-walls goes with --format text, csv or json"},
      {{"--count", "1", "--brick-walls", "--list", "--format", "csv"},
       "--brick-walls and --list do not go together"},
      {{"--count", "1", "--brick-walls", "--cp437"},
       "--cp437 goes with the report, not --brick-walls"},
      {{"--format", "csv"},
       "--database, --output, --format, --chart, --generations, --list, --brick-walls and "
       "--cp437 go with --count"},
      {{"--chart", "fan"},
       "--database, --output, --format, --chart, --generations, --list, --brick-walls and "
       "--cp437 go with --count"},
  };
  for (const auto& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    // The last argument labels the case, since many cases begin alike with `--count`.
    const std::string shown = c.arguments.empty() ? "(none)" : std::string(c.arguments.back());
    EXPECT_EQ(parsed.options.exit_status, 2) << shown;
    // The problem must be the first line and the usage must follow at once, so a second message
    // between them fails the test.
    EXPECT_TRUE(parsed.err.starts_with("tallyroot: " + c.problem + "\n" + kUsageStart))
        << shown << ": " << parsed.err;
    EXPECT_TRUE(parsed.err.ends_with(kUsageEnd)) << shown << ": " << parsed.err;
    // A refusal goes to `err` alone, so output sent to a file or another program holds no usage
    // text.
    EXPECT_EQ(parsed.out, "") << shown;
  }
}

}  // namespace
}  // namespace tallyroot
