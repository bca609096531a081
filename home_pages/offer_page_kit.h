#pragma once
// What the offer, sign-in and gift pages share: button wiring that a page undoes when disabled,
// goods rows made under a container, localised texts and toasts, the reward page, and the
// advanced month card's ad-free rule.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/composite_format.h"
#include "framework/reward_data.h"
#include "home/reward_get_type.h"


namespace home_ui {
class GoodsStrip;
}

namespace home_pages {
// The offer pages' own helpers, apart from the other page families' kits.
inline namespace offer_kit {


// Listeners added to buttons, removed together (a page's disable step).
class ButtonBinder {
 public:
  ~ButtonBinder() { UnbindAll(); }
  // Adds the click handler; a null button is skipped.
  void Bind(engine::ui::Button* button, std::function<void()> handler);
  void UnbindAll();

 private:
  std::vector<std::pair<engine::Ref<engine::ui::Button>, int>> _listeners;
};

// The localised text of the tag, formatted with the arguments.
std::string Tag(std::string_view tag, const framework::FormatArgs& args = {});
// A toast with the localised text of the tag.
void ToastTag(std::string_view tag);
// Sets a text when the node exists.
void SetText(engine::ui::Text* text, std::string value);
void SetActive(engine::GameObject* object, bool active);

// A goods row for the reward, made from the shared goods row template under content, placed,
// filled and shown. Null (logged) without a content node or template.
home_ui::GoodsStrip* AddGoods(engine::GameObject* content, const framework::RewardData& reward);
// Destroys every child of the node.
void ClearChildren(engine::GameObject* node);

// Hands the rewards out through the reward page (which grants them as it opens; queued when one
// is open, so nothing is lost).
void ShowRewardPage(std::vector<framework::RewardData> rewards, std::string source, home::RewardGetType type);
// True while the advanced month card runs: rewarded-ad actions of the home pages are free.
bool AdvancedMonthCardRuns();
// The rewarded-ad rule of the home pages: free while the advanced card runs, else a rewarded ad
// for the placement; onGranted runs only on success.
void PayWithRewardedAd(std::string_view placement, std::function<void()> onGranted);

}  // namespace offer_kit
}  // namespace home_pages
