#pragma once
// GameWorkerLevelHelper: while the play-tester works, a battle plays itself. The helper watches the
// battle element's state: when a run starts playing it turns on the behaviour tree, makes the hero
// nearly unkillable and very strong, arms it, and appends the run's per-wave steps to the tester's
// script; when a run is won it goes home (once the home is open; the tester then presses Battle)
// or starts the next run. A lost run's revive offer and defeat screen are answered by the tree (the
// offer declined, the defeat left for the home); when the run is left the tester drops the run's
// steps still awaited (the shops of the waves not played) and awaits the next run's.
//
// It lives on the persistent debug set-up with the tester; the tree object is inactive until a run
// starts playing with the tester working, and is hidden again 6 s after a win (after a loss it
// stays on, with no battle to act on, until the next run starts).
#include <string>
#include <vector>

#include "battle/in_game_state.h"
#include "engine/object.h"

namespace battle {
class InGame;
}

namespace tools {

class GameWorkerBehaviorTree;
struct GameWorkerUnit;

class GameWorkerLevelHelper : public engine::Component {
 public:
  // The tree object's component, set when the tools are put together.
  engine::Ref<GameWorkerBehaviorTree> _tree;

  battle::InGame* InGame() const;

  // Resolves the battle element when none is held, then follows its state changes (once per
  // battle element). A run that already started playing before this (the tester pressed faster
  // than the registration came) is set up at once.
  void CheckAndRegister();
  void OnStateChange(battle::InGameState previous, battle::InGameState current);

  // Tree object on, its context the battle element.
  void OpenAIControl();
  // The hero's huge HP and damage bonus, a full heal and five copies of the tester's weapon.
  void SetPlayerWeaponAndHp();
  // Appends the run's per-wave steps and a copy of the whole script to the tester's steps.
  void HandleAdd(int chapter);
  // A lost run left for the home: the tester moves on to the steps of the next run (the copy
  // HandleAdd appended).
  void HandleLost();
  // 6 s after a win: home, where the tester presses Battle (once the home is open), else the next
  // normal run; 4 s later it follows the new battle element.
  void SkipLevel();

  // The steps HandleAdd appends for a run of `waveCount` waves in `chapter` (the per-wave steps,
  // then a copy of the script).
  static std::vector<GameWorkerUnit> StepsForRun(int chapter, int waveCount);

  static constexpr int BonusValue = 999999;
  static constexpr int WeaponCopies = 5;
  static constexpr float SkipLevelDelay = 6;
  static constexpr float RegisterDelay = 4;

 protected:
  void OnEnable() override { CheckAndRegister(); }
  // While the tester works and no battle element is held, a battle that appears (a run entered
  // by any road) is followed from its first frame.
  void Update() override {
    if (!InGame()) CheckAndRegister();
  }

 private:
  engine::Ref<battle::InGame> _inGame;
  engine::InstanceId _subscribed = 0;  // the battle element whose state changes are followed
  engine::InstanceId _setUp = 0;       // the battle element whose run start was set up
  int _nextRunUnit = -1;               // the first of the next run's steps in the tester's list
};

}  // namespace tools
