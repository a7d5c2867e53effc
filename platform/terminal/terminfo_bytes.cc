#include "platform/terminal/terminfo_bytes.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include "platform/descriptor_io.h"

namespace tallyroot {

namespace {

// tputs hands out a capability's bytes one by one to a plain function; this
// one collects them.
std::string* g_collecting = nullptr;
int Collect(int character) {
  g_collecting->push_back(static_cast<char>(character));
  return character;
}

}  // namespace

// tigetstr answers (char*)-1 for a name that is no string capability of
// this terminal.
const char* TerminfoString(const char* name) {
  char* value = tigetstr(name);
  const char* not_a_string = reinterpret_cast<char*>(-1);  // NOLINT(performance-no-int-to-ptr)
  if (value == nullptr || value == not_a_string) return nullptr;
  return value;
}

bool TerminfoFlag(const char* name) { return tigetflag(name) > 0; }

// tigetnum answers -2 for a name that is no numeric capability.
int TerminfoNumber(const char* name) {
  const int value = tigetnum(name);
  return value >= 0 ? value : -1;
}

std::string ParameterBytes(const char* name, int first, int second) {
  const char* value = TerminfoString(name);
  return value != nullptr ? SendableBytes(tiparm(value, first, second)) : std::string();
}

std::string SendableBytes(const char* value) {
  std::string bytes;
  if (value == nullptr) return bytes;
  g_collecting = &bytes;
  tputs(value, 1, Collect);
  g_collecting = nullptr;
  return bytes;
}

std::string SendableCapabilities(std::initializer_list<const char*> names) {
  std::string bytes;
  for (const char* name : names) bytes += SendableBytes(TerminfoString(name));
  return bytes;
}

// No allocation, no stdio, so a signal handler may call it. A terminal that
// takes nothing more is past helping; what is left is dropped.
void WriteToTerminal(const std::string& bytes) { WriteAll(STDOUT_FILENO, bytes); }

}  // namespace tallyroot
