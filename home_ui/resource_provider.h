#pragma once
// ResourceProvider: the home scene's shared look (a scene singleton): quality frames, hero frames,
// equipment badges and slot icons, blueprint and key icons, gift bag backgrounds, quality colours,
// goods icons, the home music and the grey tint of locked pictures, plus the home element
// (Context) that pages hand on to other pages.
//
//   auto* res = ResourceProvider::Instance();
//   image->setSprite(res->GetQualityFrame(goods.Quality));
//   ShowPage(UIName::HomeDailyTaskPage, {res->Context()});
//
// The game ships no art: every sprite is a generated shape described in the scene's data. The home
// scene places the template "Home/ResourceProvider"; an instance made on demand (a page shown
// outside the home scene) reads the same template, so lookups never come back empty-handed for
// want of scene data. An index outside a list is logged and gives null.
//
// Template fields: sprite lists "qulityFrame", "heroFrame", "equipQulityTip", "equipType",
// "blueprints", "keyIcons", "giftBg", "giftBg2" (sprite descriptions); "qulityColor" (colours);
// "sceneBgm" (clip name); "grayColor"; "coin", "diamond" (sprites); "icons" ({icon name: sprite});
// "iconPrefixes" ([{"prefix": "equip_", "sprite": {...}}]).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "framework/good_type.h"
#include "framework/mono_singleton.h"

namespace engine {
class Sprite;
namespace ui {
class Graphic;
class Image;
}  // namespace ui
}  // namespace engine

namespace home_ui {

class Home;

using SpriteRef = std::shared_ptr<engine::Sprite>;

class ResourceProvider : public framework::MonoSingleton<ResourceProvider> {
 public:
  // The home scene element; null outside the home scene.
  Home* Context() const;
  void SetContext(Home* home);

  // Quality is GoodsQuality 1..5 (list index quality - 1).
  SpriteRef GetQualityFrame(int quality) const;
  SpriteRef GetQualityFrame(framework::GoodsQuality quality) const { return GetQualityFrame(static_cast<int>(quality)); }
  SpriteRef LoadHeroFrame(int quality) const;
  SpriteRef LoadEquipTip(int quality) const;
  // EquipType 1..7.
  SpriteRef LoadEquipTypeIcon(int type) const;
  SpriteRef GetEquipBlueprintIcon(int type) const;
  engine::Color GetEquipQualityColor(int quality) const;
  // TreasureType 1..5: Fragment (4) shares the Golden key (index 2).
  SpriteRef GetKeyIconByType(int type) const;
  // 0-based.
  SpriteRef GetGiftBagBg(int index) const;
  SpriteRef GetGiftBagBg2(int index) const;
  // The sprite of an icon name (a goods row's Icon, an equipment or hero icon): its picture of
  // assets/icons/ (white: the image's colour tints it); without one a generated shape, the entry
  // of that name, else of its longest listed prefix, else a circle coloured from the name.
  SpriteRef GetIcon(std::string_view icon) const;
  // Plays the home music at volume 1.
  void PlayBgm() const;
  // The grey-out of locked pictures: tints the graphic grey, or back to white.
  void SetGray(engine::ui::Graphic* graphic, bool gray) const;

  SpriteRef coin, diamond;
  engine::Color GrayMat{0.45f, 0.45f, 0.45f, 1};
  std::string _sceneBgm = "HomeBGM";

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void HandleAwake() override;

 private:
  SpriteRef At(const std::vector<SpriteRef>& list, int index, const char* what) const;

  std::vector<SpriteRef> _qulityFrame, _heroFrame, _equipQulityTip, _equipType, _blueprints, _keyIcons, _giftBg,
      _giftBg2;
  std::vector<engine::Color> _qulityColor;
  std::vector<std::pair<std::string, SpriteRef>> _icons;
  std::vector<std::pair<std::string, SpriteRef>> _iconPrefixes;
  mutable std::map<std::string, SpriteRef, std::less<>> _pictures;  // icon name -> its picture, made once
  bool _loaded = false;
  uint64_t _contextId = 0;  // the element's instance id (checked on every read)
};

// Shows an icon by name on an image (null image: nothing).
void SetIconSprite(engine::ui::Image* image, std::string_view icon);

}  // namespace home_ui
