#pragma once
// AssetBundle: a set of named assets that arrives as one file (a download): a zip archive whose
// entries are the assets, by their '/'-separated names. Everything is read and checked when the
// bundle is made (each entry's CRC, safe names, bounded count and size), so a bundle in hand holds
// only sound data and keeps no file open.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundle {
 public:
  // The checksum argument that accepts any archive; any other value must equal the archive's CRC-32.
  static constexpr uint32_t kAnyChecksum = 0xFFFFFFFFu;
  static constexpr size_t kMaxAssets = 1024;
  static constexpr size_t kMaxTotalBytes = 64u << 20;  // all assets unpacked

  // The bundle the bytes hold, named `name` (the address it came from); null with the reason in
  // `error` when the bytes are not a sound archive or its checksum differs.
  static std::shared_ptr<const AssetBundle> FromMemory(std::string name, std::string_view bytes, uint32_t checksum,
                                                       std::string& error);
  // CRC-32 (the zip polynomial) of the bytes.
  static uint32_t Crc32(std::string_view bytes);

  const std::string& name() const { return name_; }
  bool Contains(std::string_view assetName) const;
  std::vector<std::string> GetAllAssetNames() const;
  // The asset's bytes; nothing for a name the bundle does not hold.
  std::optional<std::string> LoadAsset(std::string_view assetName) const;

 private:
  std::string name_;
  std::map<std::string, std::string, std::less<>> assets_;
};

}  // namespace engine
