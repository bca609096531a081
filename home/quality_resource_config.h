#pragma once
// QualityResourceConfig: the frame picture of each quality level (element 0 for level 1), read by
// the item rows of the screens. Settings asset: assets/config/QualityResourceConfig.json.
// ScriptableResourcesHelper: the home's hook for freeing loaded settings; it frees nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/config_reader.h"
#include "framework/scriptable_singleton.h"

namespace home {

class QualityResourceConfig : public framework::ScriptableSingleton<QualityResourceConfig> {
 public:
  std::vector<std::string> FrameImages;

  // FrameImages[min(count, quality) - 1]: levels past the list take the last frame; levels below
  // 1 take the first; empty without frames.
  std::string GetFrameByQuality(int quality) const {
    if (FrameImages.empty()) return {};
    const int index = std::clamp(std::min(static_cast<int>(FrameImages.size()), quality) - 1, 0,
                                 static_cast<int>(FrameImages.size()) - 1);
    return FrameImages[index];
  }

  CONFIG_FIELDS(FrameImages)
};

class ScriptableResourcesHelper {
 public:
  static void FreeConfig() {}
};

}  // namespace home
