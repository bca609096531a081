/*
 * Records what the battle flow asks of its hero, screens and bridge, mostly as strings in call
 * order, so that a test can compare them afterwards. A shown screen parks its callback in a slot;
 * the test, autoplay or a dialog click later empties that slot and runs the callback, which lets
 * the flow go on. The fixture registers an "InGame" scene whose builder attaches the scripted
 * sides. An Enter function must have succeeded before game(), hero(), screens() or flow() is used,
 * because these dereference pointers filled in by that builder.
 */
#include "support/battle_sides.h"

#include <algorithm>

#include "battle/att_once.h"
#include "battle/game_mode_delegate.h"
#include "battle/in_game_model.h"
#include "battle/weapon_data.h"
#include "engine/engine.h"
#include "framework/app.h"

namespace test_support {

// ---- ScriptedHero ----

void ScriptedHero::ResetHPFull() {
  Calls.push_back("ResetHPFull");
  Hp.Value(MaxHp);
}

void ScriptedHero::ReviveHandle() {
  Calls.push_back("ReviveHandle");
  Hp.Value(MaxHp);
}

void ScriptedHero::RecoverHP(int hp) {
  Calls.push_back("RecoverHP " + std::to_string(hp));
  // Capped at MaxHp: with 90 of 100 health, recovering 30 gives 100, while the recorded call still
  // says 30.
  Hp.Value(std::min(MaxHp, Hp.Value() + hp));
}

void ScriptedHero::AddWeapon(const battle::WeaponData& weapon, int addIndex) {
  Calls.push_back("AddWeapon " + std::to_string(weapon.IntID));
  // Any index outside the current slots appends, -1 included. With weapons {1, 2}, adding 5 at
  // index 1 gives {1, 5, 2}; at index 2 it gives {1, 2, 5}.
  if (addIndex < 0 || addIndex >= static_cast<int>(Weapons.size())) {
    Weapons.push_back(weapon.IntID);
  } else {
    Weapons.insert(Weapons.begin() + addIndex, weapon.IntID);
  }
}

void ScriptedHero::RemoveWeapon(int index) {
  Calls.push_back("RemoveWeapon " + std::to_string(index));
  // A call with an index outside the slots is still recorded but changes nothing, since erasing at
  // end() would be undefined.
  if (index >= 0 && index < static_cast<int>(Weapons.size())) Weapons.erase(Weapons.begin() + index);
}

void ScriptedHero::OpenFireHalo(int time, int damage, float radius) {
  // The radius is recorded in whole thousandths, cut off rather than rounded: 1.5 is written as
  // 1500. std::to_string on the float would print six decimals.
  Calls.push_back("OpenFireHalo " + std::to_string(time) + " " + std::to_string(damage) + " " +
                  std::to_string(static_cast<int>(radius * 1000)));
}

void ScriptedHero::ShootUnit(engine::Vec2 from, engine::Vec2 to, const battle::AttOnce& record,
                             battle::Monster* excepted) {
  Shots.push_back({from, to, record.AttackValue, excepted});
}

// ---- ScriptedScreens ----

void ScriptedScreens::ShowWeaponSelected() {
  Shown.push_back("WeaponSelected");
  if (Autoplay) PickWeapon(1);
}

// The game starts even when the id has no row; the hero then simply gets no weapon from here.
void ScriptedScreens::PickWeapon(int weaponId) {
  if (const battle::WeaponData* row = battle::WeaponDataConfig::Instance().GetConfigByID(weaponId)) {
    Game->AddNewWeapon(*row, -1);
  }
  Game->StartGame();
}

void ScriptedScreens::PlayTrialEnter(Callback onCompleted) {
  Shown.push_back("TrialEnter");
  // The trial entry, the shop, the selected box and the collection share this one slot, so a later
  // screen replaces a callback that is still unanswered. It must be stored before Complete() runs,
  // which reads the slot.
  _pending = std::move(onCompleted);
  if (Autoplay) Complete();
}

void ScriptedScreens::ShowShop(Callback onCompleted) {
  Shown.push_back("Shop");
  _pending = std::move(onCompleted);
  if (Autoplay) Complete();
}

void ScriptedScreens::PlayBoxFly(Callback onCompleted) {
  // Runs the callback directly and leaves _pending alone, so a screen already waiting there keeps
  // its answer.
  if (onCompleted) onCompleted();  // the fly animation ends at once
}

void ScriptedScreens::ShowSelectedBox(Callback closed) {
  _pending = std::move(closed);
  if (Autoplay) Complete();
}

void ScriptedScreens::ShowOpenADBox(battle::InGameShopItem* item,
                                    std::function<void(bool, battle::InGameShopItem*)> onCompleted) {
  Shown.push_back("ADBox");
  ADBoxOffers.push_back(item);
  // Kept, without ownership, so that a claim can hand the same offer back to the flow.
  _adBoxItem = item;
  _adBox = std::move(onCompleted);
  if (Autoplay) AnswerADBox(false);
}

void ScriptedScreens::ShowIntensify(std::function<void(const framework::AttEffectData&)> onCompleted) {
  Shown.push_back("Intensify");
  _upgrade = std::move(onCompleted);
  if (Autoplay) PickUpgrade(AutoUpgrade);
}

void ScriptedScreens::ShowCallCharacterHelp(const battle::AuxiliaryCombatData*, std::function<void(bool)> onCompleted) {
  Shown.push_back("CallCharacterHelp");
  _companion = std::move(onCompleted);
  if (Autoplay) AnswerCompanion(true);
}

void ScriptedScreens::SetPauseVisible(bool visible) { Shown.push_back(visible ? "Pause" : "PauseClosed"); }

void ScriptedScreens::ShowRevive(Callback onCancelRevive) {
  // A refused offer returns before the recording below, so "Revive" in Shown counts only offers
  // that were really opened.
  if (Revives > 0) {  // one revive per run: the offer is declined at once
    if (onCancelRevive) onCancelRevive();
    return;
  }
  Shown.push_back("Revive");
  _revive = std::move(onCancelRevive);
  if (Autoplay) DeclineRevive();
}

void ScriptedScreens::InitDailyChallenge(framework::DailyChallengeType type) {
  Shown.push_back("Daily " + framework::ToString(type));
}

void ScriptedScreens::TryShowTutorial(framework::InGameTutorialPos pos, Callback) {
  // The callback is dropped uncalled, so a test can't rely on anything that would run after a
  // tutorial closes.
  Shown.push_back("Tutorial " + std::to_string(static_cast<int>(pos)));
}

void ScriptedScreens::CollectAllStones(bool coins, Callback onCompleted) {
  Shown.push_back(coins ? "Collect coins" : "Collect goods");
  _pending = std::move(onCompleted);
  // Unlike the other screens this one ignores Autoplay: it completes at once unless HoldCollection
  // is set.
  if (!HoldCollection) Complete();
}

bool ScriptedScreens::Complete() {
  if (!_pending) return false;
  // The slot is emptied before the call because the callback may itself open the next screen and
  // fill the slot again; clearing it afterwards would lose that new callback. The other answers
  // below follow the same order.
  Callback done = std::move(_pending);
  _pending = nullptr;
  done();
  return true;
}

bool ScriptedScreens::PickUpgrade(const framework::AttEffectData& option) {
  if (!_upgrade) return false;
  auto done = std::move(_upgrade);
  // A moved-from std::function has an unspecified state, so the explicit null is what makes a
  // second answer return false.
  _upgrade = nullptr;
  done(option);
  return true;
}

bool ScriptedScreens::AnswerADBox(bool claimed) {
  if (!_adBox) return false;
  auto done = std::move(_adBox);
  _adBox = nullptr;
  done(claimed, claimed ? _adBoxItem : nullptr);
  return true;
}

bool ScriptedScreens::AnswerCompanion(bool taken) {
  if (!_companion) return false;
  auto done = std::move(_companion);
  _companion = nullptr;
  done(taken);
  return true;
}

bool ScriptedScreens::Revive() {
  if (!_revive) return false;
  // Reviving discards the cancel callback without running it. The count goes up before the game is
  // told, so ReviveTime() already includes this revive while Game->Revive() runs.
  _revive = nullptr;
  ++Revives;
  Game->Revive();
  return true;
}

// Declining doesn't raise Revives, so a later offer in the same scene opens again.
bool ScriptedScreens::DeclineRevive() {
  if (!_revive) return false;
  Callback cancel = std::move(_revive);
  _revive = nullptr;
  cancel();
  return true;
}

bool ScriptedScreens::IsDialogActive(DebugDialog dialog) const {
  switch (dialog) {
    case DebugDialog::OpenADBox: return static_cast<bool>(_adBox);
    case DebugDialog::CallCharacterHelp: return static_cast<bool>(_companion);
    // Both conditions are needed: _pending alone could belong to the shop or the collection, and
    // an open box has nothing to answer until ShowSelectedBox() stores its callback.
    case DebugDialog::ChooseBox: return _boxOpen && static_cast<bool>(_pending);
    case DebugDialog::UpgradeIntensify: return static_cast<bool>(_upgrade);
    case DebugDialog::PlayerRevive: return static_cast<bool>(_revive);
    case DebugDialog::Failed: return false;  // the stand-in's defeat screen has no button
  }
  return false;
}

void ScriptedScreens::ClickDialog(DebugDialog dialog) {
  switch (dialog) {
    case DebugDialog::OpenADBox: AnswerADBox(false); break;
    case DebugDialog::CallCharacterHelp: AnswerCompanion(false); break;
    case DebugDialog::ChooseBox:
      // Without this check, a click meant for the box would complete whichever other screen is
      // waiting in the shared slot.
      if (_boxOpen) Complete();
      break;
    case DebugDialog::UpgradeIntensify: PickUpgrade(AutoUpgrade); break;
    case DebugDialog::PlayerRevive: DeclineRevive(); break;
    case DebugDialog::Failed: break;
  }
}

// ---- TestBattleBridge ----

void TestBattleBridge::PassLevel() {
  ++PassLevelCalls;
  ++Select;
  // The unlocked chapter only rises. From Select 2 and Unlock 2 both become 3; replaying from
  // Select 0 with Unlock 2 gives Select 1 and leaves Unlock at 2.
  if (Unlock < Select) Unlock = Select;
}

void TestBattleBridge::SetChapterBoxProgress(int chapter, int wave, bool isWin) {
  Events.push_back("ChapterBox " + std::to_string(chapter) + " " + std::to_string(wave) + (isWin ? " win" : " loss"));
}

battle::GameFinishRewardData TestBattleBridge::GetWinReward(int chapterNum, bool) {
  Events.push_back("WinReward " + std::to_string(chapterNum));
  return WinReward;
}

battle::GameFinishRewardData TestBattleBridge::GetFailedReward(int chapterNum, int wave, int totalWave) {
  Events.push_back("FailedReward " + std::to_string(chapterNum) + " " + std::to_string(wave) + "/" +
                   std::to_string(totalWave));
  // Wave 3 yields an empty reward and wave 4 the configured one; the request is recorded in both
  // cases.
  return wave < 4 ? battle::GameFinishRewardData{} : FailedReward;
}

battle::BattleBridge::HeroSetup TestBattleBridge::TrialHero(framework::CharacterName hero, int level) {
  HeroSetup setup;
  // Attack and health are the same for every trial hero; only the id, level and base name follow
  // the arguments.
  setup.OutAttack = 30;
  setup.OutHp = 300;
  setup.HeroID = static_cast<int>(hero);
  setup.Level = level;
  setup.BaseName = framework::ToString(hero);
  setup.DefaultWeapons = {};
  return setup;
}

std::optional<battle::BattleBridge::DailyChallengeLevel> TestBattleBridge::GetDailyChallengeLevel(int id) {
  // find() is used because operator[] would add an empty level for an unknown id instead of
  // reporting that there is none.
  const auto it = DailyLevels.find(id);
  if (it == DailyLevels.end()) return std::nullopt;
  return it->second;
}

void TestBattleBridge::LevelFailedState(int chapter, int wave, int reviveTime) {
  Events.push_back("LevelFailedState " + std::to_string(chapter) + " " + std::to_string(wave) + " " +
                   std::to_string(reviveTime));
}

std::shared_ptr<battle::GameModeDelegate> TestGameBridge::CreateGameModeDelegate(framework::GameMode mode) {
  return battle::GameModeDelegateFactory::Create(mode);
}

// ---- ScriptedMonster ----

void ScriptedMonster::Kill() {
  // Health drops first, so listeners of OnDead already see a monster at 0.
  Model.CurrHP.Value(0);
  Model.OnDead.Invoke(this);
}

// ---- BattleRunFixture ----

void BattleRunFixture::SetUp() {
  EngineFixture::SetUp();
  _battleBridge = std::make_shared<TestBattleBridge>();
  _gameBridge = std::make_shared<TestGameBridge>(_battleBridge);
  engine().RegisterScene("Home", [] {});
  engine().RegisterScene("InGame", [this] {
    // The builder reads AutoplayScreens and OnBuild when the scene is built, so a test sets them
    // before Enter*(). OnBuild runs last and finds the hero and screens in place, but it must use
    // its own argument: _parts is assigned only after BuildBattleScene returns.
    _parts = battle::BuildBattleScene([this](battle::BattleSceneParts& parts) {
      _hero = parts.Root->AddComponent<ScriptedHero>();
      _screens = parts.Root->AddComponent<ScriptedScreens>();
      _screens->Game = parts.Game;
      _screens->Autoplay = AutoplayScreens;
      if (OnBuild) OnBuild(parts);
    });
  });
  framework::App::Configure({.bridge = _gameBridge, .seed = 42u});
}

void BattleRunFixture::TearDown() {
  // The application is disposed of while the engine still stands; EngineFixture::TearDown() comes
  // last.
  if (framework::App::HasInstance()) framework::App::Instance().Dispose();
  framework::App::Configure({});
  EngineFixture::TearDown();
}

bool BattleRunFixture::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
  // Counts frames at 60 a second, so 5 seconds allow 300. The condition is tested before each
  // step, so one that already holds costs no frame, and once more after the last.
  const int frames = static_cast<int>(maxSeconds * 60);
  for (int i = 0; i < frames; ++i) {
    if (condition()) return true;
    StepFrames(1);
  }
  return condition();
}

