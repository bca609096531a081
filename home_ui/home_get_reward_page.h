#pragma once
// HomeGetRewardPage (page 9): the one page through which the home hands out goods. Opening it
// grants the rewards it is given (openers never grant them themselves), lists them as goods rows
// that pop in one after the other with the reward sound, and, when the granted experience raised
// the player's level, queues the level-up page, which then follows this page. An optional action
// runs after the page has closed.
//
//   UIManager::Instance()->Show(UIName::HomeGetRewardPage,
//                               HomeGetRewardPage::Params(rewards, "MainLineTask", RewardGetType::System));
//   HomeGetRewardPage::Open(rewards, "Patrol", RewardGetType::AD, [] { ... });   // never drops them
//
// Parameters: [0] std::vector<RewardData>, [1] the source text (std::string or const char*),
// [2] RewardGetType (or its int), [3] optional std::function<void()> run after closing (or nullptr).
// A page already open refuses a second Show, which then grants nothing: Open queues the second one
// instead, so it opens (and grants) when the first closes.
//
// Template: nodes "_maskButton", "_content"; component fields "goodsStrip" (template path of a row:
// a container whose first child carries the GoodsStrip), "audioClip".
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/routine.h"
#include "framework/reward_data.h"
#include "framework/ui_base.h"
#include "home/reward_get_type.h"

namespace engine::ui {
class Button;
}

namespace home_ui {

class GoodsStrip;

class HomeGetRewardPage : public framework::UIBase<> {
 public:
  static constexpr float kPopScale = 1.2f;
  static constexpr float kPopDuration = 0.5f;
  static constexpr float kPopGap = 0.1f;

  static framework::UIParams Params(std::vector<framework::RewardData> rewards, std::string source,
                                    home::RewardGetType type, std::function<void()> onClosed = nullptr);
  // Shows the page, or queues it while one is open (the queue opens it when that one closes).
  static void Open(std::vector<framework::RewardData> rewards, std::string source, home::RewardGetType type,
                   std::function<void()> onClosed = nullptr);

  void OnShow(const framework::UIParams& params) override;
  // The base close, then the close action.
  void Close() override;

  const std::vector<framework::RewardData>& Rewards() const { return _rewards; }
  // The rows made for this showing, in reward order (each row's first child carries its GoodsStrip).
  const std::vector<engine::GameObject*>& GoodsObjects() const { return _goodsObj; }
  GoodsStrip* StripAt(size_t index) const;
  bool PopInDone() const { return _popDone; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  engine::Routine PopIn();
  void QueueLevelUp();

  bool _resolved = false;
  std::string _goodsStripPath = "ui/widgets/RewardGoodsStrip";
  std::string _audioClip = "GetReward";
  engine::Ref<engine::ui::Button> _maskButton;
  engine::Ref<engine::GameObject> _content;
  std::function<void()> _action;
  std::vector<framework::RewardData> _rewards;
  std::vector<engine::GameObject*> _goodsObj;
  bool _popPending = false;
  bool _popDone = false;
  bool _levelUpChecked = false;
  int _maskListener = 0;
};

}  // namespace home_ui
