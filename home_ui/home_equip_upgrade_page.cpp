/*
 * Shows one equipment piece to wear, take off or upgrade, and on a second page resets it to level
 * 1 against a refund. The piece arrives as an EquipItemPtr in the first page parameter, and both
 * pages change that shared object directly. On the upgrade page DetectCanUpgrade derives the cost
 * and two flags from the piece's level and the player's stock. The texts and the payment read
 * these cached values, so it has to run again after a level or a stock has changed. A finished
 * change of level is announced through EquipLevelChange, last of all, so listeners find the new
 * state in place.
 */
#include "home_ui/home_equip_upgrade_page.h"

#include <algorithm>
#include <any>
#include <cctype>

#include "engine/audio/audio.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/audio_manager.h"
#include "framework/floating_window.h"
#include "framework/goods_config.h"
#include "framework/localization_manager.h"
#include "framework/text_str_helper.h"
#include "framework/ui_manager.h"
#include "home/achievement_name.h"
#include "home/achievement_system.h"
#include "home/mainline_task_system.h"
#include "home/reward_claim_handle.h"
#include "home/task_name.h"
#include "home/task_system.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/resource_provider.h"

namespace home_ui {

using framework::App;
using framework::LocalizationManager;
using framework::RewardData;

namespace {

// Gives null when there is no parameter or when the first one is not exactly an EquipItemPtr; a
// raw item pointer would not match.
EquipItemPtr ItemParam(const framework::UIParams& params) {
  if (params.empty()) return nullptr;
  if (const auto* p = std::any_cast<EquipItemPtr>(&params[0])) return *p;
  return nullptr;
}

void Toast(const char* tag) {
  if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance())
    toast->Show(LocalizationManager::Instance().GetTextByTag(tag));
}

int BlueprintStock(framework::EquipType type) {
  // A type without a counter reads as a stock of 0, so it can never cover a positive cost.
  return App::Instance().GetSystem<home::EquipSystem>().Blueprint().GetBlueprintNum(type).value_or(0);
}

// The quality's tag: the member name in lower case.
std::string QualityTag(framework::GoodsQuality quality) {
  switch (quality) {
    case framework::GoodsQuality::Normal: return "normal";
    case framework::GoodsQuality::Excellent: return "excellent";
    case framework::GoodsQuality::Rare: return "rare";
    case framework::GoodsQuality::Legend: return "legend";
    case framework::GoodsQuality::Max: return "max";
  }
  return "normal";
}

// Splits at the full-width semicolon if the text contains one, otherwise at ";"; the two are not
// mixed. Empty parts are dropped, so "a;;b" gives a and b, and later skills move up by one.
std::vector<std::string> SplitSkills(const std::string& text) {
  const std::string fullWidth = "\xEF\xBC\x9B";  // the full-width semicolon
  const std::string sep = text.find(fullWidth) != std::string::npos ? fullWidth : ";";
  std::vector<std::string> parts;
  size_t start = 0;
  // With "<=" a text that ends in a separator gets one more pass: find fails, the part is empty
  // and the loop ends. The substr at the very end of the text is still valid.
  while (start <= text.size()) {
    const size_t end = text.find(sep, start);
    const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty()) parts.push_back(part);
    if (end == std::string::npos) break;
    start = end + sep.size();
  }
  return parts;
}

// Holds the page shown last: OnShow sets it, OnDied clears it and Instance returns it, null before
// the first opening.
engine::Ref<HomeEquipUpgradePage>& LastUpgradePage() {
  static engine::Ref<HomeEquipUpgradePage> page;
  return page;
}

}  // namespace

// ---- InfoStrip, PropertyStrip -------------------------------------------------------------------

void InfoStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _icon = OwnNodeComponent<engine::ui::Image>(gameObject(), "_icon");
  _number = OwnNodeComponent<engine::ui::Text>(gameObject(), "_number");
}

