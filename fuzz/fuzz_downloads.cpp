// Downloads on hostile bytes: the picture, asset-bundle and sound decoders and the web records'
// list and date readers never crash, and what they accept holds to the limits they promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/asset_bundle.h"
#include "engine/audio/audio_decoder.h"
#include "engine/render/image.h"
#include "engine/render/image_decoder.h"
#include "fuzz_quiet.h"
#include "services/models.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::QuietConsole(), true);
  (void)quiet;
  if (size == 0) return 0;
  // The first byte picks the reader; the rest is what the server sent.
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string error;
  switch (data[0] % 4) {
    case 0: {
      int w = 0, h = 0;
      const char* type = nullptr;
      (void)engine::ImageDecoder::ReadSize(bytes, w, h, type);
      // Full decoding runs through the platform's image libraries only for small claimed sizes.
      if (const auto image = engine::ImageDecoder::Decode(bytes, error)) {
        if (image->width() > engine::ImageDecoder::kMaxSide || image->height() > engine::ImageDecoder::kMaxSide)
          std::abort();
      }
      break;
    }
    case 1:
      if (const auto bundle = engine::AssetBundle::FromMemory("fuzz", bytes, engine::AssetBundle::kAnyChecksum, error)) {
        size_t total = 0;
        for (const std::string& name : bundle->GetAllAssetNames()) {
          if (name.empty() || name.find("..") == 0 || name.front() == '/') std::abort();
          total += bundle->LoadAsset(name).value_or("").size();
        }
        if (total > engine::AssetBundle::kMaxTotalBytes) std::abort();
      }
      break;
    case 2:
      if (const auto clip = engine::AudioDecoder::DecodeWav("fuzz", bytes, error)) {
        if (clip->length() > engine::AudioClip::kMaxSeconds + 1) std::abort();
      }
      break;
    case 3: {
      services::LottoData lotto;
      lotto.achivement = std::string(bytes);
      lotto.updated_at = std::string(bytes);
      (void)lotto.GetAchivementIDs();
      (void)lotto.GetOpenDate();
      services::Achivements list;
      (void)services::FromJson(bytes, list);
      break;
    }
  }
  return 0;
}
