/*
 * Reads the home scene's sprites, colours and music name from template data and hands them out by
 * index or by icon name. The data arrives through Deserialize, which HandleAwake calls with the
 * scene's own template when nothing was loaded before. The indexed getters turn a 1-based quality
 * or type into a list index and share At for the range check. GetIcon works through a chain of
 * fallbacks, from a cached picture to a circle coloured from the name, so an unlisted name still
 * gets a shape.
 */
#include "home_ui/resource_provider.h"

#include <cstdio>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/json_fields.h"
#include "framework/audio_manager.h"
#include "framework/scene_singletons.h"
#include "home_ui/home.h"

namespace home_ui {

namespace {

SpriteRef ReadSprite(const nlohmann::json& desc) {
  // A null description still takes a slot in its list, so the entries after it keep their index.
  if (desc.is_null()) return nullptr;
  return engine::Sprite::FromJson(desc);
}

std::vector<SpriteRef> ReadSprites(const nlohmann::json& data, const char* key) {
  std::vector<SpriteRef> out;
  auto it = data.find(key);
  // A missing or malformed list stays empty, and each later lookup in it logs an error and returns
  // null.
  if (it == data.end() || !it->is_array()) return out;
  for (const auto& desc : *it) out.push_back(ReadSprite(desc));
  return out;
}

// A stable, fairly bright colour for an icon name that the data does not list.
std::string ColorFromName(std::string_view name) {
  // The standard library promises equal hashes for equal names only within one run, so do not
  // store these colours or compare them between runs.
  const size_t h = std::hash<std::string_view>{}(name);
  // Each channel falls between 90 and 239. A hash of 300 gives r = 90 + 0, g = 90 + 1 and b = 90 +
  // 0, written as #5A5B5A.
  const int r = 90 + static_cast<int>(h % 150), g = 90 + static_cast<int>((h >> 8) % 150),
            b = 90 + static_cast<int>((h >> 16) % 150);
  // Room for the hash sign, six digits and the terminator; channels up to 239 fit in two hex
  // digits.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", r, g, b);
  return buffer;
}

}  // namespace

Home* ResourceProvider::Context() const {
  // Keeping an id instead of a pointer means the element is looked up on each call, and 0 stands
  // for no element.
  return _contextId ? dynamic_cast<Home*>(engine::Object::Find(_contextId)) : nullptr;
}

void ResourceProvider::SetContext(Home* home) { _contextId = home ? home->GetInstanceID() : 0; }

void ResourceProvider::HandleAwake() {
  // Deserialize sets this flag, so an instance placed with its own data does not have it
  // overwritten by the template.
  if (_loaded) return;
  // Made on demand, or placed without data: take the home scene's own template data.
  const std::string path = "Home/ResourceProvider";
  const std::optional<nlohmann::json> doc = engine::Resources::LoadJson(path);
  if (!doc) {
    engine::Console::Warning("ResourceProvider: " + path + " is missing; sprites fall back to plain shapes");
    return;
  }
  if (!doc->is_object()) {
    engine::Console::Error("ResourceProvider: " + path + " is not a template object; sprites fall back to plain shapes");
    return;
  }
  // Entries of other component types in the template are skipped.
  for (const auto& component : doc->value("components", nlohmann::json::array()))
    if (component.is_object() && engine::JsonValue(component, "type", "") == "ResourceProvider") Deserialize(component);
}

void ResourceProvider::Deserialize(const nlohmann::json& data) {
  _loaded = true;
  // The lists are replaced as a whole, so a key missing from the data empties its list. The music
  // name, grey colour, coin and diamond instead keep their earlier value when their key is
  // missing.
  _qulityFrame = ReadSprites(data, "qulityFrame");
  _heroFrame = ReadSprites(data, "heroFrame");
  _equipQulityTip = ReadSprites(data, "equipQulityTip");
  _equipType = ReadSprites(data, "equipType");
  _blueprints = ReadSprites(data, "blueprints");
  _keyIcons = ReadSprites(data, "keyIcons");
  _giftBg = ReadSprites(data, "giftBg");
  _giftBg2 = ReadSprites(data, "giftBg2");
  _qulityColor.clear();
  if (auto it = data.find("qulityColor"); it != data.end() && it->is_array())
    for (const auto& c : *it) {
      // An entry that is not a string becomes white rather than being left out, which keeps later
      // qualities on their own index.
      engine::Color color = engine::Color::White();
      if (c.is_string()) engine::ui::ParseColor(c.get<std::string>(), color);
      _qulityColor.push_back(color);
    }
  _sceneBgm = engine::ui::ReadString(data, "sceneBgm", _sceneBgm);
  GrayMat = engine::ui::ReadColor(data, "grayColor", GrayMat);
  if (data.contains("coin")) coin = ReadSprite(data["coin"]);
  if (data.contains("diamond")) diamond = ReadSprite(data["diamond"]);
  _icons.clear();
  if (auto it = data.find("icons"); it != data.end() && it->is_object())
    for (auto& [name, desc] : it->items()) _icons.emplace_back(name, ReadSprite(desc));
  _iconPrefixes.clear();
  if (auto it = data.find("iconPrefixes"); it != data.end() && it->is_array())
    for (const auto& entry : *it)
      if (entry.is_object())
        _iconPrefixes.emplace_back(engine::JsonValue(entry, "prefix", ""), ReadSprite(entry.value("sprite", nlohmann::json())));
}

SpriteRef ResourceProvider::At(const std::vector<SpriteRef>& list, int index, const char* what) const {
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine::Console::Error(std::string("ResourceProvider: no ") + what + " at index " + std::to_string(index));
    return nullptr;
  }
  return list[static_cast<size_t>(index)];
}