void InfoStrip::OnInit(int number) {
  Resolve();
  if (_number) _number->setText(std::to_string(number));
}

void PropertyStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _lockTip = FindNode(self, "_lockTip");
  _propertyIcon = OwnNodeComponent<engine::ui::Image>(self, "_propertyIcon");
  _info = OwnNodeComponent<engine::ui::Text>(self, "_info");
  _number = OwnNodeComponent<engine::ui::Text>(self, "_number");
}

// Expects the text as std::string in params[0] and the unlocked flag as bool in params[1]. A
// missing or differently typed entry gives an empty text or a locked row.
void PropertyStrip::OnInit(const framework::AttEffectData& data, const framework::StripParams& params) {
  Resolve();
  Data = data;
  std::string text;
  if (!params.empty())
    if (const auto* s = std::any_cast<std::string>(&params[0])) text = *s;
  if (_info) _info->setText(framework::TextStrHelper::HandleSpecial(text));
  _isUnlock = params.size() > 1 && std::any_cast<bool>(&params[1]) && *std::any_cast<bool>(&params[1]);
  if (_lockTip) _lockTip->SetActive(!_isUnlock);
  // The text "-1" marks a row that must not be switched on; its active state is then left as it
  // was.
  if (text != "-1") gameObject()->SetActive(true);
}

// ---- HomeEquipUpgradePage -----------------------------------------------------------------------

HomeEquipUpgradePage* HomeEquipUpgradePage::Instance() { return LastUpgradePage().Get(); }

void HomeEquipUpgradePage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeEquipUpgradePage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  WearButton = OwnNodeComponent<engine::ui::Button>(self, "_wearButton");
  _maskButton = OwnNodeComponent<engine::ui::Button>(self, "_maskButton");
  _blueprintIcon = OwnNodeComponent<engine::ui::Image>(self, "_blueprintIcon");
  _dropButton = OwnNodeComponent<engine::ui::Button>(self, "_dropButton");
  _degradeButton = OwnNodeComponent<engine::ui::Button>(self, "_degradeButton");
  _consumCoin = OwnNodeComponent<engine::ui::Text>(self, "_consumCoin");
  _consumPaper = OwnNodeComponent<engine::ui::Text>(self, "_consumPaper");
  _upgredeButton = OwnNodeComponent<engine::ui::Button>(self, "_upgredeButton");
  _allUpgradeButton = OwnNodeComponent<engine::ui::Button>(self, "_allUpgradeButton");
  _equipStrip = FindNodeComponent<EquipStrip>(self, "_equipStrip");
  _health = FindNodeComponent<InfoStrip>(self, "_health");
  _attack = FindNodeComponent<InfoStrip>(self, "_attack");
  _level = OwnNodeComponent<engine::ui::Text>(self, "_level");
  _name = OwnNodeComponent<engine::ui::Text>(self, "_name");
  _quality = OwnNodeComponent<engine::ui::Text>(self, "_quality");
  // Collects numbered nodes from 0 up to the first one missing, so a gap ends the list: with 0, 1
  // and 3 present, two rows are used.
  for (int i = 0;; ++i) {
    PropertyStrip* row = OwnNodeComponent<PropertyStrip>(self, "_propertyStrips" + std::to_string(i));
    if (!row) break;
    _propertyStrips.emplace_back(row);
  }
}

