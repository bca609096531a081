/*
 * Shows the selected hero with its stats, talents and level-up costs, and carries out the
 * level-up. A new selection, a level change, a new hero or another language leads to
 * UpgradeLevelRefresh, which points _currentData at the table row of the hero's level and redraws
 * from it. UpgradeLevel works from that row: it checks all costs, pays them and raises the level,
 * and the level listener then redraws the panel. HeroUpgrade lists the hero's talent rows, one
 * NumericalStrip each. Subscriptions are made in OnEnable and undone in OnDisable.
 */
#include "home_ui/character_info_ui.h"

#include <any>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/render/particle_emitter.h"
#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/audio_manager.h"
#include "framework/composite_format.h"
#include "framework/localization_event.h"
#include "framework/localization_manager.h"
#include "framework/text_str_helper.h"
#include "framework/transform_extension.h"
#include "home/achievement_name.h"
#include "home/achievement_system.h"
#include "home/backpack_system.h"
#include "home/character_base_data.h"
#include "home/character_item.h"
#include "home/character_system.h"
#include "home/mainline_task_system.h"
#include "home/task_name.h"
#include "home/task_system.h"
#include "home_ui/goods_strip.h"
#include "home_ui/currency_text_helper.h"
#include "framework/floating_window.h"
#include "framework/goods_config.h"
#include "home_ui/hero_model_view.h"
#include "home_ui/home.h"
#include "home_ui/home_ui_nodes.h"

namespace home_ui {

using framework::App;

namespace {

// "Lv.{0}" with 7 gives "Lv.7"; if formatting fails, the bare "7" is shown.
std::string LevelLabel(const char* format, int level) {
  return framework::CompositeFormat(format, {level}).value_or(std::to_string(level));
}

}  // namespace

// ---- NumericalStrip ----

void NumericalStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _info = FindNodeComponent<engine::ui::Text>(self, "_info");
  _lock = FindNode(self, "_lock");
  // Nodes are found by this exact spelling, so the template's node and this text have to change
  // together.
  _unlcok = FindNode(self, "_unlcok");
  _levelText = FindNodeComponent<engine::ui::Text>(self, "_levelText");
}

// The first argument is the hero's level. With no argument, or one that is not an int, the level
// counts as 1; the pointer form of any_cast returns null instead of throwing.
void NumericalStrip::OnInit(const home::CharacterData& data, const framework::StripParams& args) {
  int level = 1;
  if (!args.empty()) {
    if (const int* l = std::any_cast<int>(&args[0])) level = *l;
  }
  Init(data, level);
}

void NumericalStrip::Init(const home::CharacterData& data, int level) {
  Resolve();
  Data = data;
  _level = level;
  if (_levelText) _levelText->setText(LevelLabel("Lv.{0}", data.LV));
  if (_info) _info->setText(data.GetTalentDes());
  // _level is the hero's level and data.LV the one the row needs, so exactly one of the two marks
  // shows. A row for level 5 is locked at hero level 4 and unlocked at 5.
  if (_lock) _lock->SetActive(_level < data.LV);
  if (_unlcok) _unlcok->SetActive(_level >= data.LV);
  gameObject()->SetActive(true);
}

// ---- HeroUpgrade ----

void HeroUpgrade::Deserialize(const nlohmann::json& data) {
  // The present value is passed as the fallback for templates that do not set the key.
  _numericalStrip = engine::JsonValue(data, "numericalStrip", _numericalStrip);
}

void HeroUpgrade::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _materials = FindNode(self, "_materials");
  _rectScrollView = FindNodeComponent<engine::ui::RectTransform>(self, "_rectScrollView");
  _level = FindNodeComponent<engine::ui::Text>(self, "_level");
  _content = FindNode(self, "_content");
}

