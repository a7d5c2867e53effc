/*
 * Splits a name at its first two slashes and joins the parts again, surname first, with runs of
 * blanks and tabs made single blanks.
 */
#include "gedcom/personal_name.h"

namespace tallyroot {

namespace {

// Appends `words` to `text` with single blanks between them.
void AppendWords(std::string_view words, std::string& text) {
  std::size_t at = 0;
  while (at < words.size()) {
    while (at < words.size() && (words[at] == ' ' || words[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < words.size() && words[end] != ' ' && words[end] != '\t') ++end;
    // Trailing blanks leave an empty word, which must not add a blank.
    if (end > at) {
      if (!text.empty()) text += ' ';
      text.append(words.substr(at, end - at));
    }
    at = end;
  }
}

}  // namespace

std::string SurnameFirst(std::string_view name) {
  const std::size_t open = name.find('/');
  std::string given;
  std::string surname;
  if (open == std::string_view::npos) {
    AppendWords(name, given);
    return given;
  }
  std::size_t close = name.find('/', open + 1);
  // Without a closing slash the surname runs to the end: "Anna /Ashdown" gives "Ashdown, Anna".
  if (close == std::string_view::npos) close = name.size();
  AppendWords(name.substr(0, open), given);
  AppendWords(name.substr(open + 1, close - open - 1), surname);
  // Joins the given names, so "Jr." follows "Anna Maria".
  if (close < name.size()) AppendWords(name.substr(close + 1), given);
  if (surname.empty()) return given;
  if (given.empty()) return surname;
  return surname + ", " + given;
}

}  // namespace tallyroot
