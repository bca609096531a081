#pragma once
// The two seven-day sign-in pages and their day rows:
//   HomeNewHandPage (page 13)   the new-player week, with the time left until it ends;
//   HomeDailySignPage (page 21) the daily cycle, from the eighth day on;
//   SignStrip                   one day: locked, counting down to the midnight that opens it,
//                               claimable, or claimed.
// A day is claimable once the progress (ActivitySystem) has reached it and stays so until claimed;
// its reward list goes through the reward page (source "NewHand", System on both pages).
//
// Template nodes, found by name: pages "_time" (new-player only), "_maskButton", and seven rows
// "SignStrip0".."SignStrip6" carrying SignStrip; a row "_title", "_gotButton", "_unlockTime",
// "_lockTip", "_gotTip" and goods cells "_goods0".."_goods3" (containers of a GoodsStrip each).
#include <chrono>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home/new_hand_data.h"
#include "home_pages/page_kit.h"

namespace home_ui {
class GoodsStrip;
}

namespace home_pages {

enum class SignType { NewHand = 0, DailySign = 1 };

class SignStrip : public framework::Strip<home::NewHandData> {
 public:
  using TimeSpan = std::chrono::milliseconds;

  // args [SignType].
  void OnInit(const home::NewHandData& data, const framework::StripParams& args) override;
  void OnInitDaily(const home::DailySignData& data, const framework::StripParams& args);
  void SetState();
  void SetDailySignState();
  // "unlock :HH:MM:s" with the time left until midnight.
  void SetCrossDayTime(TimeSpan span);
  void GotReward();

  int DayNumber() const { return _dayNumber; }
  SignType Type() const { return _signType; }
  engine::ui::Button* GotButton();
  engine::GameObject* GotTip();
  engine::GameObject* LockTip();
  engine::ui::Text* UnlockTime();
  engine::ui::Text* Title();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void Fill(const std::string& name, const std::vector<framework::RewardData>& rewards);
  void ApplyState(int progress, bool claimed);

  std::vector<framework::RewardData> _reward;
  SignType _signType = SignType::NewHand;
  int _dayNumber = 0;
  bool _resolved = false;
  engine::Ref<engine::ui::Text> _title, _unlockTime;
  engine::Ref<engine::ui::Button> _gotButton;
  engine::Ref<engine::GameObject> _lockTip, _gotTip;
  std::vector<engine::Ref<engine::GameObject>> _goods;
  ButtonBindings _buttons;
  uint64_t _clockToken = 0;
};

// The seven rows of a sign-in page, in order.
std::vector<SignStrip*> FindSignStrips(engine::GameObject* page);

class HomeNewHandPage : public framework::UIBase<> {
 public:
  using TimeSpan = std::chrono::seconds;

  // The page last shown.
  static inline engine::Ref<HomeNewHandPage> Instance;
  engine::Ref<engine::ui::Button> FirstRewardButton;

  void OnShow(const framework::UIParams& params) override;
  void OnInit();
  // "time_remaining: DD:HH:MM".
  void SetTimeRemaining(TimeSpan span);

  const std::vector<SignStrip*>& Strips() const { return _newHandStrips; }
  engine::ui::Text* TimeText() const { return _time.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  engine::Ref<engine::ui::Text> _time;
  engine::Ref<engine::ui::Button> _maskButton;
  std::vector<SignStrip*> _newHandStrips;
  ButtonBindings _buttons;
  uint64_t _timeToken = 0;
};

class HomeDailySignPage : public framework::UIBase<> {
 public:
  void OnShow(const framework::UIParams& params) override;
  void OnInit();
  const std::vector<SignStrip*>& Strips() const { return _newHandStrips; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  engine::Ref<engine::ui::Button> _maskButton;
  std::vector<SignStrip*> _newHandStrips;
  ButtonBindings _buttons;
};

// "{0}: {1:00}:{2:00}:{3:00}" with the tag's text, the whole days, hours and minutes.
std::string NewHandTimeText(std::chrono::seconds span);
// "{0} :{1:00}:{2:00}:{3}" with the tag's text, the hours, minutes and seconds (not padded).
std::string UnlockTimeText(std::chrono::milliseconds span);

}  // namespace home_pages
