#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/character_set.h"
#include "gedcom/gedcom_warnings.h"

namespace tallyroot {

inline constexpr std::uint32_t kNoIndividual = 0xFFFFFFFF;

// What a GEDCOM file says of its individuals, for the pedigree engine: one
// dense index per individual in the order of the file, each with its birth
// parents as indices. Strings are in UTF-8 (cross-references too, from the
// file's set), one arena for all.
struct GedcomTree {
  std::vector<std::uint32_t> fathers;  // per individual, kNoIndividual for none
  std::vector<std::uint32_t> mothers;
  std::vector<char> sexes;  // 'M', 'F' or 'U' for anything else or nothing
  // Individual i's cross-reference (as written, "@I12@"), name ("Surname,
  // Given") and birth date (as written) stand one after another in `text`
  // from text_starts[i]; the name from name_offsets[i] on, the birth from
  // birth_offsets[i] on, up to text_starts[i + 1].
  std::string text;
  std::vector<std::uint64_t> text_starts{0};
  std::vector<std::uint32_t> name_offsets;
  std::vector<std::uint32_t> birth_offsets;

  // The file as its errors and warnings name it: for a GEDZIP archive, its
  // gedcom.ged after the archive's path, since line numbers are that file's.
  std::string file_name;
  std::uint64_t families = 0;
  CharacterSet character_set = CharacterSet::kUtf8;
  GedcomWarnings warnings;

  std::uint32_t size() const { return static_cast<std::uint32_t>(fathers.size()); }
  std::string_view Xref(std::uint32_t individual) const;
  std::string_view Name(std::uint32_t individual) const;
  std::string_view Birth(std::uint32_t individual) const;
};

// The individual whose cross-reference is `id`, written with or without its
// @ signs ("@I12@" or "I12"), if the file has one.
std::optional<std::uint32_t> FindIndividual(const GedcomTree& tree, std::string_view id);

}  // namespace tallyroot
