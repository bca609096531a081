#pragma once
// A battle scene for tests: the real fight flow and in-game element over scripted sides.
//
//   ScriptedHero       the hero's side: a health value, its states and every call, recorded
//   ScriptedScreens    the battle screens: every screen shown is recorded and its callback kept
//                      until the test answers it (Complete / PickUpgrade / ...), or answered at
//                      once in autoplay (take the first offer, decline the rest)
//   TestBattleBridge   the home and services: chapter progress kept in memory, every grant and
//                      report recorded
//   ScriptedMonster    a monster with its own row, killed by the test
//   BattleRunFixture      a headless engine with the application object on these sides; Enter*()
//                      goes through the application's run entries into the battle scene
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_bridge.h"
#include "battle/battle_hero.h"
#include "battle/battle_scene.h"
#include "battle/battle_screens.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_controls.h"
#include "battle/in_game.h"
#include "battle/monster.h"
#include "battle/monster_data.h"
#include "engine/object.h"
#include "framework/game_bridge.h"
#include "support/engine_fixture.h"

namespace test_support {

class ScriptedHero : public engine::Component, public battle::BattleHero {
 public:
  framework::WrapperData<int> Hp{100};
  int MaxHp = 100;
  std::string State = "None";
  std::vector<std::string> Calls;   // in order, e.g. "AddWeapon 1", "ResetHPFull"
  std::vector<int> Weapons;         // weapon ids on the slots

  void EnterStandby() override { State = "Standby"; }
  void EnterMoving() override { State = "Moving"; }
  void EnterStop() override { State = "Stop"; }
  framework::WrapperData<int>* CurrentHp() override { return &Hp; }
  void ResetHPFull() override;
  void ReviveHandle() override;
  void RecoverHP(int hp) override;
  void StopBody() override { Calls.push_back("StopBody"); }
  void StartSetDefaultMoveSpeed() override { Calls.push_back("StartSetDefaultMoveSpeed"); }
  void LoadCharacterTemplate(int heroId) override { Calls.push_back("LoadCharacterTemplate " + std::to_string(heroId)); }
  void DestroyJoystick() override { Calls.push_back("DestroyJoystick"); }
  void PlayCharacterDisplayEffect() override { Calls.push_back("PlayCharacterDisplayEffect"); }
  void OnWaveEnd() override { Calls.push_back("OnWaveEnd"); }
  void OnWaveStart() override { Calls.push_back("OnWaveStart"); }
  void AddWeapon(const battle::WeaponData& weapon, int addIndex) override;
  void RemoveWeapon(int index) override;
  void SetBulletsEnabled(bool enabled) override { BulletsEnabled = enabled; }
  void OnGetProps(battle::InGame& context) override {
    Calls.push_back("OnGetProps");
    BattleHero::OnGetProps(context);
  }
  void EquipHandleType119() override { Calls.push_back("EquipHandleType119"); }
  void OpenFireHalo(int time, int damage, float radius) override;
  void ShootUnit(engine::Vec2 from, engine::Vec2 to, const battle::AttOnce& record, battle::Monster* excepted) override;
  struct Shot {
    engine::Vec2 from, to;
    int attack;
    battle::Monster* excepted;
  };
  std::vector<Shot> Shots;
  framework::Event<int, int>* OnPickCommonReward() override { return &PickCommonReward; }
  framework::Event<>* OnPickBoxStone() override { return &PickBox; }
  framework::Event<>* OnPickADBoxStone() override { return &PickADBox; }
  framework::Event<int>* OnPickCoin() override { return &PickCoin; }
  framework::Event<>* OnTriggerShopNPC() override { return &TriggerShopNPC; }

  // Takes damage through the observable health (0 at least).
  void Hurt(int damage) { Hp.Value(std::max(0, Hp.Value() - damage)); }

  bool BulletsEnabled = false;
  framework::Event<int, int> PickCommonReward;
  framework::Event<> PickBox, PickADBox, TriggerShopNPC;
  framework::Event<int> PickCoin;

