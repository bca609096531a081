#pragma once
// The run strategy: everything that differs between the three game modes, in one object made by
// GameModeDelegateFactory when the application object starts a run and kept in the application's
// level model until the next run. The in-game element, its states and the fight flow call it where
// the modes part ways.
//
//                      Normal                      DailyChallenge                TrialPlay
//   chapter            ChapterDataConfig[select]   DailyChallengeChapterConfig   TrailPlayChapterConfig
//   map                "GameMap{id - 1}"           "DailyChallenge/Map{Type}"    "GameMap0"
//   hero               the selected hero           the selected hero             the trial set-up
//   start crystals     the chapter's StartCrystal  500                           0
//   wooden chests      yes                         no                            yes
//   after the weapon   Playing                     the first shop, then Playing  (entry sequence)
//   win reward         map reward + run coins      by challenge kind             nothing
//   loss reward        map share from wave 4       nothing                       nothing
#include <memory>
#include <string>

#include "battle/chapter_data.h"
#include "battle/game_finish_reward_data.h"
#include "framework/game_mode.h"
#include "framework/reward_data.h"

namespace battle {

class InGame;

class GameModeDelegate {
 public:
  virtual ~GameModeDelegate() = default;

  virtual framework::GameMode Mode() const = 0;
  // The run's chapter row; null only when the table has no usable row (logged).
  virtual const ChapterData* GetChapterData() = 0;
  virtual GameFinishRewardData GetFinishWinReward(bool isFinishInLimitTime, InGame& context) = 0;
  virtual GameFinishRewardData GetFinishFailedReward(int chapterNum, int wave, int totalWave, InGame& context) = 0;
  // Whether the monster generator places wooden chests on its timer.
  virtual bool NeedSpawnTree() = 0;
  virtual void AfterSelectedWeaponDo(InGame& context) = 0;
  virtual int GetDefaultCrystalNum() = 0;
  // Sets up the hero when the in-game element initialises.
  virtual void EnterGameHandle(InGame& context) = 0;
  virtual void GameStandbyHandle(InGame& context) = 0;
  virtual void GameWinHandle(InGame& context) = 0;
  virtual void GameQuiteHandle(InGame& context) = 0;
  // The map unit to load (the map loader prefixes the map folder).
  virtual std::string GetMapLoadName() = 0;
};

class NormalGameModeDelegate : public GameModeDelegate {
 public:
  framework::GameMode Mode() const override { return framework::GameMode::Normal; }
  const ChapterData* GetChapterData() override;
  GameFinishRewardData GetFinishWinReward(bool isFinishInLimitTime, InGame& context) override;
  GameFinishRewardData GetFinishFailedReward(int chapterNum, int wave, int totalWave, InGame& context) override;
  bool NeedSpawnTree() override { return true; }
  void AfterSelectedWeaponDo(InGame& context) override;
  int GetDefaultCrystalNum() override;
  void EnterGameHandle(InGame& context) override { LoadCharacter(context); }
  void GameStandbyHandle(InGame& context) override;
  void GameWinHandle(InGame& context) override;
  void GameQuiteHandle(InGame& context) override;
  std::string GetMapLoadName() override;

  // The hero set-up of the normal and daily modes: the selected hero with the home's flat bonus.
  static void LoadCharacter(InGame& context);
  // ChapterSystem.PassLevel, keeping the selected chapter on the chapter table: after the last
  // chapter is passed the selection stays at the last chapter row.
  static void PassLevel();
};

class DailyChallengeModeDelegate : public GameModeDelegate {
 public:
  framework::GameMode Mode() const override { return framework::GameMode::DailyChallenge; }
  const ChapterData* GetChapterData() override;
  GameFinishRewardData GetFinishWinReward(bool isFinishInLimitTime, InGame& context) override;
  GameFinishRewardData GetFinishFailedReward(int, int, int, InGame&) override { return {}; }
  bool NeedSpawnTree() override { return false; }
  void AfterSelectedWeaponDo(InGame& context) override;
  int GetDefaultCrystalNum() override { return 500; }
  void EnterGameHandle(InGame& context) override { NormalGameModeDelegate::LoadCharacter(context); }
  void GameStandbyHandle(InGame& context) override;
  void GameWinHandle(InGame& context) override;
  void GameQuiteHandle(InGame&) override {}
  std::string GetMapLoadName() override;

  // The challenge's pass reward as collected in this run.
  static framework::RewardData GetDailyChallengeReward(InGame& context);
};

class TrialPlayModeDelegate : public GameModeDelegate {
 public:
  framework::GameMode Mode() const override { return framework::GameMode::TrialPlay; }
  const ChapterData* GetChapterData() override;
  GameFinishRewardData GetFinishWinReward(bool, InGame&) override { return {}; }
  GameFinishRewardData GetFinishFailedReward(int, int, int, InGame&) override { return {}; }
  bool NeedSpawnTree() override { return true; }
  void AfterSelectedWeaponDo(InGame& context) override;
  int GetDefaultCrystalNum() override { return 0; }
  void EnterGameHandle(InGame& context) override;
  void GameStandbyHandle(InGame& context) override;
  void GameWinHandle(InGame&) override {}
  void GameQuiteHandle(InGame&) override {}
  std::string GetMapLoadName() override { return "GameMap0"; }
};

class GameModeDelegateFactory {
 public:
  // Trial play and daily challenge get their strategies; any other value the normal one.
  static std::shared_ptr<GameModeDelegate> Create(framework::GameMode mode);
  // The strategy of the current run held by the application's level model; when the run was
  // entered without one, the strategy of the level model's mode is made and kept there.
  static std::shared_ptr<GameModeDelegate> Current();
};

}  // namespace battle
