/*
 * Turns the command line into HostOptions with getopt_long. Drives and the printer target are
 * checked here, while the counting options are only gathered as pairs of name and value, in the
 * order given. Help, version and a refusal each set an exit status and stop the parse; a refusal
 * also writes the problem and the usage to `err`. getopt_long keeps its place in global variables,
 * so two parses must not run at the same time.
 */
#include "platform/host_options.h"

#include <getopt.h>

#include <ostream>

namespace tallyroot {

namespace {

constexpr int kExitNow = 0;
constexpr int kExitUsage = 2;

// Shown above the help text and also below the problem of a refused command line.
constexpr char kUsage[] =
    "usage: tallyroot [--drive X=DIR]... [--printer TARGET] [-h] [-V]\n"
    "       tallyroot [--drive X=DIR]... --count RIN|ID|all [--database FOLDER|FILE]\n"
    "                 [--output FILE] [--format text|csv|json|svg|html] [--chart bars|fan]\n"
    "                 [--generations N] [--list] [--brick-walls] [--cp437] [--warnings]\n";

constexpr char kHelp[] =
    "Counts a person's ancestors, generation by generation, in a genealogy\n"
    "database. The program asks for everything else on its screen.\n"
    "\n"
    "  --drive X=DIR      drive X: stands for the folder DIR (every drive stands\n"
    "                     for the folder tallyroot was started in otherwise)\n"
    "  --printer TARGET   print straight to the device or file TARGET instead of\n"
    "                     sending each report to the print spooler (lp)\n"
    "  -h, --help         show this help and end\n"
    "  -V, --version      show the version and end\n"
    "\n"
    "Counting without the screen:\n"
    "  --count RIN        count the ancestors of RIN, write the result and end\n"
    "  --count ID         in a GEDCOM file: of the individual @ID@ (@I12@ or I12)\n"
    "  --count all        one row of figures for every individual (text, csv, json)\n"
    "  --database FOLDER  the database folder, a DOS path or a Linux folder\n"
    "                     (default: the working folder)\n"
    "  --database FILE    a GEDCOM file (.ged) or GEDZIP archive (.gdz) instead\n"
    "  --output FILE      write to FILE instead of standard output\n"
    "  --format FORM      text (the report, default), csv, json, svg (a chart) or\n"
    "                     html (a page to open in a browser)\n"
    "  --chart bars|fan   svg: the generations' bars (default) or the pedigree fan\n"
    "  --generations N    the fan's generations, 2 to 12 (default 8)\n"
    "  --list             csv and json: each generation's ancestors, one by one\n"
    "  --brick-walls      text, csv and json: the ancestors with an unknown father or\n"
    "                     mother, ranked by how much finding them would add\n"
    "  --cp437            text: the report file's own bytes and CR LF line ends\n"
    "                     (a Stemhold database only)\n"
    "  --warnings         GEDCOM: list each oddity of the file with its line\n";

// Values getopt_long gives for the options that have no short form.
enum LongOnly : int {
  // Starting above every character value keeps these apart from 'h', 'V' and the ':' and '?' that
  // getopt_long answers with.
  kDrive = 256,
  kPrinter,
  kCount,
  kDatabase,
  kOutput,
  kFormat,
  kList,
  kBrickWalls,
  kCp437,
  kChart,
  kGenerations,
  kWarnings,
};

// A null flag pointer makes getopt_long return the last field. The row of zeros ends the table for
// getopt_long and must stay last.
constexpr option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"drive", required_argument, nullptr, kDrive},
    {"printer", required_argument, nullptr, kPrinter},
    {"count", required_argument, nullptr, kCount},
    {"database", required_argument, nullptr, kDatabase},
    {"output", required_argument, nullptr, kOutput},
    {"format", required_argument, nullptr, kFormat},
    {"list", no_argument, nullptr, kList},
    {"brick-walls", no_argument, nullptr, kBrickWalls},
    {"cp437", no_argument, nullptr, kCp437},
    {"chart", required_argument, nullptr, kChart},
    {"generations", required_argument, nullptr, kGenerations},
    {"warnings", no_argument, nullptr, kWarnings},
    {nullptr, 0, nullptr, 0},
};

// The long name of the option getopt_long gave as `choice`.
std::string CountOptionName(int choice) {
  // getopt_long also accepts an unambiguous beginning such as "--data", so the full name comes
  // from the table, not from the argument. `choice` must not be 0: that would match the end row,
  // whose name is null.
  for (const option& known : kOptions) {
    if (known.val == choice) return known.name;
  }
  return {};
}

// "+" stops at the first argument that is not an option, which the program
// then refuses; ":" makes a missing value its own answer.
constexpr char kShortOptions[] = "+:hV";

// Works on a copy of the options, which keeps what was parsed before the refusal.
HostOptions Refuse(HostOptions options, std::ostream& err, const std::string& problem) {
  options.exit_status = RefuseCommandLine(err, problem);
  return options;
}