  // The play-tester's steering: the hero's place (moved by the test), the input axes, the touch
  // input's switch and the Moving state.
  engine::Vec2 At;
  engine::Vec2 Position() const override { return At; }
  engine::Vec2 Axes;
  bool TouchInputActive = true;
  engine::Vec2 InputAxes() const override { return Axes; }
  void SetInputAxes(engine::Vec2 axes) override { Axes = axes; }
  void SetTouchInputActive(bool active) override { TouchInputActive = active; }
  bool IsMoving() const override { return State == "Moving"; }
};

class ScriptedScreens : public engine::Component, public battle::BattleScreens {
 public:
  // Every screen shown, in order ("WeaponSelected", "Shop", "Box", "ADBox", "Intensify",
  // "CallCharacterHelp", "Pause", "Win", "Failed", "Revive", "TrialEnter", "Daily Coin",
  // "Collect coins", "Tutorial 0").
  std::vector<std::string> Shown;
  // Autoplay: every screen is answered at once (the first weapon, every shop left, boxes taken,
  // the first upgrade option, companions taken, no revive).
  bool Autoplay = false;
  // The upgrade option picked in autoplay.
  framework::AttEffectData AutoUpgrade{3, 1};
  battle::InGame* Game = nullptr;  // for the weapon pick

  void ShowWeaponSelected() override;
  void PlayTrialEnter(Callback onCompleted) override;
  void ShowShop(Callback onCompleted) override;
  void ShowChooseBox() override {
    Shown.push_back("Box");
    _boxOpen = true;
  }
  void HideChooseBox() override { _boxOpen = false; }
  void PlayBoxFly(Callback onCompleted) override;
  void ShowSelectedBox(Callback closed) override;
  void ShowOpenADBox(battle::InGameShopItem* item, std::function<void(bool, battle::InGameShopItem*)> onCompleted) override;
  void ShowIntensify(std::function<void(const framework::AttEffectData&)> onCompleted) override;
  void ShowCallCharacterHelp(const battle::AuxiliaryCombatData* data, std::function<void(bool)> onCompleted) override;
  void SetPauseVisible(bool visible) override;
  void ShowWin() override { Shown.push_back("Win"); }
  void ShowFailed() override { Shown.push_back("Failed"); }
  void ShowRevive(Callback onCancelRevive) override;
  int ReviveTime() const override { return Revives; }
  void InitDailyChallenge(framework::DailyChallengeType type) override;
  void TryShowTutorial(framework::InGameTutorialPos pos, Callback) override;
  void CollectAllStones(bool coins, Callback onCompleted) override;

  // The open screen's answers. Each returns false when that screen is not waiting.
  bool Complete();  // the shop, the box, the trial entry, the collection
  bool PickUpgrade(const framework::AttEffectData& option);
  // The ad box: claim (its offer is granted) or give up. The offers shown, in order.
  bool AnswerADBox(bool claimed);
  std::vector<battle::InGameShopItem*> ADBoxOffers;
  bool AnswerCompanion(bool taken);
  // The revive offer: revive (once per run) or give up.
  bool Revive();
  bool DeclineRevive();
  // Chooses the starting weapon and starts.
  void PickWeapon(int weaponId);
  // Whether a screen waits for an answer.
  bool IsWaiting() const { return static_cast<bool>(_pending) || _upgrade || _adBox || _companion || _revive; }

  int Revives = 0;
  bool HoldCollection = false;  // keep the end-of-run collection waiting for Complete()

  // The play-tester's dialogs: open while their answer is awaited; clicking gives the answer the
  // dialog's own button gives (the ad box and the companion declined, the box taken, the first
  // upgrade option).
  bool IsDialogActive(DebugDialog dialog) const override;
  void ClickDialog(DebugDialog dialog) override;

 private:
  Callback _pending;
  std::function<void(const framework::AttEffectData&)> _upgrade;
  std::function<void(bool, battle::InGameShopItem*)> _adBox;
  battle::InGameShopItem* _adBoxItem = nullptr;
  std::function<void(bool)> _companion;
  Callback _revive;
  bool _boxOpen = false;
};

class TestBattleBridge : public battle::BattleBridge {
 public:
  int Select = 0;
  int Unlock = 0;
  int PassLevelCalls = 0;
  HeroSetup Hero;
  battle::GameFinishRewardData WinReward;
  battle::GameFinishRewardData FailedReward;
  std::vector<framework::RewardData> Claimed;
  int Exp = 0;
  std::vector<std::string> Events;  // reports and analytics, in order
  std::map<int, DailyChallengeLevel> DailyLevels;
  std::vector<framework::RewardData> DailyRecords;
  std::vector<std::vector<int>> MainlineTasks;  // {task, progress}
  bool AutoShowShop = true;
  framework::CharacterName Selected = framework::CharacterName::Normal;
  std::vector<std::vector<int>> DailyAchievements;  // {achievement, value}

