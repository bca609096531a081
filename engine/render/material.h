#pragma once
// Materials: named shader parameters on sprites and images. There are no shaders; the parameters the
// game uses are drawn with extra passes (tint, silhouettes, a grey copy):
//   "_Color"        colour   multiplies the sprite's colour
//   "_Fade"         float    opacity multiplier (1 opaque)
//   "_FlashAmount"  float    0..1, mixes the sprite towards "_FlashColor" (white by default)
//   "_Intensity"    float    lights the sprite: |value| mixes it towards white (hero blink)
//   "_Range"        float    0..1, mixes the sprite towards "_RangeColor" (red by default)
//   "_OutlineWidth" float    pixels of outline in "_OutlineColor" around the sprite's shape
//   "_Grayscale"    float    above 0.5 draws a grey copy (locked pictures)
//   "_Additive"     float    above 0.5 draws with additive blending (glows)
// Loaded from JSON: { "name": "outline-blue", "floats": { "_OutlineWidth": 3 },
//                     "colors": { "_OutlineColor": "#3A7BFF" } }
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/render/renderer.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  bool HasProperty(const std::string& property) const;
  float GetFloat(const std::string& property, float fallback = 0) const;
  void SetFloat(const std::string& property, float value);
  Color GetColor(const std::string& property, Color fallback = Color::White()) const;
  void SetColor(const std::string& property, Color value);

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
  // Bad members are logged and skipped.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& j);

 private:
  std::string name_;
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Color>> colors_;
};

// Draws an image quad with a material's passes: outline, the base (colour, fade, grey, blend), then
// the flash, light and range mixes. material may be null (a plain draw).
void DrawWithMaterial(Renderer& renderer, const TextureDraw& draw, const Material* material);

}  // namespace engine
