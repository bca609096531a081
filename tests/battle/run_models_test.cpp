// The run's models and the handlers that act on them: counters, the alive-monster bookkeeping,
// the equipment actions and the daily challenge's drops.
#include <gtest/gtest.h>

#include <vector>

#include "battle/att_group.h"
#include "battle/equip_att_special_action_handler.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/in_game_daily_challenge_model.h"
#include "battle/in_game_model.h"
#include "rules_fixture.h"
#include "support/battle_sides.h"

namespace {

using battle::MonsterType;
using test_support::ScriptedMonster;

// Creates the monster in the current scene, so a test that calls this needs a fixture with a
// running engine.
ScriptedMonster* MakeMonster(MonsterType type) {
  auto* monster = engine::GameObject::Create("Monster")->AddComponent<ScriptedMonster>();
  monster->Row.Type = type;
  // Data points into the component itself, so no table row is needed and the pointer stays valid
  // as long as the monster does.
  monster->Data = &monster->Row;
  return monster;
}

using Bookkeeping = battle_test::RulesTest;

TEST_F(Bookkeeping, AliveMonstersComeAndGoWithTheirEvents) {
  battle::FightFlowMonsterModel model;
  std::vector<battle::Monster*> spawned, dead;
  model.OnMonsterSpawn.Add([&](battle::Monster* m) { spawned.push_back(m); });
  model.OnMonsterDead.Add([&](battle::Monster* m) { dead.push_back(m); });
  // An empty field counts as cleared, the same answer as a field with nothing but trees.
  EXPECT_TRUE(model.IsAllMoveMonsterDeadExceptTree()) << "no monster at all";
  auto* tree = MakeMonster(MonsterType::Tree);
  auto* walker = MakeMonster(MonsterType::Normal);
  model.SpawnMonster(tree);
  model.SpawnMonster(walker);
  EXPECT_FALSE(model.IsAllMoveMonsterDeadExceptTree());
  model.KillMonster(walker);
  EXPECT_TRUE(model.IsAllMoveMonsterDeadExceptTree()) << "only a tree is left";
  model.KillMonster(walker);  // not listed any more: still counted and announced
  EXPECT_EQ(model.KillMonsterNum, 2);
  EXPECT_EQ(dead.size(), 2u);
  EXPECT_EQ(spawned.size(), 2u);
  // Clearing empties the list without counting kills or announcing deaths, so both numbers stay at
  // 2.
  model.ClearMonster();
  EXPECT_TRUE(model.AliveMonsters.empty());
  EXPECT_EQ(model.KillMonsterNum, 2);
  EXPECT_EQ(dead.size(), 2u);
}

// Needs no engine fixture, because the model works on its own.
TEST(InGameModel, CountersNeverGoBelowZeroAndOnlyChangesAreAnnounced) {
  battle::InGameModel model;
  int events = 0;
  model.OwnBoxNum.OnValueChange.Add([&](int, int) { ++events; });
  model.ConsumeBox();
  EXPECT_EQ(model.OwnBoxNum.Value(), 0);
  EXPECT_EQ(events, 0);
  model.AddBoxNum(1);
  model.ConsumeBox();
  model.ConsumeBox();
  // The two events are 0 to 1 and 1 to 0. Consuming from an empty counter changes nothing and
  // stays silent.
  EXPECT_EQ(events, 2);
  model.CrystalNum.Value(7);
  // Taking 10 from 7 stops at 0 and does not leave a debt of 3.
  model.ConsumeCrystal(10);
  EXPECT_EQ(model.CrystalNum.Value(), 0);
  model.ConsumeUpgradeNum();
  model.ConsumeADBoxNum();
  EXPECT_EQ(model.UpgradeNum.Value() + model.OwnADBoxNum.Value(), 0);
}

using EquipmentActions = battle_test::RulesTest;

TEST_F(EquipmentActions, RunStartActionsOfTheWornEquipment) {
  auto* handler = battle::EquipAttSpecialActionHandler::Instance();
  Grant(1301);
  Grant(1305, 2);  // the gun bonus is added once per active item, not per count
  handler->EnterGameHandle();
  EXPECT_TRUE(group().CanExecuteKill);
  EXPECT_FLOAT_EQ(group().ExecuteKillPercentage, 0.03f);
  // Two grants still give 0.05; adding it per count would give 0.10.
  EXPECT_FLOAT_EQ(group().BondTypeToAddCritPrec[battle::WeaponBondType::Gun], 0.05f);
}

TEST_F(EquipmentActions, HighHealthEffectsHoldStrictlyAboveTheThreshold) {
  auto* handler = battle::EquipAttSpecialActionHandler::Instance();
  // With a maximum of 100 the values below read as percentages, and a P0 of 0.5 puts the threshold
  // at 50.
  group().MaxHP.ResetValue(100);
  handler->PlayerUpdateHandle(100);
  EXPECT_EQ(group().Armor.Value(), 0) << "nothing before the action is granted";
  Grant(1303);  // P0 0.5, Armor +3
  struct Step {
    int hp;
    int armor;
  };
  // Repeats matter as much as changes. 60 after 100 must not add the armor again, the second 50
  // must not take it away twice, and 51 brings it back. Exactly 50 is not above the threshold.
  for (const Step s : {Step{100, 3}, Step{60, 3}, Step{50, 0}, Step{50, 0}, Step{51, 3}, Step{0, 0}}) {
    handler->PlayerUpdateHandle(s.hp);
    EXPECT_EQ(group().Armor.Value(), s.armor) << s.hp;
  }
}

class EngineerShots : public test_support::BattleRunFixture {};

TEST_F(EngineerShots, TowerKillsShootOnlyForTheEngineerHero) {
  EnterNormal();
  screens().PickWeapon(1);
  // The shot's attack derives from this value: 20 * 0.3 = 6.
  battle::AttGroup::Require().OutAttack = 20;
  battle::AttGroup::Require().DoEffect({1302, 0});  // P0 3 shots, P1 0.3 of the attack
  auto* handler = battle::EquipAttSpecialActionHandler::Instance();
  auto* killed = Spawn(1);
  auto* other = Spawn(1);
  other->transform()->setPosition({4, 0});
  handler->HandleType4002(killed);
  EXPECT_TRUE(hero().Shots.empty()) << "the selected hero is not the engineer";
  // The selected hero is read when the kill is handled, so changing it during the run takes effect
  // on the next call.
  bridge().Selected = framework::CharacterName::MechanicalExpert;
  handler->HandleType4002(killed);
  // ASSERT, because the checks below index into the list.
  ASSERT_EQ(hero().Shots.size(), 3u);
  EXPECT_EQ(hero().Shots[0].attack, 6);
  // The killed monster is passed along as the one to leave out of the hit.
  EXPECT_EQ(hero().Shots[0].excepted, killed);
  // The other monster stands at x = 4, but the shot's end point lies further along the same line,
  // at 10.
  EXPECT_NEAR(hero().Shots[0].to.x, 10.0f, 1e-4f) << "the first shot flies straight at the other monster";
  EXPECT_NEAR(hero().Shots[0].to.y, 0.0f, 1e-4f);
}

class DailyDrops : public test_support::BattleRunFixture {};

TEST_F(DailyDrops, TheChancePerKillRisesWithTheShareOfKills) {
  bridge().DailyLevels[9] = {framework::DailyChallengeType::Equip, {{51, 3}}};
  EnterDaily(9);
  screens().PickWeapon(1);
  screens().Complete();
  auto* drops = game().GetController<battle::InGameCommonRewardDropController>();
  const int total = flow().Model->CurrWaveData().GetTotalMonsterNum();
  // Keeps the first kill's share below the window of 0.1; with 10 monsters it would already reach
  // the top chance.
  ASSERT_GT(total, 10);
  EXPECT_GT(drops->ChanceForKill(1), 0.0f) << "the first kill already has a chance";
  // With 50 monsters the first kill's share is 0.02, which gives 0.9 * 0.02 / 0.1 = 0.18.
  EXPECT_FLOAT_EQ(drops->ChanceForKill(1), 0.9f * (1.0f / static_cast<float>(total)) / 0.1f);
  EXPECT_FLOAT_EQ(drops->ChanceForKill(total), 0.9f) << "above the window the chance stays at its top";
  // Three times the wave's monsters are killed, so the cap of 3 is tested well past the point
  // where drops run out.
  for (int i = 0; i < total * 3; ++i) Spawn(1)->Kill();
  EXPECT_EQ(drops->HasDropNum(), 3) << "never more than the pass reward's count";
  // The same share gave 0.9 before; with every reward dropped, the chance is zero.
  EXPECT_EQ(drops->ChanceForKill(total), 0.0f);
}

TEST_F(DailyDrops, ACoinChallengeBelowOnePickupDropsNothing) {
  // A reward of 9 is less than the 10 a single coin drop is worth, so it rounds down to no drops.
  bridge().DailyLevels[1] = {framework::DailyChallengeType::Coin, {{1, 9}}};
  EnterDaily(1);
  screens().PickWeapon(1);
  screens().Complete();
  auto* coins = game().GetController<battle::InGameDailyCoinDropController>();
  EXPECT_EQ(coins->TotalDropNum(), 0);
  Spawn(10, MonsterType::Boss, 50)->Kill();
  // With a total of zero, damage and death must leave the remainder at 0 and not push it below.
  EXPECT_EQ(coins->DropRemainNum(), 0);
}

TEST_F(DailyDrops, RewardPickupsCollectedByTheHeroAreCounted) {
  bridge().DailyLevels[14] = {framework::DailyChallengeType::Paper, {{12, 5}}};
  EnterDaily(14);
  screens().PickWeapon(1);
  screens().Complete();
  int announced = 0;
  game().DailyChallengeModel->OnCommonRewardChange.Add([&](const battle::CommonRewardCounts&) { ++announced; });
  // Raises the hero's own pickup event, so the test also covers the link from the hero to the
  // challenge model.
  hero().PickCommonReward.Invoke(12, 1);
  hero().PickCommonReward.Invoke(12, 1);
  EXPECT_EQ(game().DailyChallengeModel->CollectionCommonReward.Count(12), 2);
  EXPECT_EQ(announced, 2);
  Spawn(10, MonsterType::Boss)->Kill();
  EXPECT_EQ(state(), battle::InGameState::Win);
  // Two of the five possible papers were collected, and the result grants those two.
  EXPECT_EQ(game().ResultModel->FinishRewardData->RewardDatas, (std::vector<framework::RewardData>{{12, 2}}));
}

TEST_F(DailyDrops, CrystalsAndAttributesReachTheDailyAchievements) {
  EnterNormal();
  game().Model->AddCrystal(40);
  const auto& reports = bridge().DailyAchievements;
  // The report carries the crystal total after the gain, not the 40 just added.
  EXPECT_NE(std::find(reports.begin(), reports.end(), std::vector<int>{19, game().Model->CrystalNum.Value()}),
            reports.end());
  // reports refers to this same list, so clearing it leaves just the entries of the next effect.
  bridge().DailyAchievements.clear();
  battle::AttGroup::Require().DoEffect({13, 7});
  // One effect reports all five attributes in a fixed order, including the four that stay at 0.
  EXPECT_EQ(reports, (std::vector<std::vector<int>>{{20, 0}, {21, 0}, {22, 0}, {23, 7}, {24, 0}}));
}

}  // namespace
