#pragma once
// HomeCurrencyAnimPage (page 19): coin and diamond gains in the home scene fly a burst of ten icons
// from the page's content point to the header counter; the page closes itself 4 s later. It lives
// in the Tip layer, whose pages are never recorded as open, so every gain gets its own copy even
// while earlier flights still run. Closing releases the copy and leaves it out of its layer; it
// never opens a queued page.
//
// Parameter 0: the gains (std::vector<RewardData>): goods of kind Coin, Diamond, Leaf or Exp; any
// other kind is reported and skipped.
// Template: nodes "_content", "_coinTraget", "_diamondTraget", "_leafTraget", "_expTraget";
// component fields "coinNode", "diamondNode", "leafNode", "expNode" (template paths of the icons).
// Targets that are not set follow the hall header's counters when it is open.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "framework/reward_data.h"
#include "framework/ui_base.h"

namespace home_ui {

class HomeCurrencyAnimPage : public framework::UIBase<> {
 public:
  static constexpr int kIcons = 10;
  static constexpr float kLifetime = 4.0f;

  void OnShow(const framework::UIParams& params) override;
  void Close() override;

  const std::vector<framework::RewardData>& RewardDatas() const { return _rewardDatas; }
  int FlyingIcons() const;
  // Opens a copy with these gains (the app's currency adders call it in the home scene).
  static void ShowGains(const std::vector<framework::RewardData>& rewards);

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  struct Fly {
    std::string icon;
    engine::Vec2 target;  // world (screen) point
  };
  void Resolve();
  engine::Routine Lifetime();
  void StartFly(const Fly& fly);

  bool _resolved = false;
  bool _closed = false;
  std::string _coinNode = "ui/widgets/FlyIconCoin", _diamondNode = "ui/widgets/FlyIconDiamond",
              _leafNode = "ui/widgets/FlyIconLeaf", _expNode = "ui/widgets/FlyIconExp";
  engine::Ref<engine::GameObject> _content, _coinTraget, _diamondTraget, _leafTraget, _expTraget;
  std::vector<framework::RewardData> _rewardDatas;
  std::vector<Fly> _pending;
  std::vector<engine::Ref<engine::GameObject>> _icons;
};

}  // namespace home_ui
