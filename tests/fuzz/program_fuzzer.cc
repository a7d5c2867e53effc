// The whole program on random databases and key scripts: the input is a key
// script and the bytes of INDIV2.DAT, MARR2.DAT and NAME2.DAT, separated by
// "\n--\n". The program opens the database, then takes the keys (Know RIN,
// search, counts to the screen and to a file, ...) on the headless terminal
// until it ends or the keys run out. Whatever happens, the database files
// keep every byte, and no list or private list folder is left behind.
//
// Every drive and the working folder stand for the fuzzer's scratch folder,
// and a script may not type "/" or "." (nor bytes by number), so no typed
// path can lead out of it.

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "database/layout.h"
#include "database/readers.h"
#include "platform/files/dos_path.h"
#include "platform/terminal/terminal_headless.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/support/headless_program.h"

namespace {

namespace fs = std::filesystem;
using tallyroot::fuzzing::ScratchFolder;

constexpr std::string_view kSeparator = "\n--\n";
constexpr std::array<const char*, 3> kDatabaseFiles = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"};

// Bounds on one run: keys in the script, and the highest RIN, which bounds
// the search scan and, through the loop check, every walk.
constexpr std::size_t kLongestScript = 300;
constexpr std::int32_t kHighestFuzzedRin = 100;

// The input's next part up to the separator (the rest when there is none).
std::string_view TakePart(std::string_view& input) {
  const std::size_t end = input.find(kSeparator);
  const std::string_view part = input.substr(0, end);
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + kSeparator.size());
  return part;
}

// A header claiming more individuals says kHighestFuzzedRin instead, so
// that a run stays short; the header's own reading has its own fuzzer.
std::string WithBoundedHeader(std::string_view individuals) {
  std::string bytes(individuals);
  const auto* start = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (tallyroot::HighestRinFromHeader(std::span(start, bytes.size())) <= kHighestFuzzedRin) {
    return bytes;
  }
  const std::size_t field_end = tallyroot::kHighestRinOffset + tallyroot::kHighestRinLength;
  if (bytes.size() < field_end) bytes.resize(field_end, '\0');
  const std::string number = std::to_string(kHighestFuzzedRin);
  bytes.replace(tallyroot::kHighestRinOffset, tallyroot::kHighestRinLength,
                std::string(tallyroot::kHighestRinLength - number.size(), ' ') + number);
  return bytes;
}

// The private list folders of a count go under TMPDIR, here a folder of
// its own beside the scratch folder (out of reach of any typed name), so
// that one left behind is seen. It goes when the fuzzer ends normally.
const std::string& ListScratchParent() {
  static const struct Parent {
    Parent() {
      path = (fs::temp_directory_path() / "tallyroot-fuzz-lists-XXXXXX").string();
      if (mkdtemp(path.data()) == nullptr) std::abort();
      setenv("TMPDIR", path.c_str(), 1);
    }
    ~Parent() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
    std::string path;
  } parent;
  return parent.path;
}

// Once per process: the drives and the folder the program takes for its
// working folder all lead to the scratch folder. The program notes its
// working folder at the first path it makes, so the fuzzer's own stays as
// it was (libFuzzer reads and writes its corpus by relative paths).
void StayInScratchFolder() {
  static const bool done = [] {
    const fs::path own = fs::current_path();
    fs::current_path(ScratchFolder());
    tallyroot::HostPathAsWritten("noted");
    fs::current_path(own);
    for (char letter = 'A'; letter <= 'Z'; ++letter) tallyroot::MapDrive(letter, ScratchFolder());
    ListScratchParent();
    return true;
  }();
  (void)done;
}

// Everything goes, so that each run starts from the same folder.
void ClearScratchFolder() {
  for (const auto& entry : fs::directory_iterator(ScratchFolder())) fs::remove_all(entry.path());
}

std::string ReadBytes(const std::string& host_path) {
  std::ifstream in(host_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A script the key language cannot read is no run at all.
bool IsKeyScript(const std::string& keys) {
  try {
    tallyroot::HeadlessTerminal terminal(keys);
  } catch (const std::invalid_argument&) {
    return false;
  }
  return true;
}

bool ListLeftIn(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name.starts_with("TR0") && name.ends_with(".LST")) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyroot;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view script = TakePart(input);
  if (script.size() > kLongestScript || script.find_first_of("/.") != std::string_view::npos ||
      script.find("{#") != std::string_view::npos) {
    return -1;
  }
  StayInScratchFolder();
  ClearScratchFolder();
  std::array<std::string, 3> files;
  files[0] = WithBoundedHeader(TakePart(input));
  files[1] = TakePart(input);
  files[2] = TakePart(input);
  for (std::size_t i = 0; i < files.size(); ++i) fuzzing::WriteFile(kDatabaseFiles[i], files[i]);

  // "4.  Other" and the scratch folder's drive, then the script.
  const std::string keys = "4A:{Enter}" + std::string(script);
  if (!IsKeyScript(keys)) return -1;
  testing::TestConsole test(keys);
  testing::RunUntilKeysRunOut(test);

  for (std::size_t i = 0; i < files.size(); ++i) {
    if (ReadBytes(ScratchFolder() + "/" + kDatabaseFiles[i]) != files[i]) std::abort();
  }
  if (ListLeftIn(ScratchFolder()) || !fs::is_empty(ListScratchParent())) std::abort();
  return 0;
}
