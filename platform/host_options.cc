#include "platform/host_options.h"

#include <iostream>

#include "platform/dos_path.h"

namespace tallyroot {

namespace {

constexpr int kExitNow = 0;
constexpr int kExitUsage = 2;

constexpr char kUsage[] =
    "usage: tallyroot [--drive X=DIR]... [--printer TARGET] [--help] [--version]\n";

constexpr char kHelp[] =
    "Counts a person's ancestors, generation by generation, in a genealogy\n"
    "database. The program asks for everything else on its screen.\n"
    "\n"
    "  --drive X=DIR     drive X: stands for the folder DIR (every drive stands\n"
    "                    for the folder tallyroot was started in otherwise)\n"
    "  --printer TARGET  print straight to the device or file TARGET instead of\n"
    "                    sending each report to the print spooler (lp)\n"
    "  --help            show this help and end\n"
    "  --version         show the version and end\n";

HostOptions Refuse(HostOptions options, std::ostream& err, const std::string& problem) {
  err << "tallyroot: " << problem << "\n" << kUsage;
  options.exit_status = kExitUsage;
  return options;
}

// "X=DIR" with a drive letter and a folder that is not empty.
std::optional<DriveMapping> ParseDrive(std::string_view text) {
  constexpr std::size_t kFolderStart = 2;
  if (text.size() <= kFolderStart || text[1] != '=') return std::nullopt;
  const char letter = text[0];
  const bool upper = letter >= 'A' && letter <= 'Z';
  const bool lower = letter >= 'a' && letter <= 'z';
  if (!upper && !lower) return std::nullopt;
  const char drive = upper ? letter : static_cast<char>(letter - 'a' + 'A');
  return DriveMapping{drive, std::string(text.substr(kFolderStart))};
}

}  // namespace

HostOptions ParseHostOptions(const std::vector<std::string_view>& arguments, std::ostream& out,
                             std::ostream& err) {
  HostOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view name = arguments[i];
    std::optional<std::string_view> value;
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const bool takes_value = name == "--drive" || name == "--printer";
    if (!takes_value && value) {
      return Refuse(options, err, "option " + std::string(name) + " takes no value");
    }
    if (takes_value && !value) {
      if (i + 1 == arguments.size()) {
        return Refuse(options, err, "option " + std::string(name) + " needs a value");
      }
      value = arguments[++i];
    }
    if (name == "--help") {
      out << kUsage << kHelp;
      options.exit_status = kExitNow;
      return options;
    }
    if (name == "--version") {
      out << "tallyroot " << TALLYROOT_VERSION << "\n";
      options.exit_status = kExitNow;
      return options;
    }
    if (name == "--drive") {
      const std::optional<DriveMapping> drive = ParseDrive(*value);
      if (!drive) {
        return Refuse(options, err, "--drive wants X=DIR, not '" + std::string(*value) + "'");
      }
      options.drives.push_back(*drive);
    } else if (name == "--printer") {
      if (value->empty()) return Refuse(options, err, "--printer needs a target");
      options.printer_target = std::string(*value);
    } else {
      return Refuse(options, err, "unknown argument '" + std::string(arguments[i]) + "'");
    }
  }
  return options;
}

HostOptions ReadHostOptions(int argc, const char* const* argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  HostOptions options = ParseHostOptions(arguments, std::cout, std::cerr);
  if (!options.exit_status) {
    for (const DriveMapping& drive : options.drives) MapDrive(drive.letter, drive.folder);
  }
  return options;
}

}  // namespace tallyroot