// Rebuilds the whole list for the hero: old rows go, one new row is made for each table row, and
// the layout follows some frames later.
void HeroUpgrade::OnInit(const home::CharacterItem& item) {
  Resolve();
  // The materials show for an unlocked hero: the one whose rows these are.
  if (_materials) _materials->SetActive(App::Instance().GetSystem<home::CharacterSystem>().DetectUnlock(item.CharacterName));
  if (_level) _level->setText(LevelLabel("LV.{0}", item.Level.Value()));
  engine::GameObject* content = _content.Get();
  if (!content) return;
  // Rows being destroyed can still be among the children for a while, which is why Rows tests
  // IsDestroying.
  for (engine::Transform* child : content->transform()->children()) engine::GameObject::Destroy(child->gameObject());
  const int level = item.Level.Value();
  for (const home::CharacterData* row : home::CharacterDataConfig::Instance().GetContainsPropertyData(item.CharacterName)) {
    engine::GameObject* object = engine::Templates::Instantiate(_numericalStrip, content->transform());
    if (!object) break;  // no row template: reported by the loader
    auto* strip = object->GetComponent<NumericalStrip>();
    // Every further copy of the template would lack the component as well, so the loop ends after
    // one message.
    if (!strip) {
      engine::Console::Error("HeroUpgrade: " + _numericalStrip + " has no NumericalStrip");
      engine::GameObject::Destroy(object);
      break;
    }
    // The hero's level is passed along so that the row can compare it with its own.
    strip->OnInit(*row, {level});
    framework::TransformExtension::ResetLocal(object->transform());
    object->SetActive(true);
  }
  // A pending rebuild is replaced, so several refreshes in a row lead to one layout, counted from
  // the last of them.
  if (_layoutRoutine) StopRoutine(_layoutRoutine);
  _layoutRoutine = 0;
  // A hidden list is laid out when it is shown.
  if (isActiveAndEnabled()) _layoutRoutine = StartRoutine(RebuildLayoutLater());
}

void HeroUpgrade::OnEnable() {
  // Also covers a list that OnInit filled while it was hidden, when no routine was started.
  _layoutRoutine = StartRoutine(RebuildLayoutLater());
}

engine::Routine HeroUpgrade::RebuildLayoutLater() {
  // The rebuild waits five frames, so it measures the list after the row changes of the current
  // frame have settled.
  for (int i = 0; i < 5; ++i) co_await engine::NextFrame();
  // Forgets the finished routine, so OnInit does not try to stop it later.
  _layoutRoutine = 0;
  if (_rectScrollView) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(_rectScrollView);
}

// The live rows in list order, leaving out those OnInit has just marked for destruction.
std::vector<NumericalStrip*> HeroUpgrade::Rows() const {
  std::vector<NumericalStrip*> out;
  if (engine::GameObject* content = _content.Get())
    for (engine::Transform* child : content->transform()->children())
      if (!child->gameObject()->IsDestroying())
        if (auto* strip = child->gameObject()->GetComponent<NumericalStrip>()) out.push_back(strip);
  return out;
}

// ---- CharacterInfoUI ----

void CharacterInfoUI::Deserialize(const nlohmann::json& data) {
  _upgradeAudio = engine::JsonValue(data, "upgradeAudio", _upgradeAudio);
  _materialRows = engine::JsonValue(data, "materialRows", _materialRows);
}

void CharacterInfoUI::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _upgrade = FindNodeComponent<engine::ui::Button>(self, "_upgrade");
  _characterNode = FindNode(self, "_characterNode");
  _name = FindNodeComponent<engine::ui::Text>(self, "_name");
  _level = FindNodeComponent<engine::ui::Text>(self, "_level");
  _leftNumerical = FindNodeComponent<HeroUpgrade>(self, "_leftNumerical");
  _talentTexts = FindNodeComponent<engine::ui::Text>(self, "_talentTexts");
  _upgradeEffect = FindNodeComponent<engine::ParticleEmitter>(self, "_upgradeEffect");
  _health = FindNodeComponent<engine::ui::Text>(self, "_health");
  _attack = FindNodeComponent<engine::ui::Text>(self, "_attack");
  _materialStrips.clear();
  engine::GameObject* list = FindNode(self, "_materialStrips");
  // Without the container there are no cost rows, and the rest of the panel still works.
  if (!list) return;
  // Rows already in the template come first and are filled first; the loop below only tops them
  // up. With _materialRows at 3 and one row present, two are made.
  for (engine::Transform* child : list->transform()->children())
    if (auto* strip = child->gameObject()->GetComponentInChildren<GoodsStrip>(true)) _materialStrips.push_back(strip);
  // A container without rows of its own gets the shared goods rows.
  for (int i = static_cast<int>(_materialStrips.size()); i < _materialRows; ++i) {
    engine::GameObject* row = engine::Templates::Instantiate(std::string(GoodsStrip::kTemplate), list->transform());
    GoodsStrip* strip = row ? row->GetComponentInChildren<GoodsStrip>(true) : nullptr;
    if (!strip) break;
    framework::TransformExtension::ResetLocal(row->transform());
    // Made rows start hidden; UpgradeLevelRefresh shows them when a cost fills them.
    row->SetActive(false);
    _materialStrips.push_back(strip);
  }
}

