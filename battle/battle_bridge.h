#pragma once
// BattleBridge: everything the battle asks of the layers beside and above it that it may not
// include: the home systems and their tables (chapters, heroes, rewards, tasks, the daily
// challenge), the online services (ads, analytics, remote switches) and the developer tools.
//
// The game's composition hands the real bridge out through the application object's bridge
// (framework::GameBridge::Battle); Current() falls back to this base class, which answers as a
// battle without those layers: chapter 0 selected, nothing unlocked, a plain hero holding weapon 1,
// no rewards, no ads, no analytics. Tests install a small subclass of their own.
//
// Each operation names the call it stands for.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/game_finish_reward_data.h"
#include "framework/att_effect_data.h"
#include "framework/character_name.h"
#include "framework/daily_challenge_type.h"
#include "framework/reward_data.h"

namespace battle {

class BattleBridge {
 public:
  // A hero as a run installs it: the outer attack and health, the hero base row's name and fixed
  // attributes, the talents of levels 1 to the hero's level (in level order), the hero id of its
  // model, the default weapons and the hero's props.
  struct HeroSetup {
    int OutAttack = 10;
    int OutHp = 100;
    std::string BaseName = "Normal";
    std::vector<framework::AttEffectData> FixedAtt;
    std::vector<framework::AttEffectData> Talents;
    int HeroID = 1;
    int Level = 1;
    std::vector<int> DefaultWeapons = {1};
    std::vector<int> Props;
  };

  // The daily challenge level row (DailyChallengeLevelData): its kind and pass rewards.
  struct DailyChallengeLevel {
    framework::DailyChallengeType Type = framework::DailyChallengeType::Coin;
    std::vector<framework::RewardData> PassRewards;
  };

  virtual ~BattleBridge() = default;

  // The bridge of the running game, or the base class when there is none.
  static BattleBridge& Current();

  // ---- chapters (ChapterSystem) ----
  virtual int SelectChapterNumber() { return 0; }
  virtual void SetSelectChapterNumber(int number) { (void)number; }
  virtual int UnlockChapterNumber() { return 0; }
  // ChapterSystem.PassLevel: the selection moves one on, the unlocked count follows it.
  virtual void PassLevel() {}
  virtual void SetChapterBoxProgress(int chapter, int monsterWave, bool isWin) {
    (void)chapter, (void)monsterWave, (void)isWin;
  }

  // ---- rewards ----
  // MapDataConfig.GetWinReward / GetFailedReward.
  virtual GameFinishRewardData GetWinReward(int chapterNum, bool isInLimitTime) {
    (void)chapterNum, (void)isInLimitTime;
    return {};
  }
  virtual GameFinishRewardData GetFailedReward(int chapterNum, int wave, int totalWave) {
    (void)chapterNum, (void)wave, (void)totalWave;
    return {};
  }
  // PlayerSystem.AddExp.
  virtual void AddPlayerExp(int exp) { (void)exp; }
  // RewardClaimHandle.ClaimReward(reward, RewardGetType.System, "PassLevel").
  virtual void ClaimPassLevelReward(const framework::RewardData& reward) { (void)reward; }
  // GotEquipController.GetRandomEquipByQualityLevel: an equipment goods id of that quality level.
  virtual int GetRandomEquipByQualityLevel(int level) {
    (void)level;
    return 0;
  }

  // ---- heroes (CharacterSystem, CharacterDataConfig, App.GetIntegratedPropertyData) ----
  // The selected hero with the flat bonus of the heroes and the worn equipment.
  virtual HeroSetup SelectedHero() { return {}; }
  // The hero row of a hero at a level with its own attack and health (trial play).
  virtual HeroSetup TrialHero(framework::CharacterName hero, int level) {
    (void)hero;
    HeroSetup setup;
    setup.Level = level;
    return setup;
  }
  // WearEquipController.GetAllAttEffect: the worn equipment's merged effects.
  virtual std::vector<framework::AttEffectData> WornEquipmentEffects() { return {}; }
  // CharacterSystem.CurrentSelectCharacter.
  virtual framework::CharacterName CurrentSelectCharacter() { return framework::CharacterName::Normal; }
  // The selected hero row's OpenWeapon: the weapons that are the hero's own (the wave shop leans
  // towards every quality version of them).
  virtual std::vector<int> SelectedHeroOpenWeapons() { return {}; }

  // ---- daily challenge (DailyChallengeSystem, DailyChallengeLevelConfig) ----
  virtual std::optional<DailyChallengeLevel> GetDailyChallengeLevel(int id) {
    (void)id;
    return std::nullopt;
  }
  virtual void PassDailyChallenge() {}
  virtual void RecordDailyChallengeReward(const framework::RewardData& reward) { (void)reward; }

  // ---- tasks and achievements ----
  // AchievementSystem.ExecuteDailyAchievement(name, value, addUp).
  virtual void ExecuteDailyAchievement(int achievement, int value, bool addUp) {
    (void)achievement, (void)value, (void)addUp;
  }
  // MainlineTaskSystem.DoTask(task, progress, isAdd).
  virtual void DoMainlineTask(int task, int progress, bool isAdd) { (void)task, (void)progress, (void)isAdd; }

  // ---- ads and remote switches ----
  // ADStrategySystem.PlusLevelTime / NeedNextLevelShowIntersistal / ResetLevelTime.
  virtual void PlusLevelTime() {}
  virtual bool NeedNextLevelShowIntersistal() { return false; }
  virtual void ResetLevelTime() {}
  // ADMudule.ShowInterstitialAds(placement, onCompleted(success)).
  virtual void ShowInterstitialAds(std::string_view placement, std::function<void(bool)> onCompleted) {
    (void)placement;
    if (onCompleted) onCompleted(true);
  }
  // AppRemoteConfig.IsAutoShowShop.
  virtual bool IsAutoShowShop() { return true; }

  // ---- analytics (StaticModule) ----
  virtual void GameFlowEnterGame() {}
  virtual void BeginStage(int stage) { (void)stage; }
  virtual void CompletedStage(int stage) { (void)stage; }
  virtual void FailedStage(int stage) { (void)stage; }
  virtual void LevelFailedState(int chapter, int wave, int reviveTime) { (void)chapter, (void)wave, (void)reviveTime; }

  // ---- haptics ----
  // VibrationManager.MediumImpact: a medium haptic impact when vibration is switched on.
  virtual void MediumImpact() {}

  // ---- developer tools ----
  // DebugDPS.Reset.
  virtual void ResetDamageMeter() {}
  // DebugDPS.DoHeart: one monster hit's damage for the damage meter.
  virtual void DamageMeterHit(int damage) { (void)damage; }
  // DebugDPS.StopOneAtt: a melee weapon's attack effect has ended (its swing is over).
  virtual void DamageMeterStopOneAtt() {}
};

}  // namespace battle
