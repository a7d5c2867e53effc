#pragma once

#include <cstdint>
#include <ostream>

namespace tallyroot {

enum class MadeUpSet { kUtf8, kAnsel };

// Writes to `out` a GEDCOM 5.5.1 file of a made-up population of `people`
// individuals (any number from 1 on) with the shape of the made-up family
// (tools/made_up_population.h): INDI records with names (some accented),
// sex, births before today, deaths, places and source citations, FAMC and
// FAMS links; FAM records with HUSB, WIFE, marriage and CHIL; SOUR records;
// and `notes` paragraphs of note text per individual, split over CONC and
// CONT lines as programs write them. The same `seed` gives the same file.
void WriteMadeUpGedcom(std::int32_t people, std::uint32_t seed, MadeUpSet set, int notes,
                       std::ostream& out);

}  // namespace tallyroot