// The order of the tests matters: state() dereferences _parts.Game, so the null check has to come
// first. A failed ASSERT leaves only this function, and Enter*() still returns normally to the
// test.
void BattleRunFixture::WaitForBattle() {
  // A run entry builds a new battle scene: until then the parts of an earlier one do not count.
  ASSERT_TRUE(StepUntil([this] { return engine().ActiveSceneName() == "InGame" && _parts.Game &&
                                        _parts.Game->IsElementInited() && state() != battle::InGameState::Null; }))
      << "the battle scene did not start";
}

// Runs of these tests are later runs unless a test asks otherwise.
void BattleRunFixture::NotTheFirstRun() {
  auto& playTime = framework::App::Instance().GameStatic().PlayTime;
  // Only a count below 1 is raised, so a higher one set by the test survives.
  if (!FirstRunEver && playTime.Value() < 1) playTime.Value(1);
}

void BattleRunFixture::EnterNormal(int selectChapter) {
  // References taken from game(), hero() or screens() before this call belong to the earlier scene
  // and must be fetched again.
  _parts = {};
  _hero = nullptr;
  _screens = nullptr;
  // Only the selection is set; a test that needs the chapter unlocked sets Unlock itself.
  _battleBridge->Select = selectChapter;
  NotTheFirstRun();
  framework::App::Instance().EnterGame();
  WaitForBattle();
}

