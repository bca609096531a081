// String tables and their formatting on hostile text: a table file of any bytes loads or is refused
// with the English fallback, and any text formats with any arguments or is returned as it stands.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/resources.h"
#include "framework/composite_format.h"
#include "framework/localization_manager.h"
#include "fuzz_quiet.h"

namespace {

namespace fs = std::filesystem;

// An asset root of the fuzzer's own: the real language list, the table under test as English.
const fs::path& Root() {
  static const fs::path root = [] {
    const fs::path dir = fs::temp_directory_path() / ("fuzz-strings-" + std::to_string(::getpid()));
    fs::create_directories(dir / "config");
    fs::create_directories(dir / "strings");
    fs::copy_file(fs::path(GAME_ASSET_ROOT) / "config" / "LocalizationConfig.json", dir / "config" / "LocalizationConfig.json",
                  fs::copy_options::overwrite_existing);
    engine::Resources::SetRoot(dir);
    return dir;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::QuietConsole(), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const framework::FormatArgs args = {3, 2.25, -7, "waves", 0.5};
  (void)framework::CompositeFormat(text, args);
  (void)framework::CompositeFormat(text, {});

  std::ofstream(Root() / "strings" / "strings-en.xml", std::ios::binary | std::ios::trunc) << text;
  auto& strings = framework::LocalizationManager::Instance();
  strings.SetLanguage("en");
  for (const char* tag : {"a", "b", "wave_x", "loading", ""}) {
    (void)strings.GetTextByTag(tag, args);
    (void)strings.GetTextByTag(tag);
  }
  return 0;
}
