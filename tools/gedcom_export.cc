#include "tools/gedcom_export.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "database/records.h"
#include "database/snapshot.h"
#include "dates/decode_date.h"
#include "pedigree/parents.h"
#include "platform/text/utf8_text.h"

namespace tallyroot {

namespace {

// The screen's date text as a GEDCOM date: words single-spaced and in
// capitals (14 FEB 1961, ABT 1901, 1750/51); a status word, which is no
// date, as a date phrase in parentheses.
std::string DateValue(const std::string& shown) {
  std::string words;
  for (std::size_t at = 0; at < shown.size();) {
    const std::size_t start = shown.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(shown.find(' ', start), shown.size());
    if (!words.empty()) words += ' ';
    words += shown.substr(start, end - start);
    at = end;
  }
  if (words.empty()) return words;
  // The screen's "1750/ 1751" is GEDCOM's dual year 1750/51.
  if (const std::size_t slash = words.find("/ "); slash != std::string::npos) {
    words.erase(slash + 1, words.size() - slash - 1 >= 5 ? 3 : 1);
  }
  const bool dated = (words[0] >= '0' && words[0] <= '9') || words.starts_with("ABT ") ||
                     words.starts_with("BEF ") || words.starts_with("AFT ");
  if (!dated) return "(" + words + ")";
  for (char& letter : words) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return words;
}

std::string NodeUtf8(const DatabaseSnapshot& snapshot, std::int16_t node) {
  return node == 0 ? std::string() : Utf8FromCp437(snapshot.NameText(node));
}

// "Given1 Given2 Given3 /Surname/", the given names that are there.
std::string NameValue(const DatabaseSnapshot& snapshot, const IndividualRecord& individual) {
  std::string given;
  for (const std::int16_t node :
       {individual.given1_node, individual.given2_node, individual.given3_node}) {
    const std::string text = NodeUtf8(snapshot, node);
    if (text.empty()) continue;
    if (!given.empty()) given += ' ';
    given += text;
  }
  const std::string surname = NodeUtf8(snapshot, individual.surname_node);
  return given.empty() ? "/" + surname + "/" : given + " /" + surname + "/";
}

// The walk tells father from mother by the exact bytes M and F; any other
// Sex is unknown to it, and so it is written.
std::string SexValue(std::uint8_t sex) {
  if (sex == 'M' || sex == 'F') return std::string(1, static_cast<char>(sex));
  return "U";
}

std::string Xref(char kind, std::int32_t number) {
  return "@" + std::string(1, kind) + std::to_string(number) + "@";
}

}  // namespace

std::string DatabaseAsGedcom(std::string_view folder) {
  const DatabaseSnapshot snapshot(folder);
  const std::int32_t highest =
      std::min<std::int32_t>(snapshot.highest_rin(), std::numeric_limits<std::int16_t>::max());

  // Each family with the children that lead to it, in RIN order.
  std::map<std::int16_t, std::vector<std::int32_t>> children;
  std::vector<IndividualRecord> individuals(static_cast<std::size_t>(highest) + 1);
  for (std::int32_t rin = 1; rin <= highest; ++rin) {
    individuals[static_cast<std::size_t>(rin)] = snapshot.Individual(rin);
    const IndividualRecord& individual = individuals[static_cast<std::size_t>(rin)];
    if (LeadsToParents(individual)) children[individual.parents_marriage].push_back(rin);
  }

  std::string out = "0 HEAD\n1 SOUR TALLYROOT\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n";
  out += "1 CHAR UTF-8\n";
  for (std::int32_t rin = 1; rin <= highest; ++rin) {
    const IndividualRecord& individual = individuals[static_cast<std::size_t>(rin)];
    out += "0 " + Xref('I', rin) + " INDI\n";
    out += "1 NAME " + NameValue(snapshot, individual) + "\n";
    out += "1 SEX " + SexValue(individual.sex) + "\n";
    const std::string birth = DateValue(DecodeDate(individual.birth_date));
    if (!birth.empty()) out += "1 BIRT\n2 DATE " + birth + "\n";
    if (LeadsToParents(individual))
      out += "1 FAMC " + Xref('F', individual.parents_marriage) + "\n";
  }
  for (const auto& [number, members] : children) {
    // A marriage below record 1 cannot be read: the walk ends there with an
    // error, and the file leaves the family out, a link to a missing record.
    if (number < 0) continue;
    const Parents spouses = ValidParents(snapshot.Marriage(number), highest);
    out += "0 " + Xref('F', number) + " FAM\n";
    if (spouses[0] != 0) out += "1 HUSB " + Xref('I', spouses[0]) + "\n";
    if (spouses[1] != 0) out += "1 WIFE " + Xref('I', spouses[1]) + "\n";
    for (const std::int32_t child : members) out += "1 CHIL " + Xref('I', child) + "\n";
  }
  return out + "0 TRLR\n";
}

}  // namespace tallyroot