  int SelectChapterNumber() override { return Select; }
  void SetSelectChapterNumber(int number) override { Select = number; }
  int UnlockChapterNumber() override { return Unlock; }
  void PassLevel() override;
  void SetChapterBoxProgress(int chapter, int wave, bool isWin) override;
  battle::GameFinishRewardData GetWinReward(int chapterNum, bool inTime) override;
  battle::GameFinishRewardData GetFailedReward(int chapterNum, int wave, int totalWave) override;
  void AddPlayerExp(int exp) override { Exp += exp; }
  void ClaimPassLevelReward(const framework::RewardData& reward) override { Claimed.push_back(reward); }
  int GetRandomEquipByQualityLevel(int level) override { return 100 + level; }
  HeroSetup SelectedHero() override { return Hero; }
  HeroSetup TrialHero(framework::CharacterName hero, int level) override;
  std::optional<DailyChallengeLevel> GetDailyChallengeLevel(int id) override;
  void PassDailyChallenge() override { Events.push_back("PassDailyChallenge"); }
  void RecordDailyChallengeReward(const framework::RewardData& reward) override { DailyRecords.push_back(reward); }
  void DoMainlineTask(int task, int progress, bool) override { MainlineTasks.push_back({task, progress}); }
  framework::CharacterName CurrentSelectCharacter() override { return Selected; }
  void ExecuteDailyAchievement(int achievement, int value, bool) override {
    DailyAchievements.push_back({achievement, value});
  }
  bool IsAutoShowShop() override { return AutoShowShop; }
  void GameFlowEnterGame() override { Events.push_back("GameFlowEnterGame"); }
  void BeginStage(int stage) override { Events.push_back("BeginStage " + std::to_string(stage)); }
  void CompletedStage(int stage) override { Events.push_back("CompletedStage " + std::to_string(stage)); }
  void FailedStage(int stage) override { Events.push_back("FailedStage " + std::to_string(stage)); }
  void LevelFailedState(int chapter, int wave, int reviveTime) override;
};

class TestGameBridge : public framework::GameBridge {
 public:
  explicit TestGameBridge(std::shared_ptr<TestBattleBridge> battle) : BattleSide(std::move(battle)) {}
  battle::BattleBridge* Battle() override { return BattleSide.get(); }
  std::shared_ptr<battle::GameModeDelegate> CreateGameModeDelegate(framework::GameMode mode) override;
  int SelectChapterNumber() override { return BattleSide->Select; }
  int UnlockChapterNumber() override { return BattleSide->Unlock; }
  int DailyChallengeEnterChapterID() override { return DailyEnterId; }

  std::shared_ptr<TestBattleBridge> BattleSide;
  int DailyEnterId = 1;
};

class ScriptedMonster : public battle::Monster {
 public:
  battle::MonsterData Row;
  int Updates = 0;
  bool Cleared = false;

  void EnableUpdate() override { ++Updates; }
  void ClearDead() override {
    Cleared = true;
    Model.CurrHP.ResetValue(0);
  }
  // Health to 0 through the observable value, then the death event.
  void Kill();
};

class BattleRunFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The application's run entries, stepped until the battle scene stands in Standby.
  void EnterNormal(int selectChapter = 0);
  void EnterDaily(int challengeId);
  void EnterTrial(framework::CharacterName hero);
  // Steps frames (1/60 s) until the condition holds; false after maxSeconds of game time.
  bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 5);
  // A monster of the run placed by the test: its row has that sub id and type.
  ScriptedMonster* Spawn(int subId, battle::MonsterType type = battle::MonsterType::Normal, int hp = 10);

  battle::InGame& game() { return *_parts.Game; }
  battle::FightFlow& flow() { return *_parts.Flow; }
  ScriptedHero& hero() { return *_hero; }
  ScriptedScreens& screens() { return *_screens; }
  TestBattleBridge& bridge() { return *_battleBridge; }
  TestGameBridge& gameBridge() { return *_gameBridge; }
  battle::InGameState state() { return game().CurrentState(); }

  // Called while the scene is built, before the elements register (tests may add parts).
  std::function<void(battle::BattleSceneParts&)> OnBuild;
  // The screens of the next battle scene answer every screen at once.
  bool AutoplayScreens = false;
  // Whether the next run may be the first run ever (which scatters its starting crystals on the
  // map instead of crediting them); by default every run is a later one.
  bool FirstRunEver = false;

 private:
  void WaitForBattle();
  void NotTheFirstRun();

  std::shared_ptr<TestBattleBridge> _battleBridge;
  std::shared_ptr<TestGameBridge> _gameBridge;
  battle::BattleSceneParts _parts;
  ScriptedHero* _hero = nullptr;
  ScriptedScreens* _screens = nullptr;
  int _monsterSerial = 0;
};

}  // namespace test_support
