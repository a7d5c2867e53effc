// The name dictionary walk on arbitrary dictionaries: the first byte gives the
// length of the sought text, the rest of the input is NAME2.DAT. A negative
// link is the documented run-time error 63; anything else must end normally,
// whatever loops the links make.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "database/name_dictionary.h"
#include "platform/run_time_error.h"
#include "tests/fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyroot;
  if (size < 1) return 0;
  const std::size_t text_length = data[0] % 20 < size - 1 ? data[0] % 20 : size - 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), text_length);
  const std::string_view dictionary(reinterpret_cast<const char*>(data + 1 + text_length),
                                    size - 1 - text_length);
  fuzzing::WriteFile("NAME2.DAT", dictionary);
  try {
    SearchNameDictionary(fuzzing::DatabaseFolder(), text);
  } catch (const RunTimeError& error) {
    if (error.number != 63) std::abort();
  }
  return 0;
}