// "X=DIR" with a drive letter and a folder that is not empty.
std::optional<DriveMapping> ParseDrive(std::string_view text) {
  constexpr std::size_t kFolderStart = 2;
  // The length test comes first, so that text[1] exists; it also refuses "C=", which has no
  // folder.
  if (text.size() <= kFolderStart || text[1] != '=') return std::nullopt;
  const char letter = text[0];
  const bool upper = letter >= 'A' && letter <= 'Z';
  const bool lower = letter >= 'a' && letter <= 'z';
  if (!upper && !lower) return std::nullopt;
  // "c=/data" gives drive 'C' and folder "/data"; whether that folder exists is not looked at
  // here.
  const char drive = upper ? letter : static_cast<char>(letter - 'a' + 'A');
  return DriveMapping{drive, std::string(text.substr(kFolderStart))};
}

// The option getopt_long stopped at, as the user wrote it, without a value.
std::string OffendingOption(const std::vector<char*>& argv, int index) {
  const std::string written = argv[static_cast<std::size_t>(index)];
  // "--bogus=1" is named as "--bogus". Short options can share one argument, as in "-xV", so there
  // the letter is taken from optopt instead.
  if (written.starts_with("--")) return written.substr(0, written.find('='));
  return std::string("-") + static_cast<char>(optopt);
}

}  // namespace

HostOptions ParseHostOptions(const std::vector<std::string_view>& arguments, std::ostream& out,
                             std::ostream& err) {
  // getopt_long wants a C argument vector with the program name first.
  std::vector<std::string> texts{"tallyroot"};
  // The copies are terminated and writable, as a C argument vector needs. The list must be
  // complete before pointers into it are taken, since growing it could move the texts.
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(texts.size() + 1);
  for (std::string& text : texts) argv.push_back(text.data());
  // A C argument vector ends with a null pointer, which argc does not count.
  argv.push_back(nullptr);
  const int argc = static_cast<int>(texts.size());

  HostOptions options;
  // 0 starts getopt_long afresh, so the options can be read more than once.
  optind = 0;
  // Keeps getopt_long from printing messages of its own; refusals are worded below and go to
  // `err`.
  opterr = 0;
  for (;;) {
    // Noted before the call, which moves optind past the option and its value. On the first round
    // optind is still 0, while the first argument stands at 1.
    const int previous = optind == 0 ? 1 : optind;
    const int choice = getopt_long(argc, argv.data(), kShortOptions, kOptions, nullptr);
    if (choice == -1) break;
    // optarg is null for an option that takes no value.
    const std::string_view value = optarg != nullptr ? optarg : "";
    switch (choice) {
      // Ends the parse at once: in "-h --bogus" the second option is never looked at.
      case 'h':
        out << kUsage << kHelp;
        options.exit_status = kExitNow;
        return options;
      case 'V':
        out << "tallyroot " << TALLYROOT_VERSION << "\n";
        options.exit_status = kExitNow;
        return options;
      case kDrive: {
        const std::optional<DriveMapping> drive = ParseDrive(value);
        if (!drive)
          return Refuse(options, err, "--drive wants X=DIR, not '" + std::string(value) + "'");
        // Each --drive is added in the order given, and a letter given twice is kept twice.
        options.drives.push_back(*drive);
        break;
      }
      case kPrinter:
        // "--printer=" reaches this point with an empty value, as getopt_long counts it as given.
        // A repeated --printer replaces the earlier target.
        if (value.empty()) return Refuse(options, err, "--printer needs a target");
        options.printer_target = std::string(value);
        break;
      case kCount:
      case kDatabase:
      case kOutput:
      case kFormat:
      case kList:
      case kBrickWalls:
      case kCp437:
      case kChart:
      case kGenerations:
      case kWarnings:
        // "--format csv" becomes the pair "format" and "csv", and "--list" gets an empty value.
        // Neither the values nor the way the options combine is checked here.
        options.count_options.push_back({CountOptionName(choice), std::string(value)});
        break;
      case ':':
        return Refuse(options, err, "option " + OffendingOption(argv, previous) + " needs a value");
      default: {
        const std::string name = OffendingOption(argv, previous);
        // A long option known but given a value is answered with its val.
        if (name.starts_with("--") && optopt != 0) {
          return Refuse(options, err, "option " + name + " takes no value");
        }
        return Refuse(options, err, "unknown option '" + name + "'");
      }
    }
  }
  // Reached at the first argument that is no option, or after a "--". In "--list foo -h" optind is
  // 2, so "foo" is refused and "-h" is never read. The index fits `texts` because `argv` was built
  // from it in the same order.
  if (optind < argc) {
    return Refuse(options, err,
                  "unexpected argument '" + texts[static_cast<std::size_t>(optind)] + "'");
  }
  return options;
}

// Only writes the message and returns the status; ending the program is left to the caller.
int RefuseCommandLine(std::ostream& err, const std::string& problem) {
  err << "tallyroot: " << problem << "\n" << kUsage;
  return kExitUsage;
}

}  // namespace tallyroot
