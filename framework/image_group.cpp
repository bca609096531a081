/*
 * Keeps image paths from the template data until Awake resolves them into All, so Deserialize has
 * to run before Awake.
 */
#include "framework/image_group.h"

#include <nlohmann/json.hpp>

#include "engine/ui/node_path.h"

namespace framework {

void ImageGroup::SetMaterials(const std::shared_ptr<engine::Material>& material) {
  for (engine::Ref<engine::ui::Image>& image : All)
    if (engine::ui::Image* i = image.Get()) i->material = material;
}

void ImageGroup::Deserialize(const nlohmann::json& data) {
  _paths.clear();
  // A missing or non-array "images" leaves no paths; entries that aren't strings are skipped.
  if (auto it = data.find("images"); it != data.end() && it->is_array())
    for (const nlohmann::json& path : *it)
      if (path.is_string()) _paths.push_back(path.get<std::string>());
}

void ImageGroup::Awake() {
  for (const std::string& path : _paths)
    if (auto* image = engine::ui::FindRelativeComponent<engine::ui::Image>(gameObject(), path, "images"))
      All.emplace_back(image);
  // The paths are spent: All now holds the images.
  _paths.clear();
}

}  // namespace framework
