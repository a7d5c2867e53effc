#include "platform/terminal/terminal_check.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/terminal/terminfo_bytes.h"

namespace tallyroot {

namespace {

// setupterm's answers in its error variable.
constexpr int kTerminfoMissing = -1;
constexpr int kTypeUnknown = 0;

[[noreturn]] void Refuse(const std::string& reason) { throw std::runtime_error(reason); }

// Looks the type up in terminfo without starting curses; the description is
// let go again, so that curses later starts from nothing.
void RefuseUnusableType(const std::string& type) {
  int error = 0;
  if (setupterm(type.c_str(), STDOUT_FILENO, &error) != OK) {
    if (error == kTerminfoMissing) Refuse("no terminal descriptions (terminfo) are installed");
    if (error == kTypeUnknown) Refuse("unknown terminal type '" + type + "'");
    // A hard-copy terminal: it cannot move the cursor at all.
    Refuse("terminal type '" + type + "' cannot move the cursor");
  }
  const bool can_address = TerminfoString("cup") != nullptr;
  del_curterm(cur_term);
  if (!can_address) Refuse("terminal type '" + type + "' cannot move the cursor");
}

}  // namespace

void RefuseUnusableTerminal() {
  if (isatty(STDIN_FILENO) == 0) Refuse("standard input is not a terminal");
  if (isatty(STDOUT_FILENO) == 0) Refuse("standard output is not a terminal");
  const char* const type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') Refuse("TERM is not set");
  RefuseUnusableType(type);
}

}  // namespace tallyroot