void HomeEquipUpgradePage::OnShow(const framework::UIParams& params) {
  LastUpgradePage() = this;
  UIBase::OnShow(params);
  Resolve();
  _selectItem = ItemParam(params);
  // The handlers test the item again, since the page stays open after this return.
  if (!_selectItem || !_selectItem->EquipData) {
    engine::Console::Error("HomeEquipUpgradePage: opened without an equipment piece");
    return;
  }
  // Exactly one of the two buttons is offered. The choice is made once per opening, which is why
  // wearing and dropping close the page.
  const bool worn = _selectItem->IsWear.Value();
  if (_dropButton) _dropButton->gameObject()->SetActive(worn);
  if (WearButton) WearButton->gameObject()->SetActive(!worn);
  // At level 1 nothing was spent on levels, so there is nothing to take back.
  if (_degradeButton) _degradeButton->gameObject()->SetActive(_selectItem->Level.Value() > 1);
  if (_equipStrip) _equipStrip->OnInit(_selectItem);
  if (ResourceProvider* res = ResourceProvider::Instance(); res && _blueprintIcon)
    if (auto sprite = res->GetEquipBlueprintIcon(static_cast<int>(_selectItem->EquipData->Type))) _blueprintIcon->setSprite(sprite);
  // Has to come before SetConsumeText, which prints the cost found here.
  DetectCanUpgrade();
  SetEquipIntroText();
  SetConsumeText();
}

void HomeEquipUpgradePage::OnDied() {
  // Clears the entry only if it still names this page, so a page opened later is not unregistered
  // by an older one going away.
  if (LastUpgradePage().Get() == this) LastUpgradePage() = nullptr;
  UIBase::OnDied();
}

void HomeEquipUpgradePage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _bindings.Bind(_maskButton.Get(), [this] { Close(); });
  _bindings.Bind(WearButton.Get(), [this] { WearEquip(); });
  _bindings.Bind(_dropButton.Get(), [this] { DropEquip(); });
  _bindings.Bind(_upgredeButton.Get(), [this] { UpgradeEquip(); });
  _bindings.Bind(_allUpgradeButton.Get(), [this] { AllUpgradeEquip(); });
  _bindings.Bind(_degradeButton.Get(), [this] { OpenDegradePage(); });
}

void HomeEquipUpgradePage::OnDisable() {
  _bindings.Clear();
  UIBase::OnDisable();
}

void HomeEquipUpgradePage::DetectCanUpgrade() {
  if (!_selectItem || !_selectItem->EquipData) return;
  const framework::EquipType type = _selectItem->EquipData->Type;
  const int level = _selectItem->Level.Value();
  const auto cost = home::EquipUpgradeConsumeDataConfig::Instance().GetEquipUpgradeConsumeByType(level, type);
  // Entry 0 is the coin cost and entry 1 the blueprint cost of the next level. A level without a
  // cost row gives an empty list, hence the size tests before each access.
  _consume = cost ? *cost : std::vector<RewardData>{};
  const home::EquipUpgradeData* growth =
      home::EquipUpgradeDataConfig::Instance().GetDataByTypeAndQualityID(type, _selectItem->EquipData->GetQualityLevelID());
  // A level without a cost row (the table's last) is the top, whatever the growth row says.
  _isMaxLevel = _consume.size() < 2 || !growth || level >= growth->MaxLevel;
  // Says only whether the stock covers the cost, not whether the level limit is reached, so
  // callers test both flags. With a cost of 500 coins and 2 blueprints, holding 500 and 1 gives
  // false.
  _isCanUpgrade = _consume.size() >= 2 && App::Instance().CurrencyModel().CoinNum() >= _consume[0].Count &&
                  BlueprintStock(type) >= _consume[1].Count;
}

