/*
 * Points the engine's resource root at a temporary folder for the object's lifetime and fills that
 * folder with test files.
 */
#include "support/temp_asset_root.h"

#include <fstream>

#include "engine/resources.h"

namespace test_support {

TempAssetRoot::TempAssetRoot() : previous_(engine::Resources::Root()) { engine::Resources::SetRoot(dir_.path()); }

// The body runs before dir_ is destroyed, so the root is switched back first.
TempAssetRoot::~TempAssetRoot() { engine::Resources::SetRoot(previous_); }

void TempAssetRoot::Write(std::string_view relativePath, std::string_view text) const {
  const std::filesystem::path file = dir_.path() / std::filesystem::path(std::string(relativePath));
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void TempAssetRoot::Remove(std::string_view relativePath) const {
  std::error_code ec;
  // Passing ec keeps a failed removal from throwing; the result is ignored.
  std::filesystem::remove(dir_.path() / std::filesystem::path(std::string(relativePath)), ec);
}

}  // namespace test_support
