// Stored lists read back from a damaged or edited store: a text either parses into numbers that
// write back to a text reading the same numbers, or is refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "framework/storage.h"
#include "fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::QuietConsole(), true);
  (void)quiet;
  std::vector<int> list;
  if (!framework::Storage::ParseList(std::string_view(reinterpret_cast<const char*>(data), size), list)) return 0;
  std::vector<int> again;
  if (!framework::Storage::ParseList(framework::Storage::JoinList(list), again) || again != list) std::abort();
  return 0;
}