void HomeEquipUpgradePage::SetEquipIntroText() {
  if (!_selectItem || !_selectItem->EquipData) return;
  LocalizationManager& texts = LocalizationManager::Instance();
  const home::EquipData& data = *_selectItem->EquipData;
  if (_name) _name->setText(texts.GetTextByTag(data.NameTag));
  if (_quality) {
    _quality->setText(texts.GetTextByTag(QualityTag(data.Quality)));
    if (ResourceProvider* res = ResourceProvider::Instance())
      _quality->setColor(res->GetEquipQualityColor(static_cast<int>(data.Quality)));
  }
  if (_level) _level->setText(std::to_string(_selectItem->Level.Value()) + "/60");
  if (const home::EquipUpgradeData* row = _selectItem->GetEquipOfProperty()) {
    // One property is shown: the strip of the other kind is hidden, and the number goes to the
    // matching one.
    const bool health = row->Type == home::EquipEffectType::Health;
    if (_health) _health->gameObject()->SetActive(health);
    if (_attack) _attack->gameObject()->SetActive(row->Type == home::EquipEffectType::Attack);
    InfoStrip* shown = health ? _health.Get() : _attack.Get();
    if (shown) shown->OnInit(_selectItem->CalculateProperty(*row));
  }
  // The skills of the piece's line are described by the row "9{slot digit}{item digit}".
  const int skillRowId = 900 + data.GetEquipTypeID() * 10 + data.GetEquipNameID();
  // For slot digit 2 and item digit 3 this looks up row 923 (900 + 20 + 3). Without such a row the
  // property strips stay as they are.
  const home::EquipData* skills = home::EquipDataConfig::Instance().GetConfigByID(skillRowId);
  if (!skills) return;
  const std::vector<std::string> parts = SplitSkills(texts.GetTextByTag(skills->EquipSkillTag));
  const int quality = static_cast<int>(data.Quality);
  // Skills and strips are paired by position; surplus skills are not shown, and surplus strips are
  // not touched.
  for (size_t i = 0; i < parts.size() && i < _propertyStrips.size(); ++i) {
    // A strip is unlocked when its index is below quality - 1: at a quality value of 3, strips 0
    // and 1 are open and the rest show their lock.
    if (PropertyStrip* row = _propertyStrips[i].Get())
      row->OnInit(framework::AttEffectData{}, {parts[i], static_cast<int>(i) < quality - 1});
  }
}

void HomeEquipUpgradePage::SetConsumeText() {
  if (!_selectItem || !_selectItem->EquipData) return;
  const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
  // A missing cost entry prints as "x0". Red means less is held than needed; holding exactly the
  // cost stays white.
  const int coinCost = _consume.size() > 0 ? _consume[0].Count : 0;
  const int paperCost = _consume.size() > 1 ? _consume[1].Count : 0;
  if (_consumCoin) {
    _consumCoin->setText("x" + std::to_string(coinCost));
    _consumCoin->setColor(App::Instance().CurrencyModel().CoinNum() < coinCost ? red : white);
  }
  if (_consumPaper) {
    _consumPaper->setText("x" + std::to_string(paperCost));
    _consumPaper->setColor(BlueprintStock(_selectItem->EquipData->Type) < paperCost ? red : white);
  }
}

void HomeEquipUpgradePage::WearEquip() {
  if (!_selectItem) return;
  System->SwitchEquip(_selectItem);
  _selectItem->IsWear.Value(true);
  Close();
}

void HomeEquipUpgradePage::DropEquip() {
  if (!_selectItem || !_selectItem->EquipData) return;
  // Taken off by type, not by item, since a slot holds one piece.
  System->DropEquip(_selectItem->EquipData->Type);
  _selectItem->IsWear.Value(false);
  Close();
}

// Raises the piece by one level and pays for it, or changes nothing and returns false.
// UpgradeEquip calls it once, AllUpgradeEquip until it fails.
bool HomeEquipUpgradePage::PayOneLevel(const char* reason) {
  // The stock is checked again for each level, so a level is never paid for with coins or
  // blueprints the player does not hold.
  DetectCanUpgrade();
  if (!_isCanUpgrade || _isMaxLevel) return false;
  const int level = _selectItem->Level.Value() + 1;
  _selectItem->Level.Value(level);
  auto& mainline = App::Instance().GetSystem<home::MainlineTaskSystem>();
  // The task's progress is only ever raised here: with progress 8, a piece reaching level 5
  // reports nothing.
  if (mainline.GetTaskProgressByID(10) < level) mainline.DoTask(10, level, false);
  // _consume still holds the cost of the level just left, because it was not recomputed after the
  // level went up. Calling DetectCanUpgrade in between would charge the price of the following
  // level.
  App::Instance().CurrencyModel().ConsumeCoin(_consume[0].Count, "EquipPage", reason);
  // Blueprints are taken away by adding a negative count.
  System->Blueprint().AddNewBlueprint(_consume[1].GoodsID, -_consume[1].Count);
  return true;
}

