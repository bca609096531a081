#pragma once
// The Merge tab of the equipment page.
//   EquipMergePage   the merge panel: the first candidate pressed is the main item; the panel
//                    previews the result (the same piece one quality step up), hides or locks the
//                    bag rows that cannot join it, and fills the remaining material slots (2 or 3
//                    slots in all) as rows are pressed. With every slot filled the merge button
//                    shows; its animation ends in SureMerge: the result is created at the main
//                    item's level, the slotted pieces are destroyed, the upgrade costs paid on the
//                    materials come back through a queued reward page ("MergeReturn"), and the
//                    success page is queued.
//   EquipMergeInfo   the two comparison lines (stat and maximum level, before -> after).
//   HomeEquipMergeSucceedPage  (page 6) the result row and its name.
//
// Nodes are named after the fields ("_mergeButton", "_matOrigin", "_thirdlyStrip", ...); the slot
// rows are "_mergeMatFrame0" to "_mergeMatFrame2", the result preview "_targetMergeStripFrame".
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/render/particle_emitter.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/reward_data.h"
#include "framework/ui_base.h"
#include "home/equip_data.h"
#include "home_ui/equip_strip.h"

namespace home_ui {

class HomeEquipUI;

class EquipMergeInfo : public engine::Component {
 public:
  std::string MaxLevel;  // the stat line
  std::string AddUp;     // the maximum-level line

  void SetInfo(const home::EquipItem& item, const home::EquipData& result);
  void SetMergeInfo(const home::EquipUpgradeData& from, const home::EquipUpgradeData& to);

 protected:
  void Awake() override { Resolve(); }

 private:
  void Resolve();
  engine::Ref<engine::ui::Text> _title, _infoItem;
  bool _resolved = false;
};

class EquipMergePage : public engine::Component {
 public:
  // The flying copy of a chosen row.
  static constexpr const char* kFlyTemplate = "ui/equip/EquipStrip";
  engine::ParticleEmitter* FirstMergeEffect() const { return _firstMergeEffect.Get(); }
  engine::ParticleEmitter* MergeTargetEffect() const { return _mergeTargeEffect.Get(); }
  // Each entry into the Merge tab: every bag row becomes a candidate.
  void Init(HomeEquipUI* page);
  void SelectMergeMat(EquipStrip* row);
  void TakeOutMat(EquipStrip* row);
  void CancelMerge();
  // The merge button: the animation, then SureMerge.
  void SureMergeAnim();
  void SureMerge();
  // Resets the panel (also when the tab is left).
  void Close();

  int MaxMatNumber() const { return _maxMatNumber; }
  int MatNumber() const { return _matNumber; }
  bool IsAnimOver() const { return _isAnimOver; }
  const home::EquipData* ResultData() const { return _equipData; }
  EquipStrip* Slot(int index) const;
  EquipStrip* TargetPreview() const { return _targetMergeStripFrame.Get(); }
  engine::ui::Button* MergeButton() const { return _mergeButton.Get(); }
  bool MergeButtonShown() const;
  engine::GameObject* ThirdSlot() const { return _thirdlyStrip.Get(); }
  EquipMergeInfo* Info() const { return _mergeInfo.Get(); }

 protected:
  void Awake() override { Resolve(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void SelectTargetSucceed(EquipStrip* row, EquipStrip* slot);
  void HideMergeButton();
  void PlaySound(const char* clip);
  static void Restart(engine::ParticleEmitter* effect);
  void PlaceSlotsBack();
  std::vector<EquipStrip*> BagRows() const;

  const home::EquipData* _equipData = nullptr;
  int _maxMatNumber = 3;
  int _matNumber = 0;
  bool _isTargetMat = false;
  HomeEquipUI* _equip = nullptr;
  std::vector<framework::RewardData> _mergeReturn;
  engine::Ref<EquipMergeInfo> _mergeInfo;
  engine::Ref<engine::ui::Text> _info;
  engine::Ref<engine::ui::Button> _mergeButton;
  float _originalX = 0;
  bool _isAnimOver = true;
  // From the merge button's press until SureMerge has run: presses change nothing.
  bool _isMerging = false;
  engine::Ref<engine::ui::Image> _addIcon;
  engine::Ref<engine::GameObject> _matOrigin;
  engine::Ref<engine::ParticleEmitter> _firstMergeEffect, _mergeTargeEffect;  // the merge's two bursts
  engine::Ref<engine::GameObject> _thirdlyStrip;
  EquipItemPtr _mergeTarget;
  engine::Ref<EquipStrip> _targetMergeStripFrame;
  std::vector<engine::Ref<EquipStrip>> _mergeMatFrame;
  std::vector<engine::Vec2> _slotPositions;  // the slots' own places, restored for the next merge
  int _mergeListener = 0;
  // Counts resets: a fly that lands after a reset of the panel changes nothing.
  int _flyGeneration = 0;
};

class HomeEquipMergeSucceedPage : public framework::UIBase<> {
 public:
  // [result EquipData (pointer), stat line, maximum-level line]
  void OnShow(const framework::UIParams& params) override;

  const home::EquipData* TargetData() const { return _targetData; }
  engine::ui::Text* EquipName() const { return _equipName.Get(); }
  engine::ui::Text* MaxLevelText() const { return _maxLevel.Get(); }

 protected:
  void Awake() override;

 private:
  void Resolve();
  const home::EquipData* _targetData = nullptr;
  engine::Ref<EquipStrip> _mergeTarget;
  engine::Ref<engine::ui::Text> _equipName, _maxLevel, _addup;
  bool _resolved = false;
};

}  // namespace home_ui
