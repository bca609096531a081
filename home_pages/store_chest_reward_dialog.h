#pragma once
// StoreChestRewardDialog: a dialog that plays a chest opening and lists rewards with a claim button
// (shown once the opening animation has ended). It grants nothing itself: its claim closes it and
// runs the caller's completion. Only its own Test opens it.
//
// Template (assets/Dialogs/StoreChestRewardDialog.json): nodes "_btnClaim" (button),
// "_completedHelper" (AnimationCompletedHelper), "_group" (CanvasGroup), "_listChestTypes" (its
// children: one chest look each), "_chestEffect" (ParticleEmitter, optional), "_strips" (the
// ChestRewardStrip rows below it). ChestRewardStrip nodes: "_icon" (image), "_plusNum" (text),
// "_tileBg".
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/animation_completed_helper.h"
#include "framework/dialog.h"
#include "framework/reward_data.h"
#include "home_pages/page_kit.h"


namespace home_pages {

class ChestRewardStrip : public engine::Component {
 public:
  void SetData(const framework::RewardData& data);
  void Refresh();
  const framework::RewardData& Data() const { return _data; }
  engine::ui::Text* PlusNum() { return _plusNum.Get(); }

 protected:
  void Awake() override;

 private:
  void Resolve();
  bool _resolved = false;
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Text> _plusNum;
  engine::Ref<engine::GameObject> _tileBg;
  framework::RewardData _data;
};

class StoreChestRewardDialog : public framework::Dialog {
 public:
  // Seconds of the opening when no animator reports its end.
  static constexpr float kOpeningSeconds = 1.0f;

  void Show(const std::vector<framework::RewardData>& rewards, int chestType, std::function<void()> onCompleted);
  void ClickClaim();
  void OnPlayCompleted();
  void Test();

  engine::ui::Button* ClaimButton();
  const std::vector<ChestRewardStrip*>& Strips();
  engine::ui::CanvasGroup* Group();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  engine::Routine EndWithoutAnimation();
  bool _resolved = false;
  std::vector<ChestRewardStrip*> _strips;
  engine::Ref<engine::ui::Button> _btnClaim;
  engine::Ref<framework::AnimationCompletedHelper> _completedHelper;
  engine::Ref<engine::ui::CanvasGroup> _group;
  std::vector<engine::Ref<engine::GameObject>> _listChestTypes;
  engine::Ref<engine::GameObject> _chestEffect;
  std::vector<framework::RewardData> _rewards;
  std::function<void()> _onCompleted;
  ButtonBindings _bindings;
  uint64_t _completedToken = 0;
};

}  // namespace home_pages
