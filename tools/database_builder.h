#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// Builds INDIV2.DAT, MARR2.DAT and NAME2.DAT in `host_folder` from a readable
// description; throws std::invalid_argument naming the line of a fault.
//
//   # a comment, to the end of the line
//   individual 5              the fields below belong to RIN 5
//     surname Smith
//     given John | Henry      up to three given names
//     title Dr
//     sex M                   one character; D marks a deleted individual
//     birth 5 MAR 1850 @ Leeds | Yorkshire       date, then up to four places
//     christening ABT 1850    dates: [BEF|ABT|AFT] [day] [Mon] [year][/year2],
//     death SEE NOTES           a status word (SUBMITTED, STILLBORN, ...),
//     burial bytes 73 A1 96 00  or the four bytes in hexadecimal
//     parents 3               the marriage of this individual's parents
//   marriage 3 1 2            marriage 3 has the spouses RIN 1 and RIN 2
//   name Ångström             a dictionary text that no individual uses
//   header "  1234    "       bytes 1-10 of the header (default: the highest
//                             RIN given, right-aligned)
//   raw INDIV2.DAT 93 FF FF   bytes written over the built file at an offset
//   truncate NAME2.DAT 30     the file cut (or zero-extended) to a length
//
// Texts are code page 437 bytes; the dictionary is a balanced search tree of
// every text used, rooted at node 1, compared in capitals.
void BuildDatabase(std::string_view description, const std::string& host_folder);

}  // namespace tallyroot