// Quality 1 reads index 0; quality 0 becomes index -1, which At logs and answers with null.
SpriteRef ResourceProvider::GetQualityFrame(int quality) const { return At(_qulityFrame, quality - 1, "quality frame"); }
SpriteRef ResourceProvider::LoadHeroFrame(int quality) const { return At(_heroFrame, quality - 1, "hero frame"); }
SpriteRef ResourceProvider::LoadEquipTip(int quality) const { return At(_equipQulityTip, quality - 1, "equipment tip"); }
SpriteRef ResourceProvider::LoadEquipTypeIcon(int type) const { return At(_equipType, type - 1, "equipment type icon"); }
SpriteRef ResourceProvider::GetEquipBlueprintIcon(int type) const { return At(_blueprints, type - 1, "blueprint icon"); }

engine::Color ResourceProvider::GetEquipQualityColor(int quality) const {
  // Checked here instead of in At because the fallback is a colour, white, and not a null sprite.
  if (quality < 1 || quality > static_cast<int>(_qulityColor.size())) {
    engine::Console::Error("ResourceProvider: no quality colour for quality " + std::to_string(quality));
    return engine::Color::White();
  }
  return _qulityColor[static_cast<size_t>(quality - 1)];
}

SpriteRef ResourceProvider::GetKeyIconByType(int type) const {
  constexpr int kFragment = 4;
  // Types 3 and 4 both read index 2, while type 5 reads index 4. The list therefore needs an entry
  // at index 3 although types 1 to 5 do not read it.
  return At(_keyIcons, type == kFragment ? 2 : type - 1, "key icon");
}

SpriteRef ResourceProvider::GetGiftBagBg(int index) const { return At(_giftBg, index, "gift background"); }
SpriteRef ResourceProvider::GetGiftBagBg2(int index) const { return At(_giftBg2, index, "gift background"); }

SpriteRef ResourceProvider::GetIcon(std::string_view icon) const {
  // Only pictures are cached. A shape generated from a prefix or from the name alone is built
  // again on each call, so callers that need one often should keep it.
  if (auto it = _pictures.find(icon); it != _pictures.end()) return it->second;
  // A name the template lists keeps its colour on its picture (the coin's gold, the diamond's blue).
  engine::Color tint = engine::Color::White();
  // The listed sprite serves twice: its colour tints the picture here, and the sprite itself is
  // returned below when there is no picture.
  for (const auto& [name, sprite] : _icons)
    if (name == icon && sprite) tint = sprite->desc().color;
  if (SpriteRef picture = engine::Sprite::FromIcon(icon, 160, tint)) return _pictures[std::string(icon)] = picture;
  for (const auto& [name, sprite] : _icons)
    if (name == icon && sprite) return sprite;
  // Points into _iconPrefixes, which stays unchanged during this call. For "equip_sword_2", a
  // prefix "equip_sword" (11 characters) beats "equip_" (6); of two equally long ones the first
  // stays.
  const std::pair<std::string, SpriteRef>* best = nullptr;
  for (const auto& entry : _iconPrefixes)
    if (entry.second && !entry.first.empty() && icon.substr(0, entry.first.size()) == entry.first &&
        (!best || entry.first.size() > best->first.size()))
      best = &entry;
  nlohmann::json desc;
  if (best) {
    desc = {{"shape", "circle"}};
    // The prefix's shape in the icon's own colour, so each icon of a family stays distinct.
    const engine::SpriteDesc& d = best->second->desc();
    nlohmann::json points = nlohmann::json::array();
    for (const auto& p : d.points) points.push_back({p.x, p.y});
    // Indexed by the numeric value of the sprite's shape, so the order must match that enum. A
    // shape numbered 10 or higher needs an entry here first, or the read goes past the end.
    static const char* kShapes[] = {"circle", "box", "capsule", "polygon", "ring", "glow", "gradient", "checker", "circle", "circle"};
    desc["shape"] = kShapes[static_cast<int>(d.shape)];
    if (!d.points.empty()) desc["points"] = points;
    if (d.cornerRadius > 0) desc["cornerRadius"] = d.cornerRadius;
  } else {
    desc = {{"shape", "circle"}};
  }
  desc["size"] = {1, 1};
  desc["pixelsPerUnit"] = 96;
  desc["color"] = ColorFromName(icon);
  desc["outline"] = 3;
  desc["outlineColor"] = "#1A1A22";
  return engine::Sprite::FromJson(desc);
}

void ResourceProvider::PlayBgm() const {
  // Without an audio manager nothing is played.
  if (auto* audio = framework::EnsureSingleton<framework::AudioManager>()) audio->PlayBGM(engine::Audio::Get().Clip(_sceneBgm), 1);
}

void ResourceProvider::SetGray(engine::ui::Graphic* graphic, bool gray) const {
  if (!graphic) return;
  engine::Color c = gray ? GrayMat : engine::Color::White();
  // Carrying the alpha over keeps a faded graphic faded. The rest of its colour is not remembered,
  // so ungreying gives white and not an earlier tint.
  c.a = graphic->alpha();
  graphic->setColor(c);
}

void SetIconSprite(engine::ui::Image* image, std::string_view icon) {
  if (!image) return;
  // Without a provider the image keeps its present sprite, but its aspect setting is still
  // applied.
  if (ResourceProvider* res = ResourceProvider::Instance()) image->setSprite(res->GetIcon(icon));
  image->preserveAspect = true;
}

}  // namespace home_ui
