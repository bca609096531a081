#pragma once
// HomeBubblePopPage (page 32): the daily gifts of the home map (bubble 3, drift bottle 4, garland
// 5). The first opening of a day draws one candidate of each non-empty group of the gift's row
// (GameEndChestDataConfig rows 3-5) and keeps the draw in ActivitySystem, so the gift stays the same
// all day; the get button hands it out for a rewarded ad ("BubbleGift"), or at once while the
// advanced month card runs (source "HomeBubble", AD either way), and marks the gift taken.
// Opened without a gift id (the HUD's opener) the page shows the first gift not yet taken today;
// with none left, or an unknown id, it shows nothing to take.
//
// Template nodes: "_content" (goods container), "_getButton", "_maskButton".
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/reward_data.h"
#include "framework/ui_base.h"
#include "home/activity_system.h"
#include "home_pages/page_kit.h"

namespace battle {
struct GameEndChestData;
}

namespace home_pages {

class HomeBubblePopPage : public framework::UIBase<home::ActivitySystem> {
 public:
  // args [int gift id 3, 4 or 5], or none.
  void OnShow(const framework::UIParams& params) override;
  void OnBind() override;
  void OnUnbind() override;
  void ADGetReward();

  int GiftID() const { return _giftId; }
  const std::vector<framework::RewardData>& RewardData() const { return _rewardData; }
  engine::ui::Button* GetButton() const { return _getButton.Get(); }

  // The first gift of the day not yet taken (0 when all are).
  static int FirstGiftOfToday();

 private:
  void Resolve();
  void Grant();
  bool _resolved = false;
  const battle::GameEndChestData* _data = nullptr;
  int _giftId = 0;
  std::vector<framework::RewardData> _rewardData;
  engine::Ref<engine::GameObject> _content;
  engine::Ref<engine::ui::Button> _getButton, _maskButton;
  ButtonBindings _buttons;
};

}  // namespace home_pages
