#pragma once
// SpriteRenderer: draws a sprite at its object's transform with a colour, flips, a material and a
// sorting layer and order. Template entry:
//   { "type": "SpriteRenderer", "sprite": { "shape": "circle", "size": [1, 1] }, "color": "#FF4040",
//     "flipX": false, "sortingLayer": "Units", "sortingOrder": 2,
//     "frames": [ {...}, {...} ], "frame": 0, "material": { "floats": { "_OutlineWidth": 2 } } }
#include <memory>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

class Material;
class Sprite;

class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer();
  ~SpriteRenderer() override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  // Alternative sprites (animation frames); SetFrame shows one of them.
  std::vector<std::shared_ptr<Sprite>> frames;
  int frame() const { return frame_; }
  void SetFrame(int index);

  // The material shared with others (may be null: a plain draw).
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void setSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: the shared one copied on first use (changes stay on this renderer).
  Material& material();

  // Drawn size in world units (the sprite's size times the object's scale).
  Vec2 worldSize() const;
  Rect WorldBounds() const override;
  void Draw(Renderer& renderer, const Camera& camera) override;
  void Deserialize(const nlohmann::json& data) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
  int frame_ = 0;
};

}  // namespace engine
