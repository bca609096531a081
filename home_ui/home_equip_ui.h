#pragma once
// HomeEquipUI (page 37): the equipment page, opened with [Home*] by the main HUD and the equipment
// building. Three tabs:
//   Equip  the bag of owned, not worn pieces (one EquipStrip each) beside the worn display (six
//          slots, the hero's health and attack bonus); a press on a row or a slot opens the
//          upgrade page;
//   Goods  the backpack of stackable goods;
//   Merge  the bag rows become the merge panel's candidates; the worn display is hidden.
// Blueprint counters (one row per slot) and the battle hero's model stand beside them. While open,
// the bag follows the owned pieces, the slots the worn ones, the totals every level change and hero
// switch, and the upgrade dots every coin change. A row added to the bag re-sorts it by quality.
//
// The template's nodes are named after the fields ("_content", "_equipNode", "_mergeNode", ...);
// component field "equipStrip": the template path of a bag row.
//
// Also here: HomeEquipDisplayUI (the worn display), BackpackStrip and BlueprintStrip.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/event.h"
#include "framework/good_type.h"
#include "framework/goods_config.h"
#include "framework/persistence_data.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home/backpack_system.h"
#include "home/equip_system.h"
#include "home_ui/equip_merge_page.h"
#include "home_ui/equip_strip.h"
#include "home_ui/mutex_button.h"

namespace home_ui {

class Home;

// The worn display: six slot rows and the totals.
class HomeEquipDisplayUI : public engine::Component {
 public:
  void Init(Home* home);
  // Health and attack of the worn pieces plus the battle hero, as plain integers.
  void SetProperty();
  void OnChangeDropOrWear(home::EquipItem* item, bool isWear);
  void OnChangeCharacter(framework::CharacterName name);

  // The slot row of an equipment type (1..6), or null.
  EquipStrip* SlotRow(framework::EquipType type) const;
  engine::ui::Text* HealthText() const { return _health.Get(); }
  engine::ui::Text* AttackText() const { return _attack.Get(); }

