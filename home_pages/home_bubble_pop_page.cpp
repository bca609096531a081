/*
 * Settles on one gift id per show, finds its config row and turns the stored draw indices into
 * _rewardData, which the claim later grants. The get button leads through ADGetReward to Grant,
 * which shows the rewards, sets the taken flag and closes the page.
 */
#include "home_pages/home_bubble_pop_page.h"

#include <any>

#include "battle/drop_box_config.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "framework/app.h"
#include "framework/ldebug.h"
#include "home_ui/home_ui_nodes.h"

namespace home_pages {

int HomeBubblePopPage::FirstGiftOfToday() {
  auto& activity = framework::App::Instance().GetSystem<home::ActivitySystem>();
  // The list order is the priority: with the bubble taken and the other two open, the drift
  // bottle's id comes back.
  for (int id : {home::ActivitySystem::kBubbleID, home::ActivitySystem::kDriftBottleID, home::ActivitySystem::kGarlandID})
    if (!activity.GetSignState(id)) return id;
  return 0;
}

void HomeBubblePopPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _content = home_ui::FindNode(gameObject(), "_content");
  _getButton = home_ui::FindNodeComponent<engine::ui::Button>(gameObject(), "_getButton");
  _maskButton = home_ui::FindNodeComponent<engine::ui::Button>(gameObject(), "_maskButton");
}

void HomeBubblePopPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  _giftId = params.empty() ? FirstGiftOfToday() : std::any_cast<int>(params[0]);
  // The 0 from FirstGiftOfToday falls below kBubbleID, so _data stays null and the button is
  // hidden.
  const bool known = _giftId >= home::ActivitySystem::kBubbleID && _giftId <= home::ActivitySystem::kGarlandID;
  _data = known ? battle::GameEndChestDataConfig::Instance().GetConfigByID(_giftId) : nullptr;
  // Nothing to hand out: a gift taken today, or no gift row.
  const bool open = _data && !System->GetSignState(_giftId);
  SetActive(_getButton ? _getButton->gameObject() : nullptr, open);
  if (!open) {
    if (!known) framework::LDebug::LogError("HomeBubblePopPage", "no home gift " + std::to_string(_giftId));
    return;
  }
  const std::vector<framework::RewardData>* groups[] = {&_data->OneCandidates, &_data->TwoCandidates, &_data->ThreeCandidates};
  if (System->GetBubbleReward(_giftId).empty()) {
    for (const auto* group : groups)
      if (!group->empty()) System->SetBubbleRewardIndex(_giftId, engine::Random::Range(0, static_cast<int>(group->size())));
  }
  const std::vector<int> drawn = System->GetBubbleReward(_giftId);
  _rewardData.clear();
  // Stored draws hold no entry for an empty group, so k advances on non-empty groups alone. With
  // draws {2, 1} and an empty second group, the picks are OneCandidates[2] and ThreeCandidates[1].
  size_t k = 0;
  for (const auto* group : groups) {
    if (group->empty()) continue;
    // A draw that no longer fits the row (the table changed since it was stored) takes the first.
    const int index = k < drawn.size() ? drawn[k] : 0;
    _rewardData.push_back((*group)[index >= 0 && index < static_cast<int>(group->size()) ? index : 0]);
    ++k;
  }
  for (const framework::RewardData& reward : _rewardData) AddGoods(_content.Get(), reward);
}

void HomeBubblePopPage::OnBind() {
  UIBase::OnBind();
  Resolve();
  _buttons.Bind(_maskButton.Get(), [this] { Close(); });
  _buttons.Bind(_getButton.Get(), [this] { ADGetReward(); });
}

void HomeBubblePopPage::OnUnbind() {
  UIBase::OnUnbind();
  _buttons.Clear();
}

void HomeBubblePopPage::ADGetReward() {
  if (_rewardData.empty() || IsClosed()) return;
  // The page may be gone before the ad ends, so the callback holds a Ref and checks it instead of
  // capturing this.
  engine::Ref<HomeBubblePopPage> self(this);
  WithRewardedAd("BubbleGift", [self] {
    if (HomeBubblePopPage* page = self.Get(); page && !page->IsClosed()) page->Grant();
  });
}

void HomeBubblePopPage::Grant() {
  // Taken once a day: the flag is checked again, as the ad may finish after another claim.
  if (System->GetSignState(_giftId)) return;
  ShowRewardPage(_rewardData, "HomeBubble", home::RewardGetType::AD);
  // Setting the flag makes the check at the top of Grant stop a second claim.
  System->SignGetState(_giftId, true);
  Close();
}

}  // namespace home_pages