// Each subscription puts its own undo action on _unsubscribe, so OnDisable needs no knowledge of
// what was bound. A new listener here needs its undo beside it.
void CharacterInfoUI::OnEnable() {
  Resolve();
  App& app = App::Instance();
  _characterSystem = &app.GetSystem<home::CharacterSystem>();
  if (_context && _context->Model()) {
    HomeModel* model = _context->Model();
    const auto token = model->OnSwitchCharacter.Add([this](framework::CharacterName name) { SetSelectCharacter(name); });
    // The undo holds a Ref, because the home object or its model may be gone before this panel is
    // disabled.
    const engine::Ref<Home> home = _context;
    _unsubscribe.push_back([home, token] {
      if (Home* h = home.Get(); h && h->Model()) h->Model()->OnSwitchCharacter.Remove(token);
    });
  }
  home::CharacterSystem* system = _characterSystem;
  const auto levelTokens = system->RegisterLevelChangeAction([this](int o, int n) { UpgradeLevelReset(o, n); });
  _unsubscribe.push_back([system, levelTokens] { system->UnregisterLevelChangeAction(levelTokens); });
  // A hero unlocked while viewed gets its level-up part at once.
  const auto newHero = system->OnGetNewHero.Add([this] { UpgradeLevelReset(0, 0); });
  _unsubscribe.push_back([system, newHero] { system->OnGetNewHero.Remove(newHero); });
  if (_upgrade) {
    engine::ui::Button* button = _upgrade;
    const int listener = button->onClick.AddListener([this] { UpgradeLevel(); });
    _unsubscribe.push_back([button, listener] { button->onClick.RemoveListener(listener); });
  }
  // Selecting the current hero again redraws the texts that come from the localisation.
  const auto language = framework::LocalizationEvent::OnLanguageChangedEvent.Add(
      [this](const std::string&) { SetSelectCharacter(_characterSystem->CurrentSelectCharacter()); });
  _unsubscribe.push_back([language] { framework::LocalizationEvent::OnLanguageChangedEvent.Remove(language); });
}

// The first fill. OnEnable only subscribes, and the events report later changes, not the present
// selection.
void CharacterInfoUI::Start() { SetSelectCharacter(App::Instance().GetSystem<home::CharacterSystem>().CurrentSelectCharacter()); }

void CharacterInfoUI::OnDisable() {
  for (auto& undo : _unsubscribe) undo();
  // Emptied after running, so the next OnEnable starts from a clean list and no undo runs twice.
  _unsubscribe.clear();
}

// The model is switched even for a hero without an item. The cost rows are hidden first, so such a
// hero does not keep the costs of the one shown before.
void CharacterInfoUI::SetSelectCharacter(framework::CharacterName name) {
  Resolve();
  std::shared_ptr<home::CharacterItem> item = App::Instance().GetSystem<home::CharacterSystem>().GetCharacterItemByName(name);
  ShowHeroModel(_characterNode ? _characterNode->transform() : nullptr, name, _characterObj);
  for (GoodsStrip* strip : _materialStrips) strip->gameObject()->SetActive(false);
  if (item) UpgradeLevelRefresh(*item);
}

