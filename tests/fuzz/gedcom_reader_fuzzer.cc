// The GEDCOM reader on any bytes: it either says the file is not GEDCOM or
// gives a tree whose parents are individuals of the tree, whose texts are
// UTF-8, and whose every cross-reference finds its first individual, and the
// same tree and warnings when its records are read in runs of one record
// each as when they are read in one run. And its line reader, with a short
// longest line, against a plain split of the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/gedcom_error.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/line_reader.h"
#include "platform/byte_stream.h"
#include "platform/text/utf8_decode.h"
#include "tests/gedcom/gedcom_same_tree.h"

namespace {

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    if (!tallyroot::DecodeUtf8(text.substr(at), length)) return false;
    at += length;
  }
  return true;
}

constexpr std::size_t kShortLongest = 16;

// The lines of `bytes` as the rule says: CR LF, CR and LF each end one.
std::vector<std::string> PlainLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\r' || bytes[at] == '\n') {
      if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
      lines.push_back(line);
      line.clear();
    } else {
      line += bytes[at];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void CheckLines(std::string_view bytes) {
  const std::vector<std::string> plain = PlainLines(bytes);
  const auto stream = tallyroot::MemoryStream(bytes);
  tallyroot::LineReader reader(*stream, kShortLongest);
  tallyroot::RawLine line;
  std::size_t count = 0;
  while (reader.Next(line)) {
    if (count >= plain.size() || line.number != count + 1) std::abort();
    const std::string& expected = plain[count];
    if (line.bytes != std::string_view(expected).substr(0, kShortLongest)) std::abort();
    if (line.cut_long != (expected.size() > kShortLongest)) std::abort();
    ++count;
  }
  if (count != plain.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyroot;
  CheckLines(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto stream = MemoryStream(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    const GedcomTree tree =
        ReadGedcom(*stream, "fuzz.ged", 0, std::numeric_limits<std::size_t>::max());
    const auto again = MemoryStream(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!SameTree(ReadGedcom(*again, "fuzz.ged", 0, 1), tree)) std::abort();
    const std::uint32_t people = tree.size();
    if (tree.mothers.size() != people || tree.sexes.size() != people ||
        tree.text_starts.size() != people + 1 || tree.text_starts.back() != tree.text.size()) {
      std::abort();
    }
    for (std::uint32_t individual = 0; individual < people; ++individual) {
      for (const std::uint32_t parent : {tree.fathers[individual], tree.mothers[individual]}) {
        if (parent != kNoIndividual && parent >= people) std::abort();
      }
      if (!IsUtf8(tree.Xref(individual)) || !IsUtf8(tree.Name(individual)) ||
          !IsUtf8(tree.Birth(individual))) {
        std::abort();
      }
      const auto found = FindIndividual(tree, tree.Xref(individual));
      if (tree.Xref(individual).size() > 2 &&
          (!found || tree.Xref(*found) != tree.Xref(individual))) {
        std::abort();
      }
    }
    std::size_t kinds = 0;
    for (const std::uint64_t count : tree.warnings.counts) kinds += count > 0 ? 1 : 0;
    if (WarningSummary(tree.warnings).size() != kinds) std::abort();
    for (const GedcomWarning& warning : tree.warnings.each) DescribeWarning(warning);
  } catch (const GedcomError&) {
    // Not GEDCOM at all: the one answer besides a tree.
  }
  return 0;
}
