#pragma once
// An asset root of the test's own: a fresh folder installed as engine::Resources' root while it
// lives; the previous root comes back at destruction.
#include <filesystem>
#include <string_view>

#include "support/engine_fixture.h"

namespace test_support {

class TempAssetRoot {
 public:
  TempAssetRoot();
  ~TempAssetRoot();
  TempAssetRoot(const TempAssetRoot&) = delete;
  TempAssetRoot& operator=(const TempAssetRoot&) = delete;

  // Writes a file under the root ("config/GoodsConfig.json"), making its folders.
  void Write(std::string_view relativePath, std::string_view text) const;
  void Remove(std::string_view relativePath) const;
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::filesystem::path previous_;
};

}  // namespace test_support
