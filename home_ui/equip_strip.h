#pragma once
// EquipStrip: the equipment row, in five roles:
//   Display      a bag row or a worn slot of the equipment page; a press opens the upgrade page;
//   Show         a preview (merge result, merge success, purchase confirmation): a press does nothing;
//   WaitSelect   a merge candidate: a press offers it to the merge panel;
//   MergeMat     a merge material (bag row or slot): a press takes it back out;
//   MergeSelect  the merge's main item: a press cancels the merge.
// A locked row ignores presses. In a merge, MatStrip links a bag row and the slot row showing it.
//
// The template's nodes are named after the fields ("_level", "_icon", "_lockNode", ...), found below
// the row; the button is on the row's own object. Only a row whose "_redTip" node is named
// "UpgradeTip" follows its item's upgrade dot. Template field "equipStripType": the starting role
// (a number or a member name, default Display).
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event.h"
#include "framework/strip.h"
#include "home/equip_item.h"
#include "home/red_dot_manager.h"
#include "home/red_point_node.h"

namespace home_ui {

class EquipMergePage;

enum class EquipStripType { Display = 0, Show = 1, WaitSelect = 2, MergeMat = 3, MergeSelect = 4 };

using EquipItemPtr = std::shared_ptr<home::EquipItem>;

class EquipStrip : public framework::Strip<EquipItemPtr> {
 public:
  engine::Ref<EquipStrip> MatStrip;
  home_ui::EquipStripType EquipStripType = home_ui::EquipStripType::Display;

  // Shows the item: level, quality sub-level, upgrade dot, icon, frame, tips; no item: nothing
  // changes (the row keeps its looks and visibility).
  void OnInit(const EquipItemPtr& item, const framework::StripParams& params) override;
  void OnInit(const EquipItemPtr& item) { OnInit(item, {}); }
  // A preview of an equipment row: icon, frame, tips, quality sub-level; no item, level or dots.
  void OnInitAsShow(const home::EquipData& data);
  void OnInitAsCommodity(const home::EquipData& data) { OnInitAsShow(data); }
  // A merge role: the item (when given), the panel, the worn marker and the merge dot's path.
  void OnInitAsMergeMat(home_ui::EquipStripType role, EquipMergePage* page, const EquipItemPtr& item);
  // Back to a Display row: worn marker hidden, its merge dot cleared (rows given a dot path only).
  void SwitchEquip();
  // The press, by role; nothing while locked.
  void ClickStrip();
  // A candidate again (selected marker hidden).
  void SetNormal();
  // The main item's bag row: selected marker; a press cancels the merge.
  void SetSelectTarget();
  // A material's bag row: selected marker, role MergeMat.
  void SetSelectMat();
  void SetLock();
  // A candidate again: unlinked, unlocked, unmarked and shown.
  void Reset();
  void RedDotCallback(int value);
  void SetLevel(int old, int value);

  bool IsLock() const { return _isLock; }
  engine::ui::Button* Button();
  engine::ui::Text* LevelText() const { return _level.Get(); }
  engine::GameObject* WearTip() const { return _wearTip.Get(); }
  engine::GameObject* LockNode() const { return _lockNode.Get(); }
  engine::GameObject* SelectNode() const { return _selectNode.Get(); }
  engine::GameObject* RedTip() const { return _redTip.Get(); }
  engine::GameObject* LevelTip() const { return _levelTip ? _levelTip->gameObject() : nullptr; }
  home::RedPointNode* RedPoint() const { return _redPointNode.Get(); }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override { Resolve(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void ShowLooks(const home::EquipData& data);
  void ListenItem();
  void StopListeningItem();
  bool FollowsUpgradeDot() const;

  engine::Ref<engine::ui::Button> _button;
  bool _isLock = false;
  EquipMergePage* _equipMergePage = nullptr;
  engine::Ref<engine::GameObject> _wearTip;
  engine::Ref<engine::ui::Text> _level, _qualityLevel;
  engine::Ref<engine::ui::Image> _icon, _frame, _levelTip, _typeTip, _typeIcon;
  engine::Ref<engine::GameObject> _lockNode, _selectNode, _redTip;
  engine::Ref<home::RedPointNode> _redPointNode;

  // What a press does: ClickStrip, or the merge panel's cancel for the main item's bag row.
  std::function<void()> _press;
  int _clickListener = 0;
  // The item the listeners below belong to.
  EquipItemPtr _listened;
  std::string _upgradePath, _mergePath;
  home::RedDotManager::Token _upgradeToken = 0, _mergeToken = 0;
  framework::Event<int, int>::Token _levelToken = 0;
  bool _resolved = false;
};

}  // namespace home_ui
