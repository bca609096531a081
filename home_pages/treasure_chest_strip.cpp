/*
 * Sells openings of one chest kind for a key, diamonds or a watched ad. OnInit chooses the
 * counters of the kind and draws the cost; while the row is enabled, Follow listens to those
 * counters and redraws key count and countdown. Lottery and ADLottery only decide how to pay and
 * pass the payment as a callback to LotteryHandle, which draws first, pays second and then opens
 * the page, granting directly if that fails. Until OnInit has finished, clicks do nothing.
 */
#include "home_pages/treasure_chest_strip.h"

#include <cstdio>
#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/data_formater.h"
#include "framework/ldebug.h"
#include "framework/localization_manager.h"
#include "framework/ui_manager.h"
#include "home/achievement_system.h"
#include "home/red_point_node.h"
#include "home/reward_claim_handle.h"
#include "home/shop_system.h"
#include "home/task_system.h"
#include "home_ui/resource_provider.h"

namespace home_pages {

using framework::App;
using home::TreasureType;

namespace {

}  // namespace

void TreasureChestStrip::Awake() { Resolve(); }

// Called from Awake, OnEnable and OnInit, whichever comes first; the flag makes the later calls
// free.
void TreasureChestStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _lotteryButton = NodeComponent<engine::ui::Button>(self, "_lotteryButton");
  _adButton = NodeComponent<engine::ui::Button>(self, "_adButton");
  _icon = NodeComponent<engine::ui::Image>(self, "_icon");
  _number = NodeComponent<engine::ui::Text>(self, "_number");
  _price = NodeComponent<engine::ui::Text>(self, "_price");
  _countDown = NodeComponent<engine::ui::Text>(self, "_countDown");
  _redPointNode = Badge(self, "_redPointNode");
  _keyRedPointNode = Badge(self, "_keyRedPointNode");
}

void TreasureChestStrip::OnInit(const home::TreasureChestData& data, const framework::StripParams& params) {
  Strip::OnInit(data, params);
  Resolve();
  const int kind = static_cast<int>(data.Type);
  // Checked before a counter is made or given to the shop, so a bad kind leaves the shop's timers
  // alone.
  if (kind < 1 || kind > 5) throw std::out_of_range("type: chest kind " + std::to_string(kind) + " is not 1 to 5");
  home::ShopSystem& shop = App::Instance().GetSystem<home::ShopSystem>();
  switch (data.Type) {
    case TreasureType::Normal:
    case TreasureType::Silver:
    case TreasureType::Fragment: {
      // The kind is part of the counter's name, which gives each of the three kinds its own
      // cooldown.
      auto timer = std::make_shared<Counter>("TreasureChestStrip_" + home::ToString(data.Type) + "_times", 0);
      // The shop gets the same counter object the row keeps, so a value the shop counts down is
      // the one the row shows.
      shop.SetTimerByType(data.Type, timer);
      if (data.Type == TreasureType::Silver)
        _lotteryTimes = std::make_shared<Counter>("TreasureChestStrip_Lottery_times", 0);
      InitTreasure(shop.KeyByType(data.Type), timer);
      break;
    }
    case TreasureType::Golden:
    case TreasureType::FragmentTen:
      // These kinds have neither key nor cooldown here. Both are cleared in case the row showed
      // another kind before; Lottery then goes straight to the diamond price.
      _keyNumbers = nullptr;
      _times.reset();
      if (_price) _price->setText("x" + std::to_string(data.ConsumablesCurrency.y));
      break;
  }
  gameObject()->SetActive(true);
  if (home::RedPointNode* red = _redPointNode.Get()) red->SetActiveRedNode(!IsAdBuy());
  _initialized = true;
  // A row already on screen follows its counters from now on (else the cost shown would lag
  // behind the key count, and a tap could spend diamonds while a key is still shown).
  if (isActiveAndEnabled()) Follow();
}

