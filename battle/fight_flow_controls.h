#pragma once
// The fight flow's controllers that carry the wave clock, the waves and the monsters' deaths:
//   FightFlowTimeControl             frame time into whole wave seconds, at most one a frame
//   FightFlowWaveControl             the first wave and the change to the next wave
//   FightFlowEventControl            each placed monster's death to the bookkeeping and the tasks
//   FightFlowADBoxControl            an opened ad box in the take phase: its reward chosen and granted
//   FightFlowPlayerIntensifyControl  registered, without behaviour
#include <functional>

#include "battle/fight_flow.h"
#include "framework/element_components.h"

namespace battle {

class InGameShopItem;

class FightFlowTimeControl : public framework::ElementBehavior<FightFlow> {
 public:
  // Nothing while disabled or while the in-battle tutorial plays (the frame's time is then not kept
  // for later); otherwise the scaled frame time accumulates and one second at most is ticked.
  void Step();
  float Tick() const { return _tick; }

 private:
  float _tick = 0;  // never reset
};

class FightFlowWaveControl : public framework::ElementBehavior<FightFlow> {
 public:
  void StartFirstWave();
  void ChangeNextWave();
};

class FightFlowEventControl : public framework::ElementBehavior<FightFlow> {
 public:
  // Called by the spawner for every monster it places.
  void NewMonsterAddToMap(Monster* monster);

 private:
  void MonsterDead(Monster* monster);
  void HandleMainlineTask(const Monster* monster);
};

class FightFlowADBoxControl : public framework::ElementBehavior<FightFlow> {
 public:
  // Chooses the reward and shows the ad-box screen with it; when the screen reports, grants a
  // claimed reward and calls onCompleted. A box with nothing left to offer opens empty.
  void HandleOpenADBox(std::function<void()> onCompleted);
  // The reward: a weapon while more than two slots are free; a prop while every slot holds a weapon
  // of quality 3 or more; otherwise either, evenly. A weapon is the lowest-quality equipped one when
  // no slot is free, else the quality-2 version of the weapon held most often. When the chosen kind
  // has nothing to give the other kind is tried; null when neither has.
  InGameShopItem* ChooseReward();
  // The screen's report: a claimed reward is granted; the take phase then goes on.
  void ShowADBoxRewardCompleted(bool claimSuccess, InGameShopItem* item);

 private:
  InGameShopItem* ChooseWeapon();
  void Grant(InGameShopItem& item);

  std::function<void()> _onCompleted;
};

class FightFlowPlayerIntensifyControl : public framework::ElementBehavior<FightFlow> {
 protected:
  void OnInit() override { OnEnable(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  framework::Event<Monster*>::Token _token = 0;
};

}  // namespace battle
