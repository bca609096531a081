#pragma once
// The add-up offer and the first top-up gift:
//   HomeAddUpPayPage (page 24)  five reward steps, step i reached with the (i + 1)-th claimed
//                               offer; the got button claims every claimable step at once (source
//                               "AddUp", System); the fifth step ends the event;
//   AddUpRewardStrip            one step: locked, claimable (framed) or claimed;
//   HomeFirstPayPage            the first top-up reward (no page name opens it).
//
// Template nodes: "_gotButton", "_maskButton", "_addUpProgress", "_content" (the hero model) and
// rows "AddUpRewardStrip0".."AddUpRewardStrip4" with "_gotTip", "_stateTip", "_frame" and goods cells
// "_goods0".."_goods3"; the first-pay page "_maskButton", "_topOnButton", "_tip", "_rewards0".."_rewards3".
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/routine.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home/activity_system.h"
#include "home/new_hand_data.h"
#include "home_pages/page_kit.h"


namespace home_pages {

// Fills goods cells "<prefix>0".. below root with the rewards, one row per cell (made at first
// use); cells past the list are hidden.
void FillGoodsCells(engine::GameObject* root, const std::string& prefix, const std::vector<framework::RewardData>& rewards,
                    int cells = 4);

class AddUpRewardStrip : public framework::Strip<home::AddUpData> {
 public:
  // args [int step state].
  void OnInit(const home::AddUpData& data, const framework::StripParams& args) override;
  home::RewardState State() const { return RewardState; }
  engine::ui::Text* StateTip() const { return _stateTip.Get(); }
  engine::GameObject* Frame() const { return _frame.Get(); }
  engine::GameObject* GotTip() const { return _gotTip.Get(); }

  home::RewardState RewardState = home::RewardState::Lock;

 private:
  void Resolve();
  bool _resolved = false;
  engine::Ref<engine::GameObject> _gotTip, _frame;
  engine::Ref<engine::ui::Text> _stateTip;
};

class HomeAddUpPayPage : public framework::UIBase<home::ActivitySystem> {
 public:
  static constexpr int kSteps = 5;

  void OnShow(const framework::UIParams& params) override;
  void GotReward();

  const std::vector<AddUpRewardStrip*>& Strips() const { return _addUpRewardStrips; }
  engine::ui::Text* Progress() const { return _addUpProgress.Get(); }
  bool Ready() const { return _ready; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void InitStrips();
  engine::Routine Open();
  bool _resolved = false;
  bool _ready = false;
  engine::Ref<engine::ui::Button> _gotButton, _maskButton;
  engine::Ref<engine::ui::Text> _addUpProgress;
  engine::Ref<engine::GameObject> _content;
  std::vector<AddUpRewardStrip*> _addUpRewardStrips;
  ButtonBindings _buttons;
};

class HomeFirstPayPage : public framework::UIBase<> {
 public:
  void OnShow(const framework::UIParams& params) override;
  void TopOn();

  engine::ui::Button* TopOnButton() const { return _topOnButton.Get(); }
  engine::ui::Text* Tip() const { return _tip.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  engine::Ref<engine::ui::Button> _maskButton, _topOnButton;
  engine::Ref<engine::ui::Text> _tip;
  ButtonBindings _buttons;
};

}  // namespace home_pages
