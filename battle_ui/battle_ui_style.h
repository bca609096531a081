#pragma once
// BattleUIStyle: the battle screens' look that is data, not layout: the colours of the five
// qualities (frames and card backgrounds) and the icons. The game ships no art, so an icon name
// (a weapon's, prop's, goods' or upgrade's Icon field) is drawn with its picture of assets/icons/;
// a name without one becomes a generated shape: the entry of that exact name when the asset lists
// one, else the entry of the longest listed prefix ("Weapons/"), else a circle in a colour drawn
// from the name, so every icon is distinct and stable.
//
// Asset: assets/config/BattleUIStyle.json (a settings asset, see ScriptableSingleton):
//   { "QualityFrameColors": ["#A0A8B0", ...], "QualityBgColors": [...], "HeroColors": [...],
//     "Icons": [ { "Name": "Weapons/pistol", "Shape": "box", "Color": "#FFC83D" } ],
//     "IconPrefixes": [ { "Name": "Weapons/", "Shape": "polygon", "Points": [[0,0.5], ...] } ] }
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "framework/config_reader.h"
#include "framework/scriptable_singleton.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
}
}  // namespace engine

namespace battle_ui {

struct IconStyle {
  std::string Name;   // icon name, or a prefix of names
  std::string Shape;  // a sprite shape ("circle", "box", "polygon", "ring", ...); empty: circle
  std::string Color;  // "#RRGGBB"; empty: drawn from the icon name
  float CornerRadius = 0;
  std::vector<std::vector<float>> Points;  // polygon corners in -0.5..0.5
  CONFIG_FIELDS(Name, Shape, Color, CornerRadius, Points)
};

class BattleUIStyle : public framework::ScriptableSingleton<BattleUIStyle> {
 public:
  std::vector<std::string> QualityFrameColors;
  std::vector<std::string> QualityBgColors;
  std::vector<std::string> HeroColors;
  std::vector<IconStyle> Icons;
  std::vector<IconStyle> IconPrefixes;
  CONFIG_FIELDS(QualityFrameColors, QualityBgColors, HeroColors, Icons, IconPrefixes)

  // Quality 1 to 5; any other value gives the first entry (grey without an asset).
  engine::Color QualityFrameColor(int quality) const;
  engine::Color QualityBgColor(int quality) const;
  engine::Color HeroColor(int hero) const;
  // The tint of an icon of that quality on a card: a light shade of the frame colour.
  engine::Color QualityIconTint(int quality) const;
  // The generated sprite of an icon name (shared through the graphics context's cache).
  std::shared_ptr<engine::Sprite> IconSprite(std::string_view icon) const;
  // The style entry an icon name resolves to (an empty Name: none listed).
  IconStyle ResolveIcon(std::string_view icon) const;
};

// Shows an icon on an image (null image: nothing).
void SetIcon(engine::ui::Image* image, std::string_view icon);
// The same, tinted for an item of that quality.
void SetIcon(engine::ui::Image* image, std::string_view icon, int quality);
// Colours a frame image by quality.
void SetQualityFrame(engine::ui::Image* image, int quality);

}  // namespace battle_ui
