/*
 * Lists a component with the graphics context while it is enabled and turns its sorting layer's
 * name into an index, reused while the name and the context's layer version stay the same. Without
 * a context, enabling does nothing and the index is 0.
 */
#include "engine/render/drawable.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/render/graphics.h"

namespace engine {

Drawable::~Drawable() {
  if (registryIndex_ >= 0)
    if (Graphics* g = Graphics::Get()) g->RemoveDrawable(this);
}

void Drawable::setSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  // A new name leaves the context's layer version as it was, so the cached index has to be dropped
  // here.
  layerIndex_ = -1;
}

int Drawable::sortingLayerIndex() const {
  Graphics* g = Graphics::Get();
  if (!g) return 0;
  if (layerIndex_ >= 0 && layerVersion_ == g->sortingLayersVersion()) return layerIndex_;
  const int index = g->SortingLayerIndexOrDefault(sortingLayerName_);
  layerIndex_ = index;
  layerVersion_ = g->sortingLayersVersion();
  return index;
}

void Drawable::Deserialize(const nlohmann::json& data) {
  if (auto it = data.find("sortingLayer"); it != data.end()) {
    if (it->is_string()) setSortingLayerName(it->get<std::string>());
    else Console::Error("Drawable: sortingLayer must be a layer name");
  }
  if (auto it = data.find("sortingOrder"); it != data.end()) {
    if (it->is_number_integer()) sortingOrder_ = it->get<int>();
    else Console::Error("Drawable: sortingOrder must be a whole number");
  }
}

void Drawable::OnEnable() {
  if (Graphics* g = Graphics::Get()) g->AddDrawable(this);
}

void Drawable::OnDisable() {
  if (Graphics* g = Graphics::Get()) g->RemoveDrawable(this);
}

}  // namespace engine