 protected:
  void Awake() override { Resolve(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();

  Home* _context = nullptr;
  engine::Ref<engine::ui::Text> _health, _attack;
  home::WearEquipController* _wearEquipController = nullptr;
  engine::Ref<EquipStrip> _cap, _necklace, _glove, _coat, _belt, _shoe;
  std::vector<engine::Ref<engine::GameObject>> _upgradeTip;  // by EquipType - 1
  std::vector<std::function<void()>> _unsubscribe;
  bool _resolved = false;
};

// One stackable goods entry of the backpack: "X{count}", hidden at 0; a press shows its tip.
class BackpackStrip : public framework::Strip<home::BackpackData> {
 public:
  void OnInit(const home::BackpackData& data, const framework::StripParams& params) override;
  void SetNumber(int old, int value);
  void ShowInfo();
  // Stops following the count.
  void Destroy();

  engine::ui::Text* NumberText() const { return _number.Get(); }

 protected:
  void Awake() override { Resolve(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();

  const framework::GoodsData* _data = nullptr;
  engine::Ref<engine::ui::Text> _number;
  engine::Ref<engine::ui::Image> _icon, _frame;
  engine::Ref<engine::ui::Button> _button;
  framework::Event<int, int>::Token _token = 0;
  int _listener = 0;
  bool _resolved = false;
};

// One slot's blueprint counter: "x{count}", hidden at 0; a press shows the blueprint's tip.
// Template fields "equipType" (1..6) and "goodsId".
class BlueprintStrip : public framework::Strip<> {
 public:
  void OnInit();
  void SetNumberText(int old, int value);
  void ShowInfo();
  void Destroy();

  framework::EquipType EquipType() const { return _equipType; }
  engine::ui::Text* CountText() const { return _countNumber.Get(); }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override { Resolve(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();

  framework::PersistenceData<int>* _number = nullptr;
  engine::Ref<engine::ui::RectTransform> _content;
  framework::EquipType _equipType = framework::EquipType::Cap;
  engine::Ref<engine::ui::Text> _countNumber;
  int _goodsId = 101;
  engine::Ref<engine::ui::Button> _button;
  framework::Event<int, int>::Token _token = 0;
  int _listener = 0;
  bool _resolved = false;
};

class HomeEquipUI : public framework::UIBase<home::EquipSystem> {
 public:
  enum class EquipState { Equip = 0, Goods = 1, Merge = 2 };
  enum class EquipSortType { Level = 0, Quality = 1 };

  // The bag rows, by item key, in display order after a sort.
  std::vector<std::pair<std::string, engine::Ref<EquipStrip>>> Equips;

  void OnShow(const framework::UIParams& params) override;
  void SwitchEquip();
  void SwitchBag();
  void SwitchMerge();
  void SwitchPage(EquipState state);
  void LevelSort();
  void QualitySort();
  // A stable sort of the bag, largest first; the rows' sibling order follows.
  void SortEquip(EquipSortType type);
  void HandleEquipChange(home::EquipItem* item, bool isAdd);
  void RefreshUpgradeState(int old, int value);
  // The bag row of an item key, or null.
  EquipStrip* RowOf(const std::string& key) const;

  EquipState CurrentTab() const { return _equipType; }
  HomeEquipDisplayUI* Display() const { return _homeEquipDisplay.Get(); }
  EquipMergePage* MergePage() const { return _mergeNode.Get(); }
  engine::ui::Text* SortText() const { return _sortText.Get(); }
  engine::GameObject* CharacterModel() const { return _characterModel.Get(); }
  const std::vector<engine::Ref<BlueprintStrip>>& Blueprints() const { return _blueprint; }
  MutexButton* EquipTab() const { return _equipMutexButton.Get(); }
  MutexButton* GoodsTab() const { return _goodsMutexButton.Get(); }
  MutexButton* MergeTab() const { return _mergeMutexButton.Get(); }
  engine::GameObject* GoodsNode() const { return _goodNode.Get(); }
  engine::GameObject* EquipNode() const { return _equipNode.Get(); }
  engine::GameObject* EquipDisplayNode() const { return _equipDisplayNode.Get(); }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void CreateEquipStrip(const EquipItemPtr& item);
  void RemoveEquip(const std::string& key);
  void RebuildLayouts();
  void LoadCharacter();
  void ShowSortChoice();
  void ShowSortEntries(EquipSortType current);

  EquipState _equipType = EquipState::Equip;
  engine::Ref<engine::GameObject> _characterNode;
  engine::Ref<engine::GameObject> _characterModel;
  engine::Ref<engine::ui::Button> _maskButton;
  engine::Ref<HomeEquipDisplayUI> _homeEquipDisplay;
  std::string _equipStrip = "ui/equip/EquipStrip";
  engine::Ref<engine::ui::RectTransform> _content;
  engine::Ref<engine::GameObject> _selectNode;
  engine::Ref<EquipMergePage> _mergeNode;
  engine::Ref<engine::GameObject> _equipDisplayNode;
  engine::Ref<engine::ui::Text> _sortText;
  engine::Ref<engine::ui::Button> _levelButton, _qualityButton, _sortButton;
  engine::Ref<engine::ui::RectTransform> _stripContent, _equipContent;
  engine::Ref<engine::GameObject> _goodNode, _equipNode;
  engine::Ref<engine::GameObject> _gearEmptyNote;  // the empty bag's note
  engine::Ref<MutexButton> _equipMutexButton, _goodsMutexButton, _mergeMutexButton;
  std::vector<engine::Ref<BlueprintStrip>> _blueprint;
  std::vector<std::function<void()>> _unsubscribe;
  std::vector<std::pair<engine::ui::Button*, int>> _listeners;
  bool _resolved = false;
};

}  // namespace home_ui
