#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// A GEDCOM NAME value ("Anna Maria /Ashdown/ Jr.") as "Surname, Given"
// ("Ashdown, Anna Maria Jr."): the slashes mark the surname and are removed;
// a name without a surname or without given names is the part it has.
std::string SurnameFirst(std::string_view name);

}  // namespace tallyroot
