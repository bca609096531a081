/*
 * Turns the style asset's colour lists and icon entries into colours and sprites for the battle
 * screens. IconSprite first tries a picture for the name and only without one builds a shape from
 * the entry ResolveIcon finds, filling empty fields with defaults. The free functions at the end
 * apply the results to images and accept null.
 */
#include "battle_ui/battle_ui_style.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/json_fields.h"

namespace battle_ui {

namespace {

engine::Color Pick(const std::vector<std::string>& colors, int index, engine::Color fallback) {
  if (colors.empty()) return fallback;
  // An index outside the list uses the first entry, so quality 0, which arrives as -1, looks like
  // quality 1. The fallback serves an empty list or a colour that does not parse.
  if (index < 0 || index >= static_cast<int>(colors.size())) index = 0;
  engine::Color c;
  return engine::ui::ParseColor(colors[static_cast<size_t>(index)], c) ? c : fallback;
}

// A saturated colour drawn from the name, the same on every run.
std::string ColorFromName(std::string_view name) {
  // The hash picks a hue in 0 to 6, one unit per sixth of the colour wheel. A remainder of 90
  // gives hue 1.5 and x = 0.5, so case 1 sets r = 0.5 and g = 1, and the result is #96F03C.
  const size_t h = std::hash<std::string_view>{}(name);
  const float hue = static_cast<float>(h % 360) / 60.0f;
  const float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
  }
  // Channels run from 60 to 240, so each fits two hex digits and the text with its end mark fills
  // the 8 bytes exactly.
  auto channel = [](float v) { return static_cast<int>(60 + v * 180); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(r), channel(g), channel(b));
  return text;
}

}  // namespace

engine::Color BattleUIStyle::QualityFrameColor(int quality) const {
  return Pick(QualityFrameColors, quality - 1, {0.63f, 0.66f, 0.69f, 1});
}

engine::Color BattleUIStyle::QualityBgColor(int quality) const {
  return Pick(QualityBgColors, quality - 1, {0.2f, 0.22f, 0.26f, 1});
}

engine::Color BattleUIStyle::QualityIconTint(int quality) const {
  // Half way from white to the frame's colour: the quality shows and the picture stays bright.
  const engine::Color c = QualityFrameColor(quality);
  // A channel of 0.2 becomes 0.6, and one of 0 becomes 0.5.
  return {0.5f + c.r * 0.5f, 0.5f + c.g * 0.5f, 0.5f + c.b * 0.5f, 1};
}

engine::Color BattleUIStyle::HeroColor(int hero) const { return Pick(HeroColors, hero - 1, {0.9f, 0.75f, 0.4f, 1}); }

IconStyle BattleUIStyle::ResolveIcon(std::string_view icon) const {
  for (const IconStyle& s : Icons)
    if (s.Name == icon) return s;
  // For "Weapons/pistol" an entry "Weapons/p" beats "Weapons/" wherever they stand in the list;
  // between equal lengths the earlier one stays. An empty prefix is skipped because it would match
  // every name.
  const IconStyle* best = nullptr;
  for (const IconStyle& s : IconPrefixes)
    if (!s.Name.empty() && icon.starts_with(s.Name) && (!best || s.Name.size() > best->Name.size())) best = &s;
  return best ? *best : IconStyle{};
}

std::shared_ptr<engine::Sprite> BattleUIStyle::IconSprite(std::string_view icon) const {
  // A name the asset lists keeps its colour on its picture (the coin's gold, the diamond's blue).
  engine::Color tint = engine::Color::White();
  // Only an exact entry tints a picture; the colour of a prefix entry is used for generated shapes
  // alone. A colour that fails to parse puts the tint back to white.
  for (const IconStyle& s : Icons)
    if (s.Name == icon && !s.Color.empty() && !engine::ui::ParseColor(s.Color, tint)) tint = engine::Color::White();
  if (auto picture = engine::Sprite::FromIcon(icon, 160, tint)) return picture;
  const IconStyle style = ResolveIcon(icon);
  nlohmann::json desc;
  desc["shape"] = style.Shape.empty() ? "circle" : style.Shape;
  desc["size"] = {1, 1};
  desc["pixelsPerUnit"] = 96;
  desc["color"] = style.Color.empty() ? ColorFromName(icon) : style.Color;
  desc["outline"] = 3;
  desc["outlineColor"] = "#1A1A22";
  if (style.CornerRadius > 0) desc["cornerRadius"] = style.CornerRadius;
  if (!style.Points.empty()) {
    nlohmann::json points = nlohmann::json::array();
    // A corner without exactly two coordinates is left out.
    for (const auto& p : style.Points)
      if (p.size() == 2) points.push_back({p[0], p[1]});
    desc["points"] = points;
  }
  return engine::Sprite::FromJson(desc);
}

void SetIcon(engine::ui::Image* image, std::string_view icon) {
  if (!image) return;
  image->setSprite(BattleUIStyle::Instance().IconSprite(icon));
  image->preserveAspect = true;
}

void SetIcon(engine::ui::Image* image, std::string_view icon, int quality) {
  if (!image) return;
  SetIcon(image, icon);
  // The two-argument form does not touch the image's colour, so the tint is applied here.
  image->setColor(BattleUIStyle::Instance().QualityIconTint(quality));
}

void SetQualityFrame(engine::ui::Image* image, int quality) {
  if (image) image->setColor(BattleUIStyle::Instance().QualityFrameColor(quality));
}

}  // namespace battle_ui
