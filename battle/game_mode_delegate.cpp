/*
 * Implements the three run strategies and the factory that picks one, so the in-game element can
 * ask a single object for chapter, map, hero set-up and rewards. Strategies hold no state of their
 * own: they read the battle bridge, the config tables and the models of the InGame passed in.
 * Calls follow the run: EnterGameHandle sets up the hero, GameStandbyHandle opens the weapon
 * choice or the trial entry, AfterSelectedWeaponDo moves on from there, and the win, reward and
 * quit handlers close it.
 */
#include "battle/game_mode_delegate.h"

#include "battle/att_group.h"
#include "battle/auxiliary_combat_data.h"
#include "battle/battle_bridge.h"
#include "battle/battle_hero.h"
#include "battle/battle_screens.h"
#include "battle/fight_flow.h"
#include "battle/game_props_data.h"
#include "battle/in_game.h"
#include "battle/in_game_daily_challenge_model.h"
#include "battle/in_game_model.h"
#include "battle/in_game_static.h"
#include "battle/weapon_data.h"
#include "framework/app.h"
#include "framework/goods_config.h"
#include "framework/ldebug.h"

namespace battle {

namespace {

BattleBridge& Bridge() { return BattleBridge::Current(); }
int EnterGameID() { return framework::App::Instance().LevelModel().EnterGameID; }

// The position of the played normal chapter: the selection, kept inside the chapter table.
int PlayedChapterPosition() {
  const int rows = static_cast<int>(ChapterDataConfig::Instance().All().size());
  const int select = Bridge().SelectChapterNumber();
  // An empty table is caught first: the clamp below would turn a selection of 0 into rows - 1 =
  // -1. With 10 rows, a selection of 12 gives 9 and -1 gives 0.
  if (rows == 0) return 0;
  return select < 0 ? 0 : (select >= rows ? rows - 1 : select);
}

// Ids without a table row are skipped silently, and an id listed twice is added twice. Going
// through AddNewWeapon updates the hero and the weapon model together.
void EquipWeapons(InGame& context, const std::vector<int>& weaponIds) {
  for (int id : weaponIds) {
    if (const WeaponData* row = WeaponDataConfig::Instance().GetConfigByID(id)) context.AddNewWeapon(*row, -1);
  }
}

// Each found row goes through RewardProps, so its effects reach the attribute group at once; a
// repeated id applies them again.
void GiveProps(InGame& context, const std::vector<int>& propIds) {
  for (int id : propIds) {
    if (const GamePropsData* row = GamePropsDataConfig::Instance().GetConfigByID(id)) context.RewardProps(*row);
  }
}

// Both callers run this before GiveProps, so prop effects land on an attribute group that already
// holds the hero's base values.
void InstallHero(const BattleBridge::HeroSetup& hero) {
  framework::LDebug::Log("HP:" + std::to_string(hero.OutHp) + " Attack:" + std::to_string(hero.OutAttack));
  AttGroup::Require().Install(hero.OutAttack, hero.OutHp, hero.BaseName, hero.FixedAtt, hero.Talents);
}

}  // namespace

std::shared_ptr<GameModeDelegate> GameModeDelegateFactory::Create(framework::GameMode mode) {
  switch (mode) {
    case framework::GameMode::TrialPlay:
      return std::make_shared<TrialPlayModeDelegate>();
    case framework::GameMode::DailyChallenge:
      return std::make_shared<DailyChallengeModeDelegate>();
    default:
      return std::make_shared<NormalGameModeDelegate>();
  }
}

std::shared_ptr<GameModeDelegate> GameModeDelegateFactory::Current() {
  framework::AppLevelModel& level = framework::App::Instance().LevelModel();
  // A strategy already held is returned even if GameMode has changed since, so starting a run in
  // another mode requires replacing or clearing the held one.
  if (!level.GameModeDelegate) level.GameModeDelegate = Create(level.GameMode);
  return level.GameModeDelegate;
}

// ---- Normal ----

const ChapterData* NormalGameModeDelegate::GetChapterData() {
  return ChapterDataConfig::Instance().GetByPosition(Bridge().SelectChapterNumber());
}

GameFinishRewardData NormalGameModeDelegate::GetFinishWinReward(bool isFinishInLimitTime, InGame& context) {
  // The position counts from 0 and the bridge is asked by a number from 1, so the first row asks
  // for chapter 1.
  GameFinishRewardData reward = Bridge().GetWinReward(PlayedChapterPosition() + 1, isFinishInLimitTime);
  // Coins picked up in the run come on top: a map reward of 100 with 30 collected pays 130.
  reward.Coin += context.Model->CoinNum.Value();
  return reward;
}

GameFinishRewardData NormalGameModeDelegate::GetFinishFailedReward(int chapterNum, int wave, int totalWave,
                                                                   InGame&) {
  return Bridge().GetFailedReward(chapterNum, wave, totalWave);
}

void NormalGameModeDelegate::AfterSelectedWeaponDo(InGame& context) {
  context.SetState(InGameState::Playing);
  context.Player->PlayCharacterDisplayEffect();
}

int NormalGameModeDelegate::GetDefaultCrystalNum() { return InGameStatic::ChapterData().StartCrystal; }

void NormalGameModeDelegate::GameStandbyHandle(InGame& context) { context.Screens->ShowWeaponSelected(); }

void NormalGameModeDelegate::GameWinHandle(InGame& context) {
  context.FightFlow->ClearAllMonster();
  PassLevel();
}

void NormalGameModeDelegate::PassLevel() {
  BattleBridge& bridge = Bridge();
  bridge.PassLevel();
  const int rows = static_cast<int>(ChapterDataConfig::Instance().All().size());
  // Checked after the bridge call, which may have moved the selection. With 10 rows, a selection
  // of 10 is pulled back to 9; an empty table leaves it alone.
  if (rows > 0 && bridge.SelectChapterNumber() >= rows) bridge.SetSelectChapterNumber(rows - 1);
}

void NormalGameModeDelegate::GameQuiteHandle(InGame& context) {
  const bool isWin = InGameStatic::Result == InGameStatic::GameResult::Win;
  const FightFlowModel& flow = *context.FightFlow->Model;
  // A win reports one more than the wave count, which keeps it apart from merely reaching the last
  // wave: with 20 waves a win gives 21, while leaving at WaveIndex 19 gives 20.
  const int wave = isWin ? static_cast<int>(flow.AllWaveList.size()) + 1 : flow.WaveIndex + 1;
  Bridge().SetChapterBoxProgress(InGameStatic::ChapterNum(), wave, isWin);
}

std::string NormalGameModeDelegate::GetMapLoadName() {
  // Map names count from 0 and chapters from 1, so chapter 1 loads GameMap0, the same map trial
  // play uses.
  return "GameMap" + std::to_string(InGameStatic::ChapterNum() - 1);
}

void NormalGameModeDelegate::LoadCharacter(InGame& context) {
  const BattleBridge::HeroSetup hero = Bridge().SelectedHero();
  InstallHero(hero);
  context.Player->StartSetDefaultMoveSpeed();
  // Called directly so that a hero without starting props still gets it once; GiveProps triggers
  // it again for each prop.
  context.Player->OnGetProps(context);
  EquipWeapons(context, hero.DefaultWeapons);
  GiveProps(context, hero.Props);
  context.Player->LoadCharacterTemplate(hero.HeroID);
}

// ---- Daily challenge ----

const ChapterData* DailyChallengeModeDelegate::GetChapterData() {
  return DailyChallengeChapterConfig::Instance().GetConfigByID(EnterGameID());
}

// The time limit plays no part here. A challenge type without a case below returns an empty
// reward.
GameFinishRewardData DailyChallengeModeDelegate::GetFinishWinReward(bool, InGame& context) {
  GameFinishRewardData reward;
  const InGameDailyChallengeModel& daily = *context.DailyChallengeModel;
  switch (daily.Type()) {
    case framework::DailyChallengeType::Coin:
      reward.Coin = context.Model->CoinNum.Value();
      break;
    case framework::DailyChallengeType::Equip:
      for (const auto& [goodsId, count] : daily.CollectionCommonReward) {
        const framework::GoodsData* goods = nullptr;
        // The lookup fills goods, and the short circuit means goods is read further down only when
        // the lookup succeeded.
        if (count <= 0 || !framework::GoodsConfig::Instance().TryGetConfigByID(goodsId, goods)) continue;
        int level = 0;
        if (goods->Type == framework::GoodType::NormalRandomEquip) level = 1;
        if (goods->Type == framework::GoodType::ExcellentRandomEquip) level = 2;
        // Level 0 marks goods that are not random equipment; they yield nothing in this challenge.
        if (level == 0) continue;
        // One draw per collected piece: a count of 3 of the normal kind asks the bridge for three
        // separate level 1 equipments.
        for (int i = 0; i < count; ++i) reward.RewardEquipments.push_back(Bridge().GetRandomEquipByQualityLevel(level));
      }
      break;
    case framework::DailyChallengeType::Paper:
    case framework::DailyChallengeType::Core:
      for (const auto& [goodsId, count] : daily.CollectionCommonReward) reward.RewardDatas.emplace_back(goodsId, count);
      break;
  }
  return reward;
}

void DailyChallengeModeDelegate::AfterSelectedWeaponDo(InGame& context) {
  const framework::DailyChallengeType type = context.DailyChallengeModel->Type();
  context.Screens->InitDailyChallenge(type);
  // InGame::OnInit adds both drop controllers in every mode; only the one initialised here matches
  // the challenge's type. GetController is used unchecked, so it relies on that set-up having run.
  if (type == framework::DailyChallengeType::Coin) {
    context.GetController<InGameDailyCoinDropController>()->Init();
  } else {
    context.GetController<InGameCommonRewardDropController>()->Init();
  }
  // The run enters Playing only when the player leaves this first shop.
  context.Screens->ShowShop([&context] { context.CompletedIntensify(); });
}

void DailyChallengeModeDelegate::GameStandbyHandle(InGame& context) { context.Screens->ShowWeaponSelected(); }

void DailyChallengeModeDelegate::GameWinHandle(InGame& context) {
  Bridge().PassDailyChallenge();
  // Records only the goods named by the first-pass reward, whereas GetFinishWinReward covers
  // everything collected.
  Bridge().RecordDailyChallengeReward(GetDailyChallengeReward(context));
}

std::string DailyChallengeModeDelegate::GetMapLoadName() {
  const auto level = Bridge().GetDailyChallengeLevel(EnterGameID());
  // Without a level row the Coin map is loaded, so the run still has a map name.
  return "DailyChallenge/Map" + framework::ToString(level ? level->Type : framework::DailyChallengeType::Coin);
}

framework::RewardData DailyChallengeModeDelegate::GetDailyChallengeReward(InGame& context) {
  const InGameDailyChallengeModel& daily = *context.DailyChallengeModel;
  // Only the goods id is taken from the pass reward; its configured count is replaced by what this
  // run collected.
  framework::RewardData reward(daily.FirstPassReward().GoodsID, 0);
  if (daily.Type() == framework::DailyChallengeType::Coin) {
    reward.Count = context.Model->CoinNum.Value();
  } else {
    // Nothing of the pass reward's goods collected: a count of 0.
    const auto it = daily.CollectionCommonReward.find(reward.GoodsID);
    reward.Count = it == daily.CollectionCommonReward.end() ? 0 : it->second;
  }
  return reward;
}

// ---- Trial play ----

const ChapterData* TrialPlayModeDelegate::GetChapterData() {
  return TrailPlayChapterConfig::Instance().GetConfigByID(EnterGameID());
}

void TrialPlayModeDelegate::AfterSelectedWeaponDo(InGame& context) { context.SetState(InGameState::Playing); }

void TrialPlayModeDelegate::EnterGameHandle(InGame& context) {
  const framework::CharacterName hero = framework::App::Instance().LevelModel().TrialPlayCharacter;
  const AuxiliaryCombatData* row = AuxiliaryCombatDataConfig::Instance().GetDataByCharacterName(hero, AuxiliaryType::Trail);
  if (!row) {
    // No trial set-up for this hero: the run goes on with the player's own hero.
    framework::LDebug::LogError("TrialPlay", "No trial set-up for hero " + framework::ToString(hero));
    NormalGameModeDelegate::LoadCharacter(context);
    return;
  }
  // The bridge supplies the hero at the row's level, but weapons and props come from the trial
  // row, not from the set-up's own lists.
  const BattleBridge::HeroSetup setup = Bridge().TrialHero(row->Character, row->PlayerLevel);
  InstallHero(setup);
  EquipWeapons(context, row->EquipWeapon);
  GiveProps(context, row->EquipProps);
  // Unlike in LoadCharacter, weapons and props are already given here, so this last OnGetProps
  // runs over the complete set.
  context.Player->StartSetDefaultMoveSpeed();
  context.Player->OnGetProps(context);
  context.Player->LoadCharacterTemplate(setup.HeroID);
}

void TrialPlayModeDelegate::GameStandbyHandle(InGame& context) {
  // There is no weapon choice: the end of the entry sequence takes the step that StartGame takes
  // in the other modes. The callback holds the element by reference, so the element must outlive
  // the sequence.
  context.Screens->PlayTrialEnter([&context] { context.Strategy().AfterSelectedWeaponDo(context); });
}

}  // namespace battle