void HomeEquipUpgradePage::UpgradeEquip() {
  if (!_selectItem || !_selectItem->EquipData) return;
  DetectCanUpgrade();
  if (!_isCanUpgrade) {
    // The maximum tip is for a level that has no cost row. With a cost row the stock is what fell
    // short, and the other tip is shown.
    Toast(_isMaxLevel && _consume.size() < 2 ? "max_merge_tip" : "insufficient_not_enogh");
    return;
  }
  // Reached when the stock would suffice but the piece's growth row allows no higher level.
  if (_isMaxLevel) {
    Toast("max_merge_tip");
    return;
  }
  if (!PayOneLevel("EquipUpgrade")) return;
  const int level = _selectItem->Level.Value();
  if (framework::AudioManager* audio = framework::AudioManager::Instance())
    audio->PlaySoundEffect(engine::Audio::Get().Clip(_upgradeAudio), 2.5f, 1);
  App::Instance().GetSystem<home::AchievementSystem>().ExecuteAchievement(home::AchievementName::LevelOfEquip, level, false);
  // Level, coins and blueprints have changed, so the cost and flags are renewed before the texts
  // print them.
  DetectCanUpgrade();
  SetConsumeText();
  SetEquipIntroText();
  // The piece has just gained a level, so it can now be degraded even if the button was hidden at
  // opening.
  if (_degradeButton) _degradeButton->gameObject()->SetActive(true);
  App::Instance().GetSystem<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::EquipReinforceTasks);
  System->GotEquip().EquipLevelChange.Invoke();
}

void HomeEquipUpgradePage::AllUpgradeEquip() {
  if (!_selectItem || !_selectItem->EquipData) return;
  // Tested before the loop so that a press which cannot buy a single level gets a tip instead of
  // the upgrade sound.
  DetectCanUpgrade();
  if (!_isCanUpgrade) {
    Toast(_isMaxLevel && _consume.size() < 2 ? "max_merge_tip" : "insufficient_not_enogh");
    return;
  }
  if (_isMaxLevel) {
    Toast("max_merge_tip");
    return;
  }
  // The condition does the work: each pass buys one level, and the loop ends at the first one that
  // is unaffordable or past the limit. With enough blueprints, 350 coins against costs of 100, 200
  // and 300 buy two levels and leave 50.
  while (PayOneLevel("EquipOneKeyUpgrade")) {
  }
  if (framework::AudioManager* audio = framework::AudioManager::Instance())
    audio->PlaySoundEffect(engine::Audio::Get().Clip(_upgradeAudio), 2.5f, 1);
  DetectCanUpgrade();
  SetConsumeText();
  SetEquipIntroText();
  // Sent once after the loop, so listeners recompute a single time, however many levels were
  // bought.
  System->GotEquip().EquipLevelChange.Invoke();
  if (_degradeButton) _degradeButton->gameObject()->SetActive(true);
}

void HomeEquipUpgradePage::OpenDegradePage() {
  if (!_selectItem) return;
  // The pointer is copied into the parameters, so the next page works on the same piece after this
  // one has closed.
  framework::UIManager::Instance()->Show(framework::UIName::HomeEquipDegradePage, {_selectItem});
  Close();
}

// ---- HomeEquipDegradePage -----------------------------------------------------------------------