// Shows either the countdown or the ad button, never both. IsAdBuy is true during the cooldown:
// with 120 left the countdown shows and the button is hidden, with 0 it is the other way round.
void TreasureChestStrip::InitTreasure(Counter* keyNumbers, std::shared_ptr<Counter> times) {
  _keyNumbers = keyNumbers;
  _times = std::move(times);
  ResetKeySate(0, _keyNumbers ? _keyNumbers->Value() : 0);
  if (_countDown) _countDown->gameObject()->SetActive(IsAdBuy());
  if (_adButton) _adButton->gameObject()->SetActive(!IsAdBuy());
  if (IsAdBuy()) SetCountDown(0, _times->Value());
}

// The old value is unused and only fits the counter's event. With 3 keys the row shows the key
// icon and "3/1"; with 0 it shows the diamond and the price.
void TreasureChestStrip::ResetKeySate(int, int value) {
  if (home::RedPointNode* red = _keyRedPointNode.Get()) red->SetActiveRedNode(value > 0);
  home_ui::ResourceProvider* res = home_ui::ResourceProvider::Instance();
  if (value <= 0) {
    if (_icon && res) _icon->setSprite(res->diamond);
    if (_number) _number->setText(std::to_string(Data.ConsumablesCurrency.y));
  } else {
    if (_icon && res) _icon->setSprite(res->GetKeyIconByType(static_cast<int>(Data.Type)));
    if (_number) _number->setText(std::to_string(value) + "/1");
  }
}

void TreasureChestStrip::SetCountDown(int, int value) {
  if (!_countDown) return;
  _countDown->setText(framework::LocalizationManager::Instance().GetTextByTag("next_free") + " " +
                      framework::DataFormater::DurationText(value));
}

void TreasureChestStrip::OnEnable() {
  Resolve();
  _bindings.Clear();
  _bindings.Bind(_lotteryButton.Get(), [this] { Lottery(); });
  _bindings.Bind(_adButton.Get(), [this] { ADLottery(); });
  // A row enabled before OnInit has no counters yet; OnInit follows them itself once it has set
  // them.
  if (_initialized) Follow();
}

void TreasureChestStrip::OnDisable() {
  _bindings.Clear();
  Unfollow();
}

// Remembers the counters it subscribed to apart from _keyNumbers and _times. OnInit may replace
// those while the row is on screen, and the tokens belong to the old counters. Unfollowing first
// also prevents double listeners.
void TreasureChestStrip::Follow() {
  Unfollow();
  if (_keyNumbers) {
    _followedKey = _keyNumbers;
    _keyToken = _keyNumbers->OnValueChange.Add([this](int o, int n) { ResetKeySate(o, n); });
  }
  if (_times) {
    _followedTimes = _times;
    _timeToken = _times->OnValueChange.Add([this](int o, int n) { SetCountDown(o, n); });
  }
}

void TreasureChestStrip::Unfollow() {
  if (_followedKey) _followedKey->OnValueChange.Remove(_keyToken);
  if (_followedTimes) _followedTimes->OnValueChange.Remove(_timeToken);
  _followedKey = nullptr;
  // _followedTimes shares ownership, so a replaced timer lives until its listener has been
  // removed.
  _followedTimes.reset();
  _keyToken = _timeToken = 0;
}

bool TreasureChestStrip::OpeningPageOpen() const {
  framework::UIManager* pages = framework::UIManager::Instance();
  // Without a page manager no page counts as open.
  return pages && pages->GetOpened(framework::UIName::HomeOpenBagPage);
}