void BattleRunFixture::EnterDaily(int challengeId) {
  _parts = {};
  _hero = nullptr;
  _screens = nullptr;
  // The level itself comes from DailyLevels on the battle bridge, which the test fills under the
  // same id.
  _gameBridge->DailyEnterId = challengeId;
  NotTheFirstRun();
  framework::App::Instance().EnterDailyChallenge();
  WaitForBattle();
}

void BattleRunFixture::EnterTrial(framework::CharacterName hero) {
  _parts = {};
  _hero = nullptr;
  _screens = nullptr;
  NotTheFirstRun();
  framework::App::Instance().EnterTrialPlay(hero);
  WaitForBattle();
}

ScriptedMonster* BattleRunFixture::Spawn(int subId, battle::MonsterType type, int hp) {
  engine::GameObject* object = engine::GameObject::Create("Monster" + std::to_string(++_monsterSerial));
  auto* monster = object->AddComponent<ScriptedMonster>();
  // The serial was raised for the object's name, so "Monster1" has id 1001. It keeps counting
  // across runs within one test.
  monster->Row.IntID = 1000 + _monsterSerial;
  monster->Row.ChapterSubID = subId;
  monster->Row.Type = type;
  // Data points into the monster's own Row, so later changes to Row show through it.
  monster->Data = &monster->Row;
  monster->Model.MaxHP = hp;
  monster->Model.CurrHP.ResetValue(hp);
  // Row and health are complete before the flow learns of the monster, and the model holds it
  // before the event control announces it.
  flow().MonsterModel->SpawnMonster(monster);
  flow().GetController<battle::FightFlowEventControl>()->NewMonsterAddToMap(monster);
  return monster;
}

}  // namespace test_support
