#pragma once
// The in-game element's own controllers:
//   InGameStateControl    the hero's death becomes the Failed state (or spends the second wind)
//   InGameBoxOpenHandle   opens one box of the take phase
//   InGameFinishControl   ends a wave or the run on the wave clock's timeout or a boss's death
// and InGameScene, the scene component that puts the three root elements into Standby. The stage
// objects' controllers (shop trader, ad buildings, wooden chests) have headers of their own.
#include <functional>

#include "battle/in_game.h"
#include "battle/in_game_ad_build_control.h"
#include "battle/in_game_shop_npc_control.h"
#include "battle/in_game_wooden_chest_controller.h"
#include "engine/object.h"
#include "framework/element_components.h"
#include "framework/event.h"
#include "framework/wrapper_data.h"

namespace battle {

class Monster;

class InGameStateControl : public framework::ElementBehavior<InGame> {
 public:
  void OnCurrentHpChange(int oldValue, int newValue);
  // The second wind: the flag is spent and the hero recovers 1 HP at the end of the next frame.
  void HandleFatalNotDead();

 protected:
  void OnInit() override { Subscribe(); }
  void OnEnable() override { Subscribe(); }
  void OnDisable() override;

 private:
  void Subscribe();

  framework::WrapperData<int>* _hp = nullptr;
  framework::Event<int, int>::Token _token = 0;
};

class InGameBoxOpenHandle : public framework::ElementBehavior<InGame> {
 public:
  void HandleOpenBox(std::function<void()> onCompleted);
};

class InGameFinishControl : public framework::ElementBehavior<InGame> {
 public:
  // The normal mode's wave timeout: the next wave starts, then the shop and the ad buildings.
  // The last wave has no timeout.
  void NormalModeTimeout();
  bool IsDailyWinStarted() const { return _dailyWinStarted; }

 protected:
  void HandleSub() override { Subscribe(); }
  void OnEnable() override { Subscribe(); }
  void OnDisable() override;

 private:
  void Subscribe();
  void OnWaveTimeChange(int waveTime);
  void OnMonsterDead(Monster* monster);
  // The daily challenge's win: the fight finishes, the remaining pickups fly to the hero, then Win.
  void DailyWin();

  bool _subscribed = false;
  bool _dailyWinStarted = false;
  framework::Event<int>::Token _timeToken = 0;
  framework::Event<Monster*>::Token _deadToken = 0;
};

class InGameScene : public engine::Component {
 protected:
  // After every scene element has been initialised: the in-game element, then the hero, then the
  // fight flow enter Standby.
  void Start() override;
};

}  // namespace battle