void CharacterInfoUI::UpgradeLevelRefresh(const home::CharacterItem& item) {
  Resolve();
  const auto& table = home::CharacterDataConfig::Instance();
  // The row of the present level, not the next: its UpConsume is what UpgradeLevel charges for
  // leaving that level. Null if the table has no such row.
  _currentData = table.GetCharacterData(item.CharacterName, item.Level.Value());
  const home::CharacterData* first = table.GetCharacterData(item.CharacterName, 1);
  if (_level) _level->setText(LevelLabel("Lv.{0}", item.Level.Value()));
  // The talent list and text are drawn before the test for a missing row, since they do not depend
  // on _currentData.
  if (_leftNumerical) _leftNumerical->OnInit(item);
  if (_talentTexts) {
    // The level-1 talent; a hero without one shows its first talent instead of an empty box.
    const home::CharacterData* talent = first;
    if (!talent || talent->TalentDesTag.empty()) {
      const auto rows = table.GetContainsPropertyData(item.CharacterName);
      talent = rows.empty() ? nullptr : rows.front();
    }
    _talentTexts->setText(talent && !talent->TalentDesTag.empty()
                              ? framework::TextStrHelper::HandleSpecial(talent->GetTalentDes())
                              : std::string());
  }
  if (!_currentData) {
    // A level without a row (a broken table): nothing to show or to pay.
    for (GoodsStrip* strip : _materialStrips) strip->gameObject()->SetActive(false);
    return;
  }
  if (_name) _name->setText(_currentData->GetName());
  if (_health) _health->setText(std::to_string(_currentData->HP));
  if (_attack) _attack->setText(std::to_string(_currentData->Attack));
  const auto& costs = _currentData->UpConsume;
  // UpgradeLevel checks and charges the full list, so the template needs a row for every cost.
  if (costs.size() > _materialStrips.size())
    engine::Console::Error("CharacterInfoUI: hero " + std::to_string(item.Data ? item.Data->HeroID : 0) + " lists " +
                           std::to_string(costs.size()) + " costs for " + std::to_string(_materialStrips.size()) + " cost rows");
  for (size_t i = 0; i < costs.size() && i < _materialStrips.size(); ++i) {
    GoodsStrip* strip = _materialStrips[i];
    const framework::RewardData& cost = costs[i];
    strip->OnInit(cost, {});
    // A cost of zero takes up its row but stays hidden; UpgradeLevel skips it too.
    strip->gameObject()->SetActive(cost.Count > 0);
    // The tile shows what the player holds against what the level costs ("1/2"), red when short.
    const int held = Held(cost.GoodsID);
    if (engine::ui::Text* number = strip->Number())
      number->setText(CurrencyTextHelper::HandleCurrency(held) + "/" + CurrencyTextHelper::HandleCurrency(cost.Count));
    const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    // Holding exactly the cost is enough and stays white, the same rule UpgradeLevel applies.
    strip->SetTextColor(held < cost.Count ? red : white);
  }
}

// The event's values are unused: the panel redraws the hero selected in the model, whichever hero
// changed. That is why OnEnable can pass 0, 0 for a new hero.
void CharacterInfoUI::UpgradeLevelReset(int, int) {
  if (!_context || !_context->Model()) return;
  if (const auto& item = _context->Model()->SelectCharacterItem) UpgradeLevelRefresh(*item);
}

// Finds the live counter behind a goods id: energy cores first, then the bag, then the fragments
// of the hero whose piece it is. UpgradeLevel writes the payment through this pointer, so it has
// to be the counter itself and not a copy. Null when nothing matches.
framework::PersistenceData<int>* CharacterInfoUI::Counter(int goodsId) {
  App& app = App::Instance();
  if (goodsId == kEnergyCoreGoods) return &app.CurrencyModel().EnergyCore;
  // A bag row without a counter does not end the search; the hero fragments are still tried.
  if (const home::BackpackData* row = app.GetSystem<home::BackpackSystem>().GetBackpackDataByID(goodsId); row && row->Number)
    return row->Number;
  // Hero fragments the bag does not list (the last hero's) are still the hero's own count.
  for (const home::CharacterBaseData& base : home::CharacterBaseDataConfig::Instance().All())
    if (base.Piece.GoodsID == goodsId) {
      auto& heroes = app.GetSystem<home::CharacterSystem>();
      for (const auto& item : heroes.AllCharacterItem)
        if (static_cast<int>(item->CharacterName) == base.HeroID) return &item->Fragment;
    }
  return nullptr;
}

int CharacterInfoUI::Held(int goodsId) {
  // Coins are handled here and not in Counter, because they are spent through ConsumeCoin instead
  // of by writing a counter.
  if (goodsId == kCoinGoods) return App::Instance().CurrencyModel().CoinNum();
  const framework::PersistenceData<int>* counter = Counter(goodsId);
  // Unknown goods count as none held, so a positive cost in them blocks the level-up instead of
  // being skipped.
  return counter ? counter->Value() : 0;
}

