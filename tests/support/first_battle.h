#pragma once
// The first whole battle, headless: the real battle scene (fight flow, hero, weapons, monsters,
// pickups) of a normal run of chapter 1, played by a scripted player.
//
//   FirstBattlePlayer   the battle screens of a simple bot: it takes the first offer of every screen
//                       (the first weapon, every affordable shop offer in slot order, the box's prop,
//                       the first level-up option, the companion; no ads, no revive) and steers the
//                       hero round the map, away from the monsters closest to it and, while none
//                       presses close, to the nearest crystal
//   FirstBattleFixture  the engine, the application object on recording bridges, and the run:
//                       PlayChapter steps a run from the weapon pick until it is won or lost
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_screens.h"
#include "battle/in_game_state.h"
#include "engine/math.h"
#include "engine/object.h"
#include "support/battle_sides.h"
#include "support/engine_fixture.h"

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

class FirstBattlePlayer : public engine::Component, public battle::BattleScreens {
 public:
  battle::InGame* Game = nullptr;
  combat::MainPlayer* Hero = nullptr;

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
};

// The battle's bridge of these runs: a new player's first hero at level 1 with no equipment, and
// the run results it grants counted.
class FirstBattleBridge : public TestBattleBridge {
 public:
  int WinRewards = 0;
  int FailedRewards = 0;
  HeroSetup SelectedHero() override;
  battle::GameFinishRewardData GetWinReward(int chapterNum, bool inTime) override;
  battle::GameFinishRewardData GetFailedReward(int chapterNum, int wave, int totalWave) override;
};

class FirstBattleFixture : public EngineFixture {
 public:
  // The end of a run and the figures its hash is made of.
  struct Outcome {
    battle::InGameState state = battle::InGameState::Null;
    int waveIndex = 0;      // the wave the run ended in (0-based)
    int waveCount = 0;
    int kills = 0;
    int heroHp = 0;
    int heroLevel = 0;
    int crystals = 0;       // the run's crystals at its end
    int pickups = 0;        // crystals, supplies and boxes collected
    engine::Vec2 heroPosition;
    float gameSeconds = 0;
    uint64_t Hash() const;
    std::string Describe() const;
  };

 protected:
  void SetUp() override;
  void TearDown() override;
  // A new game as from a fresh install: a new engine context on an empty data folder, a new
  // application object on new bridges, the same seed.
  void NewGame();
  // The seed of the application object made for the next game (42 unless set before NewGame).
  uint32_t Seed = 42;

  // Enters chapter 1 in normal mode and plays until the run is won or lost, maxGameSeconds of game
  // time have passed, or the engine is asked to quit; frames of dt seconds. Calls onFrame (when
  // given) after every frame.
  Outcome PlayChapter(float maxGameSeconds = 1800, float dt = 1.0f / 60.0f,
                      const std::function<void(FirstBattleFixture&)>& onFrame = {});

 public:
  battle::InGame* game() const { return _parts.Game; }
  FirstBattlePlayer* player() const { return _player; }
  FirstBattleBridge& bridge() { return *_battleBridge; }
  int pickups() const { return _pickups; }

 private:
  void InstallGame();

  std::unique_ptr<TempDir> _installDir;
  std::shared_ptr<FirstBattleBridge> _battleBridge;
  std::shared_ptr<TestGameBridge> _gameBridge;
  battle::BattleSceneParts _parts;
  FirstBattlePlayer* _player = nullptr;
  int _pickups = 0;
};

}  // namespace test_support
