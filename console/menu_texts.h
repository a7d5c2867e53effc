#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// The texts every menu of the program is built from.

// A menu item: `text` filled with blanks to the 35 characters of every item.
std::string MenuItem(std::string_view text);
// The footer every menu shows: the keys that choose an item.
std::string MenuFooter();
// The left column that centres a menu under its title: 38 minus half the
// title's length.
int MenuLeftColumn(std::string_view title);

}  // namespace tallyroot
