#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// The database in `folder` as a GEDCOM 5.5.1 file in UTF-8, with the same
// lines of descent as the walk follows: an INDI @I<rin>@ for every RIN from 1
// to the highest (its name, its Sex where it is M or F, its birth date as
// the screen shows it) and a FAM @F<number>@ for every parents' marriage an
// individual leads to, its HUSB the first spouse and its WIFE the second
// where each is a valid RIN. A deleted individual has no FAMC: the walk
// counts it but never goes on to its parents. Reads the files once, as a
// snapshot; run-time errors as the snapshot raises them.
std::string DatabaseAsGedcom(std::string_view folder);

}  // namespace tallyroot
