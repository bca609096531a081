#pragma once
// The hero info and level-up panel of the hero page:
//   CharacterInfoUI  the viewed hero's model, name, level, health and attack, its talent text, the
//                    cost rows of its next level and the level-up button (UpgradeLevel);
//   HeroUpgrade      the talent list: one NumericalStrip per level of the hero that brings a talent;
//   NumericalStrip   one talent row, locked or unlocked against the hero's level.
//
// The panel follows the viewed hero (HomeModel.TempSelectCharacter / SelectCharacterItem) and the
// level changes of every hero. Template nodes are named after the fields ("_upgrade", "_name",
// "_level", "_health", "_attack", "_talentTexts", "_characterNode", "_leftNumerical",
// "_upgradeEffect", "_materialStrips" whose children are the cost rows, or "materialRows" shared
// goods rows when it has none); the component's "upgradeAudio" names the level-up clip. HeroUpgrade's "numericalStrip" is the row template's
// path, its nodes "_materials", "_rectScrollView", "_level", "_content".
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/routine.h"
#include "framework/character_name.h"
#include "framework/event.h"
#include "framework/persistence_data.h"
#include "framework/reward_data.h"
#include "framework/strip.h"
#include "home/character_data.h"

namespace engine {
class ParticleEmitter;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
namespace home {
class CharacterItem;
class CharacterSystem;
}  // namespace home

namespace home_ui {

class GoodsStrip;
class Home;

class NumericalStrip : public framework::Strip<home::CharacterData> {
 public:
  // args[0] (int): the hero level the row compares with.
  void OnInit(const home::CharacterData& data, const framework::StripParams& args) override;
  void Init(const home::CharacterData& data, int level);

  int Level() const { return _level; }
  bool IsLocked() const { return _level < Data.LV; }
  engine::ui::Text* Info() const { return _info; }
  engine::ui::Text* LevelText() const { return _levelText; }
  engine::GameObject* LockObject() const { return _lock; }
  engine::GameObject* UnlockObject() const { return _unlcok; }

 private:
  void Resolve();
  int _level = 0;
  engine::ui::Text* _info = nullptr;
  engine::GameObject* _lock = nullptr;
  engine::GameObject* _unlcok = nullptr;
  engine::ui::Text* _levelText = nullptr;
  bool _resolved = false;
};

class HeroUpgrade : public engine::Component {
 public:
  // Rebuilds the talent rows for the hero of item, compared with its level; the list's layout is
  // rebuilt five frames later.
  void OnInit(const home::CharacterItem& item);
  // The live rows, in table order.
  std::vector<NumericalStrip*> Rows() const;
  engine::GameObject* Materials() const { return _materials; }
  engine::ui::Text* LevelText() const { return _level; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;

 private:
  void Resolve();
  engine::Routine RebuildLayoutLater();

  engine::GameObject* _materials = nullptr;
  engine::ui::RectTransform* _rectScrollView = nullptr;
  engine::ui::Text* _level = nullptr;
  std::string _numericalStrip = "ui/hero/NumericalStrip";
  engine::Ref<engine::GameObject> _content;
  uint64_t _layoutRoutine = 0;
  bool _resolved = false;
};

class CharacterInfoUI : public engine::Component {
 public:
  static constexpr int kCoinGoods = 1;
  static constexpr int kEnergyCoreGoods = 5;

  // The home scene element; the hero page sets it before the panel is activated.
  void SetData(Home* home) { _context = home; }
  // Shows a hero: its model, then its texts, talent list and cost rows.
  void SetSelectCharacter(framework::CharacterName name);
  void UpgradeLevelRefresh(const home::CharacterItem& item);
  // The level-change handler: refreshes the panel with the viewed hero, whichever hero changed.
  void UpgradeLevelReset(int old, int value);
  // The level-up button: every cost covered, not at the last level, then pays and levels up.
  void UpgradeLevel();

  const home::CharacterData* CurrentData() const { return _currentData; }
  engine::GameObject* CharacterObj() const { return _characterObj.Get(); }
  engine::ui::Button* UpgradeButton() const { return _upgrade; }
  engine::ui::Text* NameText() const { return _name; }
  engine::ui::Text* LevelText() const { return _level; }
  engine::ui::Text* HealthText() const { return _health; }
  engine::ui::Text* AttackText() const { return _attack; }
  engine::ui::Text* TalentText() const { return _talentTexts; }
  HeroUpgrade* LeftNumerical() const { return _leftNumerical; }
  const std::vector<GoodsStrip*>& MaterialStrips() const { return _materialStrips; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override { Resolve(); }
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Resolve();
  // The stored count of a cost's goods other than coins: energy cores, a backpack row, or a hero's
  // fragments; null for goods nothing counts.
  static framework::PersistenceData<int>* Counter(int goodsId);
  // The amount held of a cost's goods (0 for goods nothing counts).
  static int Held(int goodsId);

  const home::CharacterData* _currentData = nullptr;
  engine::Ref<engine::GameObject> _characterObj;
  home::CharacterSystem* _characterSystem = nullptr;
  Home* _context = nullptr;
  engine::ui::Button* _upgrade = nullptr;
  engine::GameObject* _characterNode = nullptr;
  engine::ui::Text* _name = nullptr;
  engine::ui::Text* _level = nullptr;
  HeroUpgrade* _leftNumerical = nullptr;
  std::vector<GoodsStrip*> _materialStrips;
  engine::ui::Text* _talentTexts = nullptr;
  engine::ParticleEmitter* _upgradeEffect = nullptr;
  engine::ui::Text* _health = nullptr;
  engine::ui::Text* _attack = nullptr;
  std::string _upgradeAudio = "LevelUp";
  int _materialRows = 3;  // cost rows made from the shared goods row when the template has none

  std::vector<std::function<void()>> _unsubscribe;
  bool _resolved = false;
};

}  // namespace home_ui
