// The web envelope and its cipher on hostile replies: opening never crashes, and what opens is a
// payload that seals and opens again to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_quiet.h"
#include "services/aes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::QuietConsole(), true);
  (void)quiet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto payload = services::Envelope::Open(bytes)) {
    if (!payload->empty() && services::Envelope::Open(services::Envelope::Wrap(*payload)) != payload) std::abort();
  }
  (void)services::AES::Decode(bytes);
  return 0;
}
