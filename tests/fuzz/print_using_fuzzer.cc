// Number templates: any "#"/"." template with any finite value. Only a template
// wider than 24 characters may be refused (run-time error 5); an accepted one
// fills exactly its field, unless the number does not fit and "%" leads it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/number_text.h"
#include "platform/run_time_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyroot;
  if (size < sizeof(double) + 1) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) return 0;
  // Template: "#" runs with at most one point, one byte per position.
  std::string number_template;
  bool point = false;
  for (std::size_t i = sizeof value; i < size && number_template.size() < 30; ++i) {
    if (data[i] % 8 == 0 && !point) {
      number_template += '.';
      point = true;
    } else {
      number_template += '#';
    }
  }
  try {
    const std::string text = FormatUsing(number_template, value);
    if (text.empty()) std::abort();
    if (text[0] != '%' && text.size() != number_template.size()) std::abort();
  } catch (const RunTimeError& error) {
    if (error.number != 5 || number_template.size() <= 24) std::abort();
  }
  return 0;
}
