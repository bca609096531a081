#pragma once
// Small helpers the home pages share: texts from the string tables, toasts, node lookups by name,
// button wiring that a page undoes when disabled, goods rows, the reward page, and rewarded ads
// (skipped while the Advanced month card runs).
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "framework/composite_format.h"
#include "framework/reward_data.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home/reward_get_type.h"
#include "home_ui/button_bindings.h"
#include "home_ui/home_ui_nodes.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace home {
class RedPointNode;
}
namespace home_ui {
class GoodsStrip;
}

namespace home_pages {

// The localised text of the tag, formatted with the arguments.
std::string Tr(std::string_view tag, const framework::FormatArgs& args = {});
// A composite format with the arguments ("{0}/{1}").
std::string Format(std::string_view format, const framework::FormatArgs& args);
// The toast with the localised text of the tag.
void Toast(std::string_view tag, const framework::FormatArgs& args = {});
// The toast with a literal text.
void ToastText(const std::string& text);
// True in the scene "Home".
bool InHomeScene();
// The localised goods name of a goods id ("" for an unknown id).
std::string GoodsName(int goodsId);

engine::GameObject* Node(engine::GameObject* root, std::string_view name);
using home_ui::NodeComponent;
void SetText(engine::ui::Text* text, const std::string& value);
void SetActive(engine::GameObject* object, bool active);
template <class C>
void SetActive(C* component, bool active) {
  if (component) SetActive(component->gameObject(), active);
}
// The badge of a row: the RedPointNode on the named node, showing the node's child "_redTip" (added
// on first use when the template carries only the nodes); null without the node.
home::RedPointNode* Badge(engine::GameObject* root, std::string_view name);
// A button drawn grey and refusing clicks (locked), or in its own colour and enabled.
void SetGrey(engine::ui::Button* button, bool grey);

using home_ui::ButtonBindings;

// The goods row in a template slot, made on first use (null outside a home scene's assets).
home_ui::GoodsStrip* GoodsRowIn(engine::GameObject* slot);
// A new goods row under parent, at its local origin.
home_ui::GoodsStrip* NewGoodsRow(engine::Transform* parent);
// A goods row for the reward under content, reset to its local origin, filled and shown. Null
// (logged) without a content node or template.
home_ui::GoodsStrip* AddGoods(engine::GameObject* content, const framework::RewardData& reward);
// The reward in the goods row of a cell: its row when it has one (inactive ones too), else a new
// one made by AddGoods.
void ShowGoodsIn(engine::GameObject* cell, const framework::RewardData& reward);
// Destroys every child of the node.
void ClearChildren(engine::GameObject* node);

// Opens the reward page, which grants the list itself as it opens (queued behind one already open,
// so nothing is lost).
void ShowRewardPage(std::vector<framework::RewardData> rewards, std::string_view source,
                    home::RewardGetType type = home::RewardGetType::System);
// Grants the rewards: in the home scene through the reward page, elsewhere at once through the
// reward handle.
void GrantWithRewardPage(const std::vector<framework::RewardData>& rewards, std::string_view source,
                         home::RewardGetType type);

// True while the Advanced month card has time left: home pages then skip their rewarded ads.
bool AdvancedCardRunning();
// Runs grant at once while the Advanced card runs, else after a rewarded ad of the placement that
// completed; a failed ad runs nothing. checkReady: without an ad ready, the toast "ad_not_ready"
// and nothing else.
void WithRewardedAd(std::string_view placement, std::function<void()> grant, bool checkReady = false);

// The page slides in from below: _backGround starts at local y -1800 and rises to 0 in 0.5 s
// (out-back ease).
void SlideInFromBelow(framework::UIBase<>& page);

}  // namespace home_pages
