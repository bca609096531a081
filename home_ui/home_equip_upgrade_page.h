#pragma once
// The equipment piece pages.
//   HomeEquipUpgradePage (page 3), opened with [EquipItemPtr] by any Display row: the piece's row,
//     name, quality, level out of 60, stat, skill texts by quality and the next level's cost in
//     coins and blueprints. From it the player wears or takes off the piece (the page closes),
//     upgrades it one level or as many levels as can be paid at once (the page stays and refreshes),
//     or moves to the degrade page.
//   InfoStrip, PropertyStrip: the stat number and one skill text of the upgrade page.
//   HomeEquipDegradePage (page 4), opened with [EquipItemPtr]: returns an upgraded piece to level 1
//     and grants back the refund of its upgrade costs ("DeUpgrade"); the piece itself stays.
//
// Nodes are named after the fields ("_wearButton" for WearButton, "_consumCoin", "_propertyStrips0", ...).
#include <optional>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/att_effect_data.h"
#include "framework/reward_data.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home/equip_system.h"
#include "home_ui/button_bindings.h"
#include "home_ui/equip_strip.h"
#include "home_ui/goods_strip.h"

namespace home_ui {

class InfoStrip : public framework::Strip<> {
 public:
  void OnInit(int number);
  engine::ui::Text* Number() const { return _number.Get(); }

 protected:
  void Awake() override { Resolve(); }

 private:
  void Resolve();
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Text> _number;
  bool _resolved = false;
};

class PropertyStrip : public framework::Strip<framework::AttEffectData> {
 public:
  // params: [skill text (std::string), unlocked (bool)].
  void OnInit(const framework::AttEffectData& data, const framework::StripParams& params) override;
  bool IsUnlock() const { return _isUnlock; }
  engine::ui::Text* Info() const { return _info.Get(); }
  engine::GameObject* LockTip() const { return _lockTip.Get(); }

 protected:
  void Awake() override { Resolve(); }

 private:
  void Resolve();
  bool _isUnlock = false;
  engine::Ref<engine::GameObject> _lockTip;
  engine::Ref<engine::ui::Image> _propertyIcon;
  engine::Ref<engine::ui::Text> _info, _number;
  bool _resolved = false;
};

class HomeEquipUpgradePage : public framework::UIBase<home::EquipSystem> {
 public:
  // The upgrade page opened last (null once it has closed); the home tutorial presses through it.
  static HomeEquipUpgradePage* Instance();
  engine::Ref<engine::ui::Button> WearButton;

  void OnShow(const framework::UIParams& params) override;
  void OnDied() override;
  void WearEquip();
  void DropEquip();
  void UpgradeEquip();
  void AllUpgradeEquip();
  void OpenDegradePage();
  void DetectCanUpgrade();
  void SetEquipIntroText();
  void SetConsumeText();

  const EquipItemPtr& SelectItem() const { return _selectItem; }
  bool IsCanUpgrade() const { return _isCanUpgrade; }
  bool IsMaxLevel() const { return _isMaxLevel; }
  const std::vector<framework::RewardData>& Consume() const { return _consume; }
  engine::ui::Button* DropButton() const { return _dropButton.Get(); }
  engine::ui::Button* DegradeButton() const { return _degradeButton.Get(); }
  engine::ui::Button* UpgradeButton() const { return _upgredeButton.Get(); }
  engine::ui::Button* AllUpgradeButton() const { return _allUpgradeButton.Get(); }
  engine::ui::Text* ConsumeCoinText() const { return _consumCoin.Get(); }
  engine::ui::Text* ConsumePaperText() const { return _consumPaper.Get(); }
  engine::ui::Text* LevelText() const { return _level.Get(); }
  engine::ui::Text* NameText() const { return _name.Get(); }
  engine::ui::Text* QualityText() const { return _quality.Get(); }
  InfoStrip* Health() const { return _health.Get(); }
  InfoStrip* Attack() const { return _attack.Get(); }
  const std::vector<engine::Ref<PropertyStrip>>& PropertyStrips() const { return _propertyStrips; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  // Pays one level; false (nothing done) when it cannot be paid.
  bool PayOneLevel(const char* reason);

  bool _isCanUpgrade = false;
  bool _isMaxLevel = false;
  EquipItemPtr _selectItem;
  std::vector<framework::RewardData> _consume;
  std::string _upgradeAudio = "LevelUp";
  engine::Ref<engine::ui::Button> _maskButton;
  engine::Ref<engine::ui::Image> _blueprintIcon;
  engine::Ref<engine::ui::Button> _dropButton, _degradeButton;
  engine::Ref<engine::ui::Text> _consumCoin, _consumPaper;
  engine::Ref<engine::ui::Button> _upgredeButton, _allUpgradeButton;
  engine::Ref<EquipStrip> _equipStrip;
  engine::Ref<InfoStrip> _health, _attack;
  engine::Ref<engine::ui::Text> _level, _name, _quality;
  std::vector<engine::Ref<PropertyStrip>> _propertyStrips;
  ButtonBindings _bindings;
  bool _resolved = false;
};

class HomeEquipDegradePage : public framework::UIBase<> {
 public:
  void OnShow(const framework::UIParams& params) override;
  // Level 1, the refunds granted and shown; once per opening.
  void SureDegrade();

  const std::vector<framework::RewardData>& ReturnMaterials() const { return _returnMaterials; }
  engine::ui::Button* SureButton() const { return _sureButton.Get(); }
  engine::GameObject* MaterialsBack() const { return _materialsBack.Get(); }
  engine::GameObject* DegradeView() const { return _degradePage.Get(); }
  const std::vector<engine::Ref<GoodsStrip>>& PreviewRows() const { return _showReturnMaterial; }
  const std::vector<engine::Ref<GoodsStrip>>& ResultRows() const { return _goodsStrips; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();

  EquipItemPtr _equipItem;
  std::vector<framework::RewardData> _returnMaterials;
  engine::Ref<engine::ui::Button> _maskButton;
  engine::Ref<EquipStrip> _equipStrip;
  engine::Ref<engine::ui::Button> _sureButton;
  engine::Ref<engine::GameObject> _materialsBack, _degradePage;
  std::vector<engine::Ref<GoodsStrip>> _showReturnMaterial, _goodsStrips;
  ButtonBindings _bindings;
  bool _degraded = false;
  bool _resolved = false;
};

}  // namespace home_ui