// Runs in a fixed order: matching the shown hero, unlock, costs, top level, and only then payment
// and the level itself. Each failed test returns before anything is taken.
void CharacterInfoUI::UpgradeLevel() {
  if (!_context || !_context->Model()) return;
  // A shared copy keeps the hero alive to the end, even if a listener changes the selection
  // meanwhile.
  std::shared_ptr<home::CharacterItem> h = _context->Model()->SelectCharacterItem;
  if (!h || !_currentData) return;
  // The costs shown are the viewed hero's own (a panel refreshed with another hero would mislead).
  if (_currentData->HeroID != static_cast<int>(h->CharacterName)) UpgradeLevelRefresh(*h);
  // Tested again because the refresh above may have found no row.
  if (!_currentData) return;
  // A locked hero is not levelled: its level rises once it has been merged.
  if (!App::Instance().GetSystem<home::CharacterSystem>().DetectUnlock(h->CharacterName)) {
    ToastTag("not_enough_hero_pieces");
    return;
  }
  // Copied, so the check and the payment use one list even if a refresh moves _currentData in
  // between.
  const std::vector<framework::RewardData> costs = _currentData->UpConsume;
  // The first pass only checks. With costs of 500 coins and 10 fragments against 500 coins and 4
  // fragments held, the second cost fails and the coins stay untouched. Only the first shortage is
  // reported.
  for (const framework::RewardData& cost : costs) {
    const int held = Held(cost.GoodsID);
    if (held >= cost.Count) continue;
    // What is missing, by name and number: "Coins: 300 held, 500 needed".
    const framework::GoodsData* goods = framework::GoodsConfig::Instance().GetConfigByID(cost.GoodsID);
    // The localised name wins over the plain one. If both are empty, the toast falls back to a
    // general text chosen by the goods id.
    std::string name = goods ? goods->Name : std::string();
    if (goods && !goods->NameTag.empty()) name = framework::LocalizationManager::Instance().GetTextByTag(goods->NameTag);
    if (name.empty()) {
      ToastTag(cost.GoodsID == kCoinGoods         ? "coin_have_not"
               : cost.GoodsID == kEnergyCoreGoods ? "energy_have_no"
                                                  : "not_enough_hero_pieces");
    } else {
      const std::string text =
          framework::LocalizationManager::Instance().GetTextByTag("hero_level_up_short", {name, held, cost.Count});
      if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance()) toast->Show(text);
    }
    return;
  }
  if (h->Level.Value() >= home::CharacterDataConfig::Instance().GetMaxLevel(h->CharacterName)) {
    ToastTag("max_level");
    return;
  }
  App& app = App::Instance();
  // The second pass pays. The checks above have established that each listed cost is covered.
  for (const framework::RewardData& cost : costs) {
    if (cost.Count <= 0) continue;
    if (cost.GoodsID == kCoinGoods) {
      app.CurrencyModel().ConsumeCoin(cost.Count, "HeroPage", "HeroUpgrade");
    } else if (framework::PersistenceData<int>* counter = Counter(cost.GoodsID)) {
      // Energy cores and listed goods (hero fragments) are paid like the coins: the cost rows showed them.
      counter->Value(counter->Value() - cost.Count);
    }
  }
  if (_upgradeEffect) {
    // Stopped first, so the effect starts over when levels are bought in quick succession.
    _upgradeEffect->Stop(true);
    _upgradeEffect->Play();
  }
  if (framework::AudioManager* audio = framework::AudioManager::Instance())
    audio->PlaySoundEffect(engine::Audio::Get().Clip(_upgradeAudio), 2.5f, 1);
  app.GetSystem<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::CharacterReinforceTasks);
  // Raised after the payment, so the redraw set off by the level change shows the reduced amounts
  // and the costs of the new level.
  h->UpgradeLevel();
  // Read after the raise, so the achievement and the tasks get the level reached and not the one
  // left.
  const int level = h->Level.Value();
  // The hero's level counts for the hero-level achievement, with the level reached.
  app.GetSystem<home::AchievementSystem>().ExecuteAchievement(home::AchievementName::LevelOfCharacter, level, false);
  auto& mainline = app.GetSystem<home::MainlineTaskSystem>();
  // Task 5's progress decides for both tasks. At progress 6, a hero reaching level 4 reports
  // nothing, while one reaching 7 passes 7 to both, so levelling a weaker hero does not overwrite
  // a higher mark.
  if (mainline.GetTaskProgressByID(5) < level) {
    mainline.DoTask(5, level, false);
    mainline.DoTask(23, level, false);
  }
}

}  // namespace home_ui
