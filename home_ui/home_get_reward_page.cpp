/*
 * Turns a loosely typed parameter list into one grant of goods and a list of animated rows. OnShow
 * checks the parameters, grants, builds the rows and sets _popPending; OnEnable, which follows it,
 * uses up that flag and starts the PopIn routine. PopIn ends by looking for a level-up, and Close
 * makes the same check when the player leaves earlier. The order matters: the level-up check reads
 * player state that the grant may have changed, so it has to come after OnShow.
 */
#include "home_ui/home_get_reward_page.h"

#include <any>
#include <exception>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/console.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/json_fields.h"
#include "framework/app.h"
#include "framework/audio_manager.h"
#include "framework/scene_singletons.h"
#include "framework/ui_manager.h"
#include "home/player_system.h"
#include "home/reward_claim_handle.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_ui_nodes.h"

namespace home_ui {

using framework::RewardData;
using framework::UIName;
using framework::UIParams;

namespace {

// any_cast matches the exact stored type and converts nothing, so each accepted kind of text is
// tried in turn. The pointer form yields null on a mismatch instead of throwing. A null const
// char* becomes an empty string, because building a std::string from null is undefined. When the
// result is false, out is left as it was.
bool ReadSource(const std::any& value, std::string& out) {
  if (const auto* s = std::any_cast<std::string>(&value)) out = *s;
  else if (const auto* c = std::any_cast<const char*>(&value)) out = *c ? *c : "";
  else if (const auto* v = std::any_cast<std::string_view>(&value)) out = std::string(*v);
  else return false;
  return true;
}

// An int stored in a std::any does not match the enum type, hence the second attempt. The number
// is cast without a range check, so the caller must pass a value of the enum.
bool ReadGetType(const std::any& value, home::RewardGetType& out) {
  if (const auto* t = std::any_cast<home::RewardGetType>(&value)) out = *t;
  else if (const auto* i = std::any_cast<int>(&value)) out = static_cast<home::RewardGetType>(*i);
  else return false;
  return true;
}

}  // namespace

UIParams HomeGetRewardPage::Params(std::vector<RewardData> rewards, std::string source, home::RewardGetType type,
                                   std::function<void()> onClosed) {
  // OnShow reads these by position and exact type, so the order and the stored types here must
  // stay in step with it. The action is appended just when it is callable, which makes the list
  // three or four entries long.
  UIParams params{std::move(rewards), std::move(source), type};
  if (onClosed) params.emplace_back(std::move(onClosed));
  return params;
}

void HomeGetRewardPage::Open(std::vector<RewardData> rewards, std::string source, home::RewardGetType type,
                             std::function<void()> onClosed) {
  framework::UIManager* pages = framework::UIManager::Instance();
  if (!pages) {
    // Without the page manager there is no page to show, but the rewards are still the player's.
    engine::Console::Error("HomeGetRewardPage: no page manager; the rewards are granted without the page");
    // An exception from the grant is stopped here so that onClosed below still runs. It runs at
    // once, since there is no page whose closing it could wait for.
    try {
      home::RewardClaimHandle::ClaimRewardOrReport(rewards, type, source);
    } catch (const std::exception& e) {
      engine::Console::Error(std::string("HomeGetRewardPage: ") + e.what());
    }
    if (onClosed) onClosed();
    return;
  }
  UIParams params = Params(std::move(rewards), std::move(source), type, std::move(onClosed));
  if (pages->GetOpened(UIName::HomeGetRewardPage)) pages->EnterWaitPopQueue(UIName::HomeGetRewardPage, std::move(params));
  else pages->Show(UIName::HomeGetRewardPage, std::move(params));
}

void HomeGetRewardPage::Deserialize(const nlohmann::json& data) {
  UIBase::Deserialize(data);
  _goodsStripPath = engine::ui::ReadString(data, "goodsStrip", _goodsStripPath);
  _audioClip = engine::ui::ReadString(data, "audioClip", _audioClip);
}

// Called from Awake, OnShow and OnEnable, so the nodes are found whichever runs first, and the
// flag keeps the lookup to one pass. A missing mask button stays null and is tested where it is
// used; _content falls back to the page itself, so OnShow can use it untested.
void HomeGetRewardPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  if (engine::GameObject* mask = FindNode(self, "_maskButton")) _maskButton = mask->GetComponent<engine::ui::Button>();
  _content = FindNode(self, "_content");
  if (!_content) {
    engine::Console::Warning("HomeGetRewardPage: no node _content; rows go under the page");
    _content = self;
  }
}

