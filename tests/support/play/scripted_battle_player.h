#pragma once
// The scripted player of the battle: the battle screens of a simple bot, shared by the tests and
// the benchmarks. It takes the first offer of every screen (the first weapon, every affordable shop
// offer in slot order, the box's prop, the first level-up option, the companion; no ads, no
// revive) and steers the hero round the map, away from the monsters closest to it and, while none
// presses close, to the nearest crystal.
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_screens.h"
#include "engine/math.h"
#include "engine/object.h"

namespace battle {
class InGame;
class InGameShopItem;
}
namespace combat {
class MainPlayer;
}

namespace test_support {

// Where a player who keeps away from the monsters and picks up crystals steers the hero now
// (length at most 1): away from the monsters closest to it and, while none presses close, to the
// nearest of the crystals; round the map otherwise.
engine::Vec2 SteerHero(const combat::MainPlayer& hero, const battle::InGame& game,
                       const std::vector<engine::Vec2>& crystals);
// The crystals lying on the map now.
std::vector<engine::Vec2> CrystalsOnMap();

// How the bot steers. By default it heads for crystals and decides anew every frame; a player who
// does not go out of its way for crystals (it picks up only those it walks over) and decides only
// every few frames, as a person's slower hand does, is the casual player of the balance runs.
struct PlayStyle {
  bool SeeksCrystals = true;
  int SteerEveryFrames = 1;  // frames a chosen direction is held before the next decision
};

class ScriptedBattlePlayer : public engine::Component, public battle::BattleScreens {
 public:
  battle::InGame* Game = nullptr;
  combat::MainPlayer* Hero = nullptr;
  PlayStyle Style;

  // What the player was shown and did, in order ("WeaponSelected", "Shop", "Box", "Upgrade", ...).
  std::vector<std::string> Shown;
  int Purchases = 0;
  int Upgrades = 0;
  int BoxProps = 0;

  // ---- battle::BattleScreens ----
  void ShowWeaponSelected() override;
  void ShowShop(Callback onCompleted) override;
  void ShowChooseBox() override { Shown.push_back("Box"); }
  void PlayBoxFly(Callback onCompleted) override;
  void ShowSelectedBox(Callback closed) override;
  void ShowOpenADBox(battle::InGameShopItem* item,
                     std::function<void(bool claimed, battle::InGameShopItem* item)> onCompleted) override;
  void ShowIntensify(std::function<void(const framework::AttEffectData&)> onCompleted) override;
  void ShowCallCharacterHelp(const battle::AuxiliaryCombatData* data, std::function<void(bool)> onCompleted) override;
  void ShowWin() override { Shown.push_back("Win"); }
  void ShowFailed() override { Shown.push_back("Failed"); }
  void ShowRevive(Callback onCancelRevive) override;
  void CollectAllStones(bool coins, Callback onCompleted) override;

  // The direction the bot steers now (length at most 1).
  engine::Vec2 Steer() const;

 protected:
  void Update() override;

 private:
  void BuyAndLeave(const Callback& onCompleted);
  // Answers wait for the player's next frame, as a tap would: never inside the call that showed
  // the screen.
  void Later(std::function<void()> answer) { _answers.push_back(std::move(answer)); }

  std::vector<std::function<void()>> _answers;
  std::vector<engine::Vec2> _crystals;  // where the crystals lay at the last look
  int _frame = 0;
  engine::Vec2 _steer;  // the direction held
  int _steerHeld = 0;   // frames it has been held
};

}  // namespace test_support
