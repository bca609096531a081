#pragma once
// MapLabel: a line of text on the home map (a building's name, the construction site's "Build" and
// its hint), drawn in the world on a rounded plate sized to the text, so it always fits its plate
// and reads over grass and roofs alike. The text comes from the string tables by tag and follows a
// change of language.
//
// Template entry:
//   { "type": "MapLabel", "tag": "map_build_1", "size": 0.4, "color": "#FFFFFF",
//     "plate": "#10141ED0", "sortingOrder": 8 }
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/render/drawable.h"

namespace home_ui {

class MapLabel : public engine::Drawable {
 public:
  std::string Tag;  // string-table tag; blank: Text is shown as it stands
  std::string Text;
  float Size = 0.4f;  // letter height in world units at scale 1
  engine::Color Color = engine::Color::White();
  engine::Color Plate{0.06f, 0.08f, 0.12f, 0.82f};  // the plate behind the text; clear: none

  // The text again from its tag in the current language.
  void Refresh();

  engine::Rect WorldBounds() const override { return {}; }
  // The plate's rectangle on screen (pixels) as the camera draws it; empty when nothing is drawn.
  engine::Rect ScreenRect(engine::Renderer& renderer, const engine::Camera& camera) const;
  void Draw(engine::Renderer& renderer, const engine::Camera& camera) override;
  // Fields: "tag", "text", "size", "color", "plate", and the sorting fields.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _languageToken = 0;
};

}  // namespace home_ui