void HomeGetRewardPage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeGetRewardPage::OnShow(const UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  std::string source;
  home::RewardGetType type = home::RewardGetType::System;
  const auto* rewards = params.empty() ? nullptr : std::any_cast<std::vector<RewardData>>(&params[0]);
  // The size test comes first and guards the indexing of params[1] and params[2]. Returning here
  // leaves _rewards and _popPending untouched, so on a new page no pop-in starts and Close skips
  // the level-up check.
  if (params.size() < 3 || !rewards || !ReadSource(params[1], source) || !ReadGetType(params[2], type)) {
    engine::Console::Error("HomeGetRewardPage: needs [rewards, source, RewardGetType]; nothing is granted");
    return;
  }
  if (params.size() > 3) {
    // The entry must hold exactly std::function<void()>; a bare lambda put into the std::any would
    // be reported and ignored. An empty std::any or a nullptr counts as no action and passes
    // silently.
    if (const auto* action = std::any_cast<std::function<void()>>(&params[3])) _action = *action;
    else if (params[3].has_value() && !std::any_cast<std::nullptr_t>(&params[3]))
      engine::Console::Error("HomeGetRewardPage: the fourth parameter is not an action; it is ignored");
  }
  _rewards = *rewards;
  // The only place these rewards are granted. A goods id the grant cannot handle is reported; the
  // entries before it stay granted and the page still lists what it was given.
  try {
    home::RewardClaimHandle::ClaimRewardOrReport(_rewards, type, source);
  } catch (const std::exception& e) {
    engine::Console::Error(std::string("HomeGetRewardPage: ") + e.what());
  }
  for (const RewardData& reward : _rewards) {
    engine::GameObject* row = engine::Templates::Instantiate(_goodsStripPath, _content->transform());
    if (!row) {
      engine::Console::Error("HomeGetRewardPage: the row template " + _goodsStripPath + " is missing");
      // All rows share one template path, so the next one would fail too. The grant has already
      // happened by now.
      break;
    }
    engine::Transform* t = row->transform();
    t->localPosition = {0, 0};
    t->localRotation = 0;
    t->localScale = {1, 1};
    // The row is stored before its strip is looked for, so index i in _goodsObj stays reward i
    // even for a row without a GoodsStrip; StripAt returns null for that one.
    _goodsObj.push_back(row);
    if (t->childCount() > 0)
      if (auto* strip = t->GetChild(0)->gameObject()->GetComponent<GoodsStrip>()) strip->OnInit(reward, {});
  }
  _popPending = true;
}

GoodsStrip* HomeGetRewardPage::StripAt(size_t index) const {
  if (index >= _goodsObj.size() || _goodsObj[index]->transform()->childCount() == 0) return nullptr;
  return _goodsObj[index]->transform()->GetChild(0)->gameObject()->GetComponent<GoodsStrip>();
}

void HomeGetRewardPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  if (_maskButton) _maskListener = _maskButton->onClick.AddListener([this] { Close(); });
  // The page is activated as the last step of opening: the timed part of the opening starts here.
  if (_popPending) {
    // Cleared before the routine starts, so disabling and enabling the page again does not replay
    // the pop-in.
    _popPending = false;
    StartRoutine(PopIn());
  }
}

void HomeGetRewardPage::OnDisable() {
  if (_maskButton && _maskListener) _maskButton->onClick.RemoveListener(_maskListener);
  // Zero stands for no listener, so a second disable has nothing to remove.
  _maskListener = 0;
  UIBase::OnDisable();
}

// Each row jumps to kPopScale and shrinks back to 1 over 0.5 s, while the next begins after just
// 0.1 s, so the animations overlap. With three rewards the rows start at about 0, 0.1 and 0.2 s;
// _popDone is set at about 0.3 s, while the last row is still shrinking until about 0.7 s. An
// empty list still plays the sound and reaches QueueLevelUp.
engine::Routine HomeGetRewardPage::PopIn() {
  if (auto* audio = framework::EnsureSingleton<framework::AudioManager>())
    audio->PlaySoundEffect(engine::Audio::Get().Clip(_audioClip), 2.5f, 1);
  for (engine::GameObject* row : _goodsObj) {
    engine::Transform* t = row->transform();
    t->localScale = {kPopScale, kPopScale};
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(true);
    engine::tween::Scale(t, 1.0f, kPopDuration);
    co_await engine::WaitForSeconds(kPopGap);
  }
  _popDone = true;
  QueueLevelUp();
}

void HomeGetRewardPage::QueueLevelUp() {
  if (_levelUpChecked) return;
  // Set before the test below, so a negative answer is final as well. PopIn and Close can both get
  // here, and without the flag the level-up page could be queued twice.
  _levelUpChecked = true;
  if (!framework::App::Instance().GetSystem<home::PlayerSystem>().IsUpgrade) return;
  if (framework::UIManager* pages = framework::UIManager::Instance())
    pages->EnterWaitPopQueue(UIName::HomePlayerUpgradePage);
}

void HomeGetRewardPage::Close() {
  // Makes a repeated close, such as a second press on the mask, do nothing.
  if (IsClosed()) return;
  // Closed during the pop-in: the level-up is still queued, so it follows this page as it would.
  if (!_rewards.empty()) QueueLevelUp();
  // The action is moved into a local so that running it needs no member of the page after the base
  // close. The member is then set to null because a moved-from std::function is left in an
  // unspecified state. Running the action last lets it open another page with this one already
  // closed.
  std::function<void()> action = std::move(_action);
  _action = nullptr;
  UIBase::Close();
  if (action) action();
}

}  // namespace home_ui
