#pragma once
// Base of the components the world cameras draw (sprites, particles): a sorting layer by name and an
// order inside it. Layers draw in the graphics context's layer order; inside one layer a lower order
// draws first, and equal orders draw higher objects (larger y) first when the camera sorts by y.
#include <cstdint>
#include <string>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Camera;
class Renderer;

class Drawable : public Component {
 public:
  ~Drawable() override;
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void setSortingLayerName(std::string name);
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // Index of the layer in the graphics context's order (unknown names: "Default").
  int sortingLayerIndex() const;

  // World-space bounds for culling; an empty rect means "always draw".
  virtual Rect WorldBounds() const = 0;
  virtual void Draw(Renderer& renderer, const Camera& camera) = 0;

  // Reads "sortingLayer" and "sortingOrder" (subclasses call it from their Deserialize).
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Graphics;
  int registryIndex_ = -1;  // slot in the graphics context's list
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  mutable int layerIndex_ = -1;
  mutable uint32_t layerVersion_ = 0;
};

}  // namespace engine
