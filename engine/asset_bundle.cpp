/*
 * Turns the bytes of a zip archive into a read-only map from asset name to contents, using libzip.
 * FromMemory works in one pass: it compares the checksum of the whole archive, opens the bytes in
 * place, then tests, unpacks and stores one entry after another. The first failure ends the pass
 * and yields null, so a caller gets a complete bundle or none. Later lookups read only the map and
 * need neither libzip nor the original bytes.
 */
#include "engine/asset_bundle.h"

#include <zip.h>

#include <array>

namespace engine {
namespace {

// Names are relative and stay inside the bundle: no empty part, no "." or "..", no backslash or NUL.
bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  // The test is <= so that a trailing slash still yields its empty last part: for "a/" the second
  // round starts at 2, gets an empty part and refuses the name. After an ordinary last part, start
  // lands one past the size and the loop ends.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string ZipError(zip_error_t* e) {
  std::string text = zip_error_strerror(e);
  zip_error_fini(e);
  return text;
}

}  // namespace

uint32_t AssetBundle::Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::shared_ptr<const AssetBundle> AssetBundle::FromMemory(std::string name, std::string_view bytes, uint32_t checksum,
                                                           std::string& error) {
  if (bytes.empty()) {
    error = "the bundle is empty";
    return nullptr;
  }
  if (checksum != kAnyChecksum && Crc32(bytes) != checksum) {
    error = "the bundle's checksum differs from the one expected";
    return nullptr;
  }
  zip_error_t zerr;
  zip_error_init(&zerr);
  // The 0 leaves ownership of the buffer with the caller. libzip reads from it directly, so the
  // bytes must stay valid until zip_discard below.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
  if (!source) {
    error = "the bundle cannot be read: " + ZipError(&zerr);
    return nullptr;
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
  if (!archive) {
    // A failed open leaves the source to be freed here; after a successful one the archive owns
    // it.
    zip_source_free(source);
    error = "the bundle is not a zip archive: " + ZipError(&zerr);
    return nullptr;
  }
  zip_error_fini(&zerr);

  auto bundle = std::make_shared<AssetBundle>();
  bundle->name_ = std::move(name);
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  size_t total = 0;
  // error must come in empty: text already in it skips the loop and makes the call return null.
  for (zip_int64_t i = 0; i < count && error.empty(); ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE)) {
      error = "an entry of the bundle cannot be read";
      break;
    }
    const std::string_view entry = st.name;
    // Tested before SafeName, which would refuse the empty part after the final slash.
    if (!entry.empty() && entry.back() == '/') continue;  // a folder
    if (!SafeName(entry)) {
      error = "the bundle holds an entry whose name leaves it";
      break;
    }
    if (bundle->assets_.size() >= kMaxAssets) {
      error = "the bundle holds more than " + std::to_string(kMaxAssets) + " assets";
      break;
    }
    // total stays within the limit, so this subtraction cannot wrap, while total + st.size could
    // for a huge stated size. It also runs before the buffer is allocated.
    if (st.size > kMaxTotalBytes - total) {
      error = "the bundle unpacks to more than " + std::to_string(kMaxTotalBytes >> 20) + " MiB";
      break;
    }
    std::string data(static_cast<size_t>(st.size), '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    zip_int64_t read = file ? zip_fread(file, data.data(), data.size()) : -1;
    // One byte more must find the end: an entry longer than its stated size is damaged.
    char extra = 0;
    // A read error gives -1 here, which is refused just like an extra byte.
    const zip_int64_t beyond = file && read == static_cast<zip_int64_t>(data.size()) ? zip_fread(file, &extra, 1) : 0;
    const bool closed = file && zip_fclose(file) == 0;
    if (read != static_cast<zip_int64_t>(data.size()) || beyond != 0 || !closed) {
      error = "the asset " + std::string(entry) + " of the bundle is damaged";
      break;
    }
    if (!bundle->assets_.emplace(std::string(entry), std::move(data)).second) {
      error = "the bundle names the asset " + std::string(entry) + " twice";
      break;
    }
    total += static_cast<size_t>(st.size);
  }
  // Reached after success and after each break. Entry names point into the archive, so none may be
  // used past this call.
  zip_discard(archive);
  if (!error.empty()) return nullptr;
  return bundle;
}

bool AssetBundle::Contains(std::string_view assetName) const { return assets_.find(assetName) != assets_.end(); }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  names.reserve(assets_.size());
  for (const auto& entry : assets_) names.push_back(entry.first);
  return names;
}

std::optional<std::string> AssetBundle::LoadAsset(std::string_view assetName) const {
  auto it = assets_.find(assetName);
  if (it == assets_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
