/*
 * Keeps named floats and colours in two small lists and turns them into draw calls. Lookups scan
 * the list and setters overwrite a match, so a name occurs at most once per list. DrawWithMaterial
 * asks for its parameters by name at each draw, with fallbacks that make a missing one mean no
 * effect. Its passes are painted in order, later ones over earlier ones.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/render/image.h"

namespace engine {

bool Material::HasProperty(const std::string& p) const {
  for (auto& [k, v] : floats_)
    if (k == p) return true;
  for (auto& [k, v] : colors_)
    if (k == p) return true;
  return false;
}

float Material::GetFloat(const std::string& p, float fallback) const {
  for (auto& [k, v] : floats_)
    if (k == p) return v;
  return fallback;
}

void Material::SetFloat(const std::string& p, float value) {
  for (auto& [k, v] : floats_)
    if (k == p) {
      v = value;
      return;
    }
  floats_.emplace_back(p, value);
}

Color Material::GetColor(const std::string& p, Color fallback) const {
  for (auto& [k, v] : colors_)
    if (k == p) return v;
  return fallback;
}

void Material::SetColor(const std::string& p, Color value) {
  for (auto& [k, v] : colors_)
    if (k == p) {
      v = value;
      return;
    }
  colors_.emplace_back(p, value);
}

// Never returns null: input that is not an object gives a nameless, empty material.
std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j) {
  auto m = std::make_shared<Material>();
  if (!j.is_object()) {
    Console::Error("Material: not a JSON object");
    return m;
  }
  // Read before the members, because their error messages quote it.
  m->name_ = engine::JsonValue(j, "name", std::string());
  if (auto it = j.find("floats"); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items()) {
      if (v.is_number()) m->SetFloat(k, v.get<float>());
      else Console::Error("Material " + m->name_ + ": float " + k + " is not a number");
    }
  if (auto it = j.find("colors"); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items()) {
      Color c;
      if (v.is_string() && Color::FromHex(v.get<std::string>().c_str(), c)) m->SetColor(k, c);
      else Console::Error("Material " + m->name_ + ": colour " + k + " is not a hex colour");
    }
  return m;
}

namespace {
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void DrawWithMaterial(Renderer& r, const TextureDraw& draw, const Material* m) {
  if (!m) {
    r.DrawTexture(draw);
    return;
  }
  TextureDraw base = draw;
  base.tint = Mul(draw.tint, m->GetColor("_Color", Color::White()));
  // The opacities multiply: a tint alpha of 0.8, a "_Color" alpha of 0.5 and a fade of 0.5 leave
  // 0.2.
  base.tint.a *= std::clamp(m->GetFloat("_Fade", 1), 0.0f, 1.0f);
  // The outline and the mixes scale by this alpha too, so nothing would show.
  if (base.tint.a <= 0) return;
  if (m->GetFloat("_Additive") > 0.5f) base.blend = BlendMode::Additive;

  const float outline = m->GetFloat("_OutlineWidth");
  if (outline > 0 && draw.image) {
    // The silhouettes go down first, shifted in eight directions, and the base then covers their
    // middle and leaves a rim. Blend is set back to Alpha, so "_Additive" affects the base pass
    // alone.
    TextureDraw o = base;
    o.silhouette = true;
    o.tint = m->GetColor("_OutlineColor", Color::Black());
    o.tint.a *= base.tint.a;
    o.blend = BlendMode::Alpha;
    // 0.7071 is about 1/sqrt(2), so diagonal copies lie as far out as straight ones: a width of 3
    // shifts them by about 2.12 on each axis.
    static constexpr float kDirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7071f, 0.7071f}, {-0.7071f, 0.7071f},
                                          {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
    for (auto& d : kDirs) {
      o.dest.x = draw.dest.x + d[0] * outline;
      o.dest.y = draw.dest.y + d[1] * outline;
      r.DrawTexture(o);
    }
  }

  // Declared outside the block so the grey copy stays held until the draw below, as base.image is
  // only a raw pointer to it.
  std::shared_ptr<const Image> gray;
  if (m->GetFloat("_Grayscale") > 0.5f) {
    // The tint is greyed too, so a coloured sprite turns grey as a whole.
    const float l = base.tint.r * 0.299f + base.tint.g * 0.587f + base.tint.b * 0.114f;
    base.tint = {l, l, l, base.tint.a};
    if (draw.image) {
      gray = draw.image->Grayscale();
      base.image = gray.get();
    }
  }
  r.DrawTexture(base);

  // Mixes towards a colour: the shape drawn again in that colour at the mix's opacity.
  auto mix = [&](Color to, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    // Starts from `draw`, not `base`, and takes only the base's opacity: an amount of 0.5 with an
    // opaque colour over a base alpha of 0.4 draws at 0.2.
    TextureDraw f = draw;
    f.silhouette = draw.image != nullptr;
    f.tint = {to.r, to.g, to.b, to.a * amount * base.tint.a};
    f.blend = BlendMode::Alpha;
    r.DrawTexture(f);
  };
  mix(m->GetColor("_FlashColor", Color::White()), m->GetFloat("_FlashAmount"));
  // An intensity of 1 or -1 mixes in 60% white; beyond about 1.67 the clamp holds it at full
  // white.
  mix(Color::White(), std::fabs(m->GetFloat("_Intensity")) * 0.6f);
  mix(m->GetColor("_RangeColor", Color{1, 0.15f, 0.1f, 1}), m->GetFloat("_Range") * 0.5f);
}

}  // namespace engine
