#pragma once
// ImageGroup: images that share one material; SetMaterials gives every image of All the same one
// (a UI event may call it with a fixed material, e.g. greying a locked card).
//
// Template fields: "images" (paths of the images, relative to the group's object).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace framework {

class ImageGroup : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::Image>> All;
  void SetMaterials(const std::shared_ptr<engine::Material>& material);
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;

 private:
  std::vector<std::string> _paths;
};

}  // namespace framework
