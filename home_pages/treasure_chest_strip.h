#pragma once
// TreasureChestStrip: the shop row of one chest kind. A chest opens with a key of its kind or else
// for its diamond price; Normal, Silver and Fragment chests also open for free after a rewarded ad
// ("ShopTreasure"), which starts the row's cooldown timer ("TreasureChestStrip_<kind>_times",
// counted down by the ShopSystem). Every opening draws the chest, counts the opening for the daily
// task and the achievements, and shows the chest opening page (HomeOpenBagPage), which grants.
//
// The very first Silver opening gives goods 341 ("TreasureChestStrip_Lottery_times" marks it made).
// An opening is paid only after its draw succeeded, and never while an opening page is still open,
// so a tap can neither pay for nothing nor lose a draw.
//
// Template nodes, found by name below the row: "_lotteryButton", "_adButton" (buttons), "_icon"
// (image), "_number", "_price", "_countDown" (texts), "_redPointNode", "_keyRedPointNode"
// (RedPointNode).
#include <memory>

#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home_ui/goods_strip.h"
#include "home/red_point_node.h"
#include "framework/persistence_data.h"
#include "framework/strip.h"
#include "home/treasure_chest_data.h"
#include "home_pages/page_kit.h"


namespace home_pages {

class TreasureChestStrip : public framework::Strip<home::TreasureChestData> {
 public:
  using Counter = framework::PersistenceData<int>;
  static constexpr int FirstSilverGoods = 341;

  // args[0]: the row index (ignored). A Type outside 1..5 throws std::out_of_range ("type").
  void OnInit(const home::TreasureChestData& data, const framework::StripParams& params) override;
  void InitTreasure(Counter* keyNumbers, std::shared_ptr<Counter> times);
  void ResetKeySate(int old, int value);
  void SetCountDown(int old, int value);
  void Lottery();
  void ADLottery();
  // Draws and shows the result; pay runs after a successful draw (nothing is paid otherwise).
  // False when nothing was opened.
  bool LotteryHandle(const std::function<void()>& pay = {});

  // True while the free-opening timer runs.
  bool IsAdBuy() const { return _times && _times->Value() > 0; }
  Counter* KeyNumbers() const { return _keyNumbers; }
  Counter* Times() const { return _times.get(); }
  Counter* LotteryTimes() const { return _lotteryTimes.get(); }
  home::TreasureType Type() const { return Data.Type; }
  int DiamondPrice() const { return Data.ConsumablesCurrency.y; }

  engine::ui::Button* LotteryButton() { return _lotteryButton.Get(); }
  engine::ui::Button* AdButton() { return _adButton.Get(); }
  engine::ui::Text* Number() { return _number.Get(); }
  engine::ui::Text* CountDownText() { return _countDown.Get(); }
  engine::ui::Image* Icon() { return _icon.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void Follow();
  void Unfollow();
  bool OpeningPageOpen() const;

  bool _resolved = false;
  bool _initialized = false;
  Counter* _keyNumbers = nullptr;
  std::shared_ptr<Counter> _times;
  std::shared_ptr<Counter> _lotteryTimes;
  engine::Ref<engine::ui::Button> _lotteryButton, _adButton;
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Text> _number, _price, _countDown;
  engine::Ref<home::RedPointNode> _redPointNode, _keyRedPointNode;
  ButtonBindings _bindings;
  framework::Event<int, int>::Token _keyToken = 0, _timeToken = 0;
  Counter* _followedKey = nullptr;
  std::shared_ptr<Counter> _followedTimes;
};

}  // namespace home_pages
