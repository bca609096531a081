/*
 * Draws a line of world-anchored text on a pill-shaped plate and keeps it in the current language.
 * OnEnable subscribes Refresh to the language event and calls it once, so Text is already
 * translated before the first draw; OnDisable ends the subscription. Draw and ScreenRect both go
 * through LabelStyle and PlateRect, so the rectangle reported to callers matches the plate drawn
 * with the same camera.
 */
#include "home_ui/map_label.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/render/camera.h"
#include "engine/render/json_fields.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/nine_slice.h"
#include "framework/localization_event.h"
#include "framework/localization_manager.h"

namespace home_ui {

void MapLabel::Refresh() {
  // Without a tag the literal Text from the template or from code is kept.
  if (Tag.empty()) return;
  Text = framework::LocalizationManager::Instance().GetTextByTag(Tag);
}

void MapLabel::OnEnable() {
  engine::Drawable::OnEnable();
  // The handler captures this, so the token must be kept for OnDisable to remove it. The Refresh
  // below catches a language change that happened while the label was disabled.
  _languageToken = framework::LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string&) { Refresh(); });
  Refresh();
}

void MapLabel::OnDisable() {
  framework::LocalizationEvent::OnLanguageChangedEvent.Remove(_languageToken);
  _languageToken = 0;
  engine::Drawable::OnDisable();
}

namespace {

// The text's style at the camera's scale; false when nothing is drawn.
bool LabelStyle(const MapLabel& label, const engine::Camera& camera, engine::TextStyle& style) {
  if (label.Text.empty() || label.Color.a <= 0) return false;
  const float upp = camera.UnitsPerPixel();
  if (upp <= 0) return false;
  // World height becomes pixels: Size 0.4 at scale 1 with 0.01 units per pixel gives 40. fabs
  // keeps a mirrored label positive, and the floor of 1 keeps a far zoom from asking for a zero
  // size.
  style.size = std::max(1.0f, label.Size * std::fabs(label.transform()->lossyScale().y) / upp);
  style.color = label.Color;
  style.bold = true;
  return true;
}

// A pill around the line: half a letter of room at each end, a third above and below.
engine::Rect PlateRect(engine::Vec2 at, engine::Vec2 textSize, const engine::TextStyle& style) {
  const float h = style.size * 1.5f, w = textSize.x + style.size;
  return {at.x - w * 0.5f, at.y - h * 0.5f, w, h};
}

}  // namespace

engine::Rect MapLabel::ScreenRect(engine::Renderer& renderer, const engine::Camera& camera) const {
  engine::TextStyle style;
  if (!LabelStyle(*this, camera, style)) return {};
  return PlateRect(camera.WorldToScreenPoint(transform()->position()), renderer.MeasureText(Text, style), style);
}

void MapLabel::Draw(engine::Renderer& renderer, const engine::Camera& camera) {
  engine::TextStyle style;
  if (!LabelStyle(*this, camera, style)) return;
  const engine::Vec2 size = renderer.MeasureText(Text, style);
  const engine::Vec2 at = camera.WorldToScreenPoint(transform()->position());
  if (Plate.a > 0) {
    // Built on the first draw that needs a plate and then shared by every label; size and colour
    // are passed per call.
    static const engine::Sprite pill = [] {
      engine::SpriteDesc d;
      d.shape = engine::SpriteShape::Capsule;
      d.size = {2, 1};
      return engine::Sprite(d);
    }();
    engine::ui::DrawNineSlice(renderer, pill, PlateRect(at, size, style), Plate);
  }
  renderer.DrawText(Text, {at.x - size.x * 0.5f, at.y - style.size * 0.35f}, style);
}

void MapLabel::Deserialize(const nlohmann::json& data) {
  engine::Drawable::Deserialize(data);
  if (auto it = data.find("tag"); it != data.end() && it->is_string()) Tag = it->get<std::string>();
  if (auto it = data.find("text"); it != data.end() && it->is_string()) Text = it->get<std::string>();
  if (!engine::ReadFloatField(data, "size", Size) || !engine::ReadColorField(data, "color", Color) ||
      !engine::ReadColorField(data, "plate", Plate))
    engine::Console::Error("MapLabel: a malformed size or colour in its template");
}

}  // namespace home_ui