void TreasureChestStrip::Lottery() {
  if (!_initialized) return;
  // Keys go before diamonds, one for each opening. The callback runs inside LotteryHandle, so a
  // refused opening keeps the key.
  if (_keyNumbers && _keyNumbers->Value() > 0) {
    LotteryHandle([this] { _keyNumbers->Value(_keyNumbers->Value() - 1); });
    return;
  }
  framework::AppCurrencyModel& currency = App::Instance().CurrencyModel();
  const int price = Data.ConsumablesCurrency.y;
  // Having exactly the price is enough. A negative price would pass the comparison with the
  // balance, so it is ruled out separately.
  if (price >= 0 && currency.Diamond() >= price) {
    LotteryHandle([&currency, price] {
      framework::LDebug::Log("Open box");
      currency.ConsumeDiamond(price, "ShopPage", "OpenBox");
    });
    return;
  }
  Toast("lack_of_diamonds");
}

void TreasureChestStrip::ADLottery() {
  // Tested before the ad as well, otherwise the player could watch it and then have LotteryHandle
  // refuse the opening.
  if (!_initialized || OpeningPageOpen()) return;
  // The row may be gone by the time the ad ends, so the callback holds a Ref and tests it.
  WithRewardedAd("ShopTreasure", [ref = engine::Ref<TreasureChestStrip>(this)] {
    TreasureChestStrip* self = ref.Get();
    if (!self) return;
    // The payment for a free opening is its cooldown: it starts only once a draw has succeeded, so
    // a failed draw leaves the ad button available.
    self->LotteryHandle([self] {
      if (self->_times) self->_times->Value(self->Data.CountDownTime);
      if (self->_countDown) {
        self->_countDown->gameObject()->SetActive(true);
        // Written directly too, because a row disabled in the meantime follows no counter.
        self->SetCountDown(0, self->Data.CountDownTime);
      }
      if (self->_adButton) self->_adButton->gameObject()->SetActive(false);
      if (home::RedPointNode* red = self->_redPointNode.Get()) red->SetActiveRedNode(false);
    });
  }, /*checkReady=*/true);
}

bool TreasureChestStrip::LotteryHandle(const std::function<void()>& pay) {
  // One opening at a time: an open opening page would refuse the next one, losing its draw.
  if (OpeningPageOpen()) return false;
  // Holds until the counter is set to 1 below. Other kinds fail the type test, even if the row
  // still keeps a counter from an earlier Silver binding.
  const bool firstSilver = Data.Type == TreasureType::Silver && _lotteryTimes && _lotteryTimes->Value() == 0;
  std::vector<framework::RewardData> result;
  if (firstSilver) {
    result = {framework::RewardData(FirstSilverGoods, 1)};
  } else {
    result = home::TreasureChestDataConfig::Instance().GetLotteryGoodsBy(Data.Type);
  }
  if (result.empty()) {
    framework::LDebug::LogError("TreasureChestStrip", "Chest " + home::ToString(Data.Type) + " drew nothing; nothing paid");
    return false;
  }
  // Marked only after the draw is known to hold goods, together with the payment.
  if (firstSilver) _lotteryTimes->Value(1);
  if (pay) pay();
  const bool fragment = Data.Type == TreasureType::Fragment || Data.Type == TreasureType::FragmentTen;
  framework::UIManager* pages = framework::UIManager::Instance();
  if (pages) pages->Show(framework::UIName::HomeOpenBagPage, {result, fragment});
  // Asks whether the page is really open instead of relying on the call to Show, since the goods
  // are already paid for and must be granted one way or the other.
  if (!OpeningPageOpen()) {
    // No page to grant it (no page manager, or its template failed): the goods are granted here.
    framework::LDebug::LogError("TreasureChestStrip", "The chest opening page did not open; goods granted directly");
    home::RewardClaimHandle::ClaimRewardOrReport(result, home::RewardGetType::System, "Treasure");
  }
  App& app = App::Instance();
  // Reached only by a paid, granted or shown opening, so refused taps do not count for tasks or
  // achievements.
  app.GetSystem<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::OpenTreasureTasks);
  app.GetSystem<home::AchievementSystem>().ExecuteAchievement(home::AchievementName::NumberOfOpenTreasure, 1, true);
  return true;
}

}  // namespace home_pages