void HomeEquipDegradePage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeEquipDegradePage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _maskButton = OwnNodeComponent<engine::ui::Button>(self, "_maskButton");
  _equipStrip = FindNodeComponent<EquipStrip>(self, "_equipStrip");
  _sureButton = OwnNodeComponent<engine::ui::Button>(self, "_sureButton");
  _materialsBack = FindNode(self, "_materialsBack");
  _degradePage = FindNode(self, "_degradePage");
  // Two sets of numbered rows: these preview the refund before the confirmation, the _goodsStrips
  // below show it afterwards.
  for (int i = 0;; ++i) {
    GoodsStrip* row = OwnNodeComponent<GoodsStrip>(self, "_showReturnMaterial" + std::to_string(i));
    if (!row) break;
    _showReturnMaterial.emplace_back(row);
  }
  for (int i = 0;; ++i) {
    GoodsStrip* row = OwnNodeComponent<GoodsStrip>(self, "_goodsStrips" + std::to_string(i));
    if (!row) break;
    _goodsStrips.emplace_back(row);
  }
}

void HomeEquipDegradePage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  _equipItem = ItemParam(params);
  if (!_equipItem || !_equipItem->EquipData) {
    engine::Console::Error("HomeEquipDegradePage: opened without an equipment piece");
    return;
  }
  if (_equipStrip) _equipStrip->OnInit(_equipItem);
  _returnMaterials.clear();
  // The piece itself leads the list for display; SureDegrade starts granting at entry 1 because of
  // it.
  _returnMaterials.emplace_back(_equipItem->Database.ID, 1);
  // Read at the piece's present level, so the list must be built before the level is reset. Two
  // refund entries make a list of three and fill three preview rows.
  for (const RewardData& r : home::EquipUpgradeConsumeDataConfig::Instance().GetConsumeByLevel(
           _equipItem->EquipData->Type, _equipItem->Level.Value()))
    _returnMaterials.push_back(r);
  // One preview row per entry; rows beyond the list stay hidden.
  for (size_t i = 0; i < _showReturnMaterial.size(); ++i) {
    GoodsStrip* row = _showReturnMaterial[i].Get();
    if (!row) continue;
    if (i < _returnMaterials.size()) {
      row->OnInit(_returnMaterials[i], {});
    } else {
      row->gameObject()->SetActive(false);
    }
  }
  // The result side stays hidden until SureDegrade fills it and swaps the two panels.
  for (auto& row : _goodsStrips)
    if (row) row->gameObject()->SetActive(false);
  if (_materialsBack) _materialsBack->SetActive(false);
  if (_degradePage) _degradePage->SetActive(true);
}

void HomeEquipDegradePage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _bindings.Bind(_maskButton.Get(), [this] { Close(); });
  _bindings.Bind(_sureButton.Get(), [this] { SureDegrade(); });
}

void HomeEquipDegradePage::OnDisable() {
  _bindings.Clear();
  UIBase::OnDisable();
}

void HomeEquipDegradePage::SureDegrade() {
  // The refund is granted once per opening: a second press must not pay it again.
  if (_degraded || !_equipItem) return;
  _degraded = true;
  // The refund does not shrink with this reset, because _returnMaterials was filled in OnShow from
  // the old level.
  _equipItem->Level.Value(1);
  // Shows as many entries as there are rows; the granting below does not depend on the number of
  // rows.
  for (size_t i = 0; i < _goodsStrips.size() && i < _returnMaterials.size(); ++i) {
    if (GoodsStrip* row = _goodsStrips[i].Get()) {
      row->OnInit(_returnMaterials[i], {});
      row->gameObject()->SetActive(true);
    }
  }
  // Every refund entry is granted, shown or not; entry 0 is the piece itself, which stays owned.
  for (size_t i = 1; i < _returnMaterials.size(); ++i)
    home::RewardClaimHandle::ClaimRewardOrReport(_returnMaterials[i], home::RewardGetType::System, "DeUpgrade");
  if (_materialsBack) _materialsBack->SetActive(true);
  if (_degradePage) _degradePage->SetActive(false);
  // Sent after the level is reset and the refund handed out, so that listeners such as the worn
  // display recompute their totals from the final state.
  App::Instance().GetSystem<home::EquipSystem>().GotEquip().EquipLevelChange.Invoke();
}

}  // namespace home_ui
