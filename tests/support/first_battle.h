#pragma once
// The first whole battle, headless: the real battle scene (fight flow, hero, weapons, monsters,
// pickups) of a normal run of chapter 1, played by a scripted player.
//
//   FirstBattlePlayer   the scripted player (support/play/scripted_battle_player.h)
//   FirstBattleFixture  the engine, the application object on recording bridges, and the run:
//                       PlayChapter steps a run from the weapon pick until it is won or lost
#include <cstdint>
#include <memory>
#include <string>

#include "battle/in_game_state.h"
#include "support/battle_sides.h"
#include "support/engine_fixture.h"
#include "support/play/scripted_battle_player.h"

namespace test_support {

// The bot of these runs (kept under its first name).
using FirstBattlePlayer = ScriptedBattlePlayer;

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
  // The battle while it is in play (set up and in its Playing state), else null.
  battle::InGame* playingGame() const;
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
