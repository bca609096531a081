#pragma once
// Small services shared by the shop's rows and pages: toasts by tag, rewarded ads (skipped while the
// advanced month card runs), the scene test, and granting goods through the reward page at home or
// directly elsewhere.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "framework/reward_data.h"
#include "home/reward_get_type.h"

namespace engine::ui {
class Button;
}

namespace home_pages::shop {

// The toast with the localised text of the tag.
void ToastTag(std::string_view tag);
// The toast with a literal text.
void Toast(const std::string& text);
// True in the scene "Home".
bool InHomeScene();
// True while the advanced month card has time left (its holder skips rewarded ads).
bool AdvancedCardRunning();
// A rewarded ad for the placement; the action runs only when it completes with true. While the
// advanced month card runs the action runs at once. checkReady: without an ad ready, the toast
// "ad_not_ready" and nothing else.
void PayWithAd(std::string_view placement, bool checkReady, std::function<void()> action);
// Grants the rewards: in the home scene through the reward page (which grants as it opens, and
// waits its turn when another reward page is open), elsewhere at once through the reward handle.
void GrantWithRewardPage(const std::vector<framework::RewardData>& rewards, const std::string& source,
                         home::RewardGetType type);
// The localised goods name of a goods id ("" for an unknown id).
std::string GoodsName(int goodsId);

// Binds a button's click to a handler until Clear (rows and pages bind on enable, clear on disable).
class Bindings {
 public:
  void Bind(engine::ui::Button* button, std::function<void()> handler);
  void Clear();
  ~Bindings() { Clear(); }

 private:
  std::vector<std::pair<engine::Ref<engine::ui::Button>, int>> _bound;
};

}  // namespace home_pages::shop
