/*
 * Fills a goods row with icon, quality frame, count and badges, either from a reward through the
 * goods config or by id from a weapon or prop table. The public methods that touch nodes call
 * Resolve first, so they also work on a row that has not been enabled yet. A node the template
 * lacks leaves its reference empty, and the steps that need it are skipped. OnInit keeps the
 * config row in _data, which ShowIntro reads when the intro button is pressed; ShowGoods leaves
 * _data alone.
 */
#include "home_ui/goods_strip.h"

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui_manager.h"
#include "home/active_scene.h"
#include "home/equip_data.h"
#include "home_ui/currency_text_helper.h"
#include "home_ui/home_info_node_tip.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/resource_provider.h"

namespace home_ui {

namespace {

// The icon and quality of a weapon or run-prop row. The battle's tables are read here as plain data
// (the home screens sit below the battle's code), once per table, and kept.
struct IconRow {
  std::string Icon;
  // Stays 1, the lowest quality OwnFrame accepts, when the table row has no integer "Quality".
  int Quality = 1;
};

// Loads a table on its first request and keeps it by name. The empty entry goes in before the
// load, so a missing or malformed table is reported once and then simply has no rows. The returned
// reference stays valid because a std::map does not move its entries when others are added.
const std::map<int, IconRow>& IconRows(const std::string& table) {
  static std::map<std::string, std::map<int, IconRow>> cache;
  auto [it, inserted] = cache.try_emplace(table);
  if (!inserted) return it->second;
  const std::optional<nlohmann::json> doc = engine::Resources::LoadJson("config/" + table);
  if (!doc || !doc->is_array()) {
    engine::Console::Error("GoodsStrip: the table " + table + " is missing or not a list");
    return it->second;
  }
  for (const auto& row : *doc) {
    if (!row.is_object() || !row.contains("IntID") || !row["IntID"].is_number_integer()) continue;
    IconRow r;
    if (auto icon = row.find("Icon"); icon != row.end() && icon->is_string()) r.Icon = icon->get<std::string>();
    if (auto q = row.find("Quality"); q != row.end() && q->is_number_integer()) r.Quality = q->get<int>();
    // The first row wins when an IntID appears twice, as emplace does not overwrite.
    it->second.emplace(row["IntID"].get<int>(), r);
  }
  return it->second;
}

}  // namespace

void GoodsStrip::Deserialize(const nlohmann::json& data) {
  // Position carries the meaning: the first sprite is the frame of quality 1. Clearing first keeps
  // a second call from shifting the positions.
  _qulityFrame.clear();
  if (auto it = data.find("qulityFrame"); it != data.end() && it->is_array())
    for (const auto& desc : *it) _qulityFrame.push_back(engine::Sprite::FromJson(desc));
}

void GoodsStrip::Resolve() {
  if (_resolved) return;
  // Set before the search, so a node that was not found is not looked for again.
  _resolved = true;
  engine::GameObject* self = gameObject();
  auto find = [self](const char* name) -> engine::GameObject* { return FindNode(self, name); };
  if (auto* o = find("_icon")) _icon = o->GetComponent<engine::ui::Image>();
  if (auto* o = find("_frame")) _frame = o->GetComponent<engine::ui::Image>();
  if (auto* o = find("_number")) _number = o->GetComponent<engine::ui::Text>();
  if (auto* o = find("_effect")) _effect = o;
  if (auto* o = find("_equipTip")) _equipTip = o->GetComponent<engine::ui::Image>();
  if (auto* o = find("_equipType")) _equipType = o->GetComponent<engine::ui::Image>();
  if (auto* o = find("_introButton")) _introButton = o->GetComponent<engine::ui::Button>();
}

engine::ui::Image* GoodsStrip::Icon() { Resolve(); return _icon.Get(); }
engine::ui::Image* GoodsStrip::Frame() { Resolve(); return _frame.Get(); }
engine::ui::Text* GoodsStrip::Number() { Resolve(); return _number.Get(); }
engine::GameObject* GoodsStrip::Effect() { Resolve(); return _effect.Get(); }
engine::ui::Image* GoodsStrip::EquipTip() { Resolve(); return _equipTip.Get(); }
engine::ui::Image* GoodsStrip::EquipType() { Resolve(); return _equipType.Get(); }
engine::ui::Button* GoodsStrip::IntroButton() { Resolve(); return _introButton.Get(); }

// A row with its own list never falls back to the home's frames. With 4 frames, quality 3 takes
// index 2, while quality 5 is logged and gives null, on which the callers keep the frame already
// shown.
std::shared_ptr<engine::Sprite> GoodsStrip::OwnFrame(int quality) const {
  if (_qulityFrame.empty()) {
    ResourceProvider* res = ResourceProvider::Instance();
    return res ? res->GetQualityFrame(quality) : nullptr;
  }
  if (quality < 1 || quality > static_cast<int>(_qulityFrame.size())) {
    engine::Console::Error("GoodsStrip: no frame of quality " + std::to_string(quality));
    return nullptr;
  }
  return _qulityFrame[static_cast<size_t>(quality - 1)];
}

void GoodsStrip::OnInit(const framework::RewardData& reward, const framework::StripParams& args) {
  Resolve();
  Data = reward;
  // Assigned even when the lookup fails: _data is then null, so ShowIntro does nothing for this
  // reward although the old look remains.
  _data = framework::GoodsConfig::Instance().GetConfigByID(reward.GoodsID);
  if (!_data) {
    engine::Console::Error("GoodsStrip: no goods row " + std::to_string(reward.GoodsID));
    return;
  }
  SetIconSprite(_icon.Get(), _data->Icon);
  if (_number) _number->setText("x" + CurrencyTextHelper::HandleCurrency(reward.Count));
  const int quality = static_cast<int>(_data->Quality);
  if (_frame) {
    if (auto sprite = OwnFrame(quality)) _frame->setSprite(sprite);
  }
  if (_equipTip) {
    const bool isEquip = _data->Type == framework::GoodType::Equip;
    // Switched both ways, so a row refilled with other goods loses the badge of the equipment it
    // showed before.
    _equipTip->gameObject()->SetActive(isEquip);
    if (isEquip) {
      // The goods row's IntID, not its goods id, is the key into the equipment table.
      if (const home::EquipData* row = home::EquipDataConfig::Instance().GetConfigByID(_data->IntID)) {
        if (ResourceProvider* res = ResourceProvider::Instance()) {
          if (auto tip = res->LoadEquipTip(static_cast<int>(row->Quality))) _equipTip->setSprite(tip);
          if (_equipType)
            if (auto type = res->LoadEquipTypeIcon(static_cast<int>(row->Type))) _equipType->setSprite(type);
        }
      }
    }
  }
  if (!args.empty() && _effect) {
    // The pointer form of any_cast gives null for a value that is not a bool instead of throwing,
    // so such an argument is ignored.
    const bool* highlight = std::any_cast<bool>(&args[0]);
    // With true, quality 3 turns the effect on and quality 2 turns it off, which also clears the
    // highlight of an earlier reward.
    if (highlight && *highlight) _effect->SetActive(quality > 2);
  }
}

void GoodsStrip::ShowGoods(int goodsId, bool isEquip) {
  Resolve();
  const std::map<int, IconRow>& rows = IconRows(isEquip ? "WeaponDataConfig" : "GamePropsDataConfig");
  if (auto it = rows.find(goodsId); it != rows.end()) {
    SetIconSprite(_icon.Get(), it->second.Icon);
    if (_frame)
      if (auto sprite = OwnFrame(it->second.Quality)) _frame->setSprite(sprite);
  } else {
    engine::Console::Error(std::string("GoodsStrip: no ") + (isEquip ? "weapon" : "prop") + " row " +
                           std::to_string(goodsId));
  }
  // Runs for an unknown id too: the row then appears with the icon and frame it had.
  gameObject()->SetActive(true);
  if (_equipTip) _equipTip->gameObject()->SetActive(false);
}

void GoodsStrip::SetTextColor(engine::Color color) {
  Resolve();
  if (_number) _number->setColor(color);
}

void GoodsStrip::OnEnable() {
  Resolve();
  // The listener captures this, so its id is kept for OnDisable to remove it; without that pairing
  // each enable would add another call per press.
  if (_introButton) _introListener = _introButton->onClick.AddListener([this] { ShowIntro(); });
}

void GoodsStrip::OnDisable() {
  if (_introButton && _introListener) _introButton->onClick.RemoveListener(_introListener);
  _introListener = 0;
}

void GoodsStrip::ShowIntro() {
  if (!home::IsHomeSceneActive() || !_data || _data->Type == framework::GoodType::Equip) return;
  framework::UIManager* pages = framework::UIManager::Instance();
  if (!pages) return;
  // The cast gives null both when the tip is not open and when the page is of another type; the
  // tip is not opened from here.
  auto* tip = dynamic_cast<HomeInfoNodeTip*>(pages->GetOpened(framework::UIName::HomeInfoNodeTip));
  if (!tip) return;
  const engine::Vec2 p = transform()->position();
  tip->SetData(p, *_data);
}

}  // namespace home_ui
