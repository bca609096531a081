// Spawning in a running battle: the generator's pipelines, the spawner's marks and checks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/fight_flow.h"
#include "battle/fight_flow_monster_spawner.h"
#include "battle/game_map.h"
#include "battle/game_mode_delegate.h"
#include "battle/in_game.h"
#include "battle/in_game_model.h"
#include "battle/battle_components.h"
#include "battle/chapter_data.h"
#include "console_capture.h"
#include "battle/in_game_pool_manager.h"
#include "battle/in_game_static.h"
#include "battle/in_game_weapon_model.h"
#include "battle/monster_data.h"
#include "battle/monster_pool.h"
#include "battle/spawn_mark.h"
#include "battle/weapon_data.h"
#include "enemies/monster_components.h"
#include "support/battle_sides.h"

namespace {

using battle::FightFlowMonsterSpawner;
using battle::InGameState;
using battle::SpawnMark;

nlohmann::json MarkTemplate(float seconds) {
  nlohmann::json animator = {{"type", "Animator"},
                             {"defaultState", "Spawn"},
                             {"states", {{{"name", "Spawn"}, {"length", seconds}, {"tracks", {{"scale", {{0, 0}, {seconds, 1}}}}}}}}};
  return {{"name", "SpawnMark"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "circle"}}, {{"type", "SpawnMark"}}, animator}}};
}

class Spawning : public test_support::BattleRunFixture {
 protected:
  void SetUp() override {
    BattleRunFixture::SetUp();
    enemies::RegisterMonsterComponents();
    battle::RegisterBattleComponents();
    OnBuild = [](battle::BattleSceneParts&) {
      std::vector<framework::ObjectPoolInfo> pools{
          {SpawnMark::PoolID, framework::ObjectTemplate::FromDocument(MarkTemplate(0.5f)), 4}};
      engine::GameObject::Create("Pools")->AddComponent<battle::InGamePoolManager>(std::move(pools));
    };
  }
  void Play() {
    EnterNormal();
    screens().PickWeapon(1);
    ASSERT_EQ(state(), InGameState::Playing);
  }
  std::vector<battle::Monster*>& Alive() { return flow().MonsterModel->AliveMonsters; }
  FightFlowMonsterSpawner& Spawner() { return *flow().GetController<FightFlowMonsterSpawner>(); }
};

TEST_F(Spawning, UniformGroupsComeOnTheRingEveryPeriodBehindTheirMarks) {
  Play();
  // Chapter 1, wave 1: two monsters of sub id 1 every 3 s; the generator starts 1 s into Working.
  const battle::MapRange* range = battle::GameMap::Current()->Range;
  ASSERT_NE(range, nullptr);
  StepSeconds(3.9f);
  EXPECT_EQ(Spawner().PendingSpawns(), 0);  // 1 s until the generator starts, then 3 s
  StepSeconds(0.3f);
  EXPECT_TRUE(Alive().empty());
  EXPECT_EQ(Spawner().PendingSpawns(), 2);  // the marks are playing
  StepSeconds(0.5f);
  ASSERT_EQ(Alive().size(), 2u);
  for (battle::Monster* m : Alive()) {
    EXPECT_NEAR(m->transform()->position().Length(), flow().SpwanRadius, 1e-3f);
    EXPECT_TRUE(range->IsInMoveArea(m->transform()->position()));
    ASSERT_NE(m->Data, nullptr);
    EXPECT_EQ(m->Data->ChapterSubID, 1);
  }
  StepSeconds(3);
  EXPECT_EQ(Alive().size(), 4u);
  // The marks went back to their pool, which made no copies beyond its first ones.
  EXPECT_EQ(battle::InGamePoolManager::Instance()->GetPool(SpawnMark::PoolID)->InstantiatedCount(), 4);
}

TEST_F(Spawning, AMarkThatEndsDuringATakePhasePlacesNothing) {
  Play();
  StepSeconds(4.2f);
  ASSERT_EQ(Spawner().PendingSpawns(), 2);
  game().Model->AddUpgradeNum(1);
  game().ChangeToTakeState();  // a level-up choice: the fight pauses while the marks play on
  ASSERT_EQ(state(), InGameState::Take);
  StepSeconds(1);
  EXPECT_EQ(Spawner().PendingSpawns(), 0);
  EXPECT_TRUE(Alive().empty());
}

// A boss is not lost that way: the last wave ends only on its boss's death, so a level-up choice
// while the boss's mark plays would leave the run without an end. It comes when the fight resumes.
TEST_F(Spawning, ABossWhoseMarkEndsDuringATakePhaseComesWhenTheFightResumes) {
  Play();
  const battle::MonsterData* boss = battle::MonsterDataConfig::Instance().GetChapterMonster(1, 10);
  ASSERT_TRUE(boss && boss->IsBoss());
  auto bossAlive = [&] {
    for (battle::Monster* m : Alive())
      if (m->Data == boss) return true;
    return false;
  };
  Spawner().DoSpawnMonster(*boss, {3, 3});
  game().Model->AddUpgradeNum(1);
  game().ChangeToTakeState();
  ASSERT_EQ(state(), InGameState::Take);
  StepSeconds(1);
  EXPECT_EQ(Spawner().PendingSpawns(), 0);
  EXPECT_FALSE(bossAlive()) << "placed while the fight is halted";
  game().SetState(InGameState::Playing);
  StepFrames(1);
  EXPECT_TRUE(bossAlive()) << "the boss was lost";
  // Once only: a later halt and resume places no second boss.
  game().Model->AddUpgradeNum(1);
  game().ChangeToTakeState();
  game().SetState(InGameState::Playing);
  StepFrames(1);
  int bosses = 0;
  for (battle::Monster* m : Alive()) bosses += m->Data == boss ? 1 : 0;
  EXPECT_EQ(bosses, 1);
}

TEST_F(Spawning, AMonsterIsNotPlacedOnTheHerosSpotUnlessNothingElseIsLeft) {
  Play();
  const battle::MonsterData* row = battle::MonsterDataConfig::Instance().GetChapterMonster(1, 1);
  ASSERT_NE(row, nullptr);
  // Nothing alive and no heap monsters in this wave: placed even on the hero.
  Spawner().DoSpawnMonster(*row, {0.2f, 0});
  StepSeconds(0.7f);
  ASSERT_EQ(Alive().size(), 1u);
  // With a moving monster alive, a point within 1 of the hero is refused.
  Spawner().DoSpawnMonster(*row, {0.5f, 0.5f});
  StepSeconds(0.7f);
  EXPECT_EQ(Alive().size(), 1u);
  Spawner().DoSpawnMonster(*row, {2, 0});
  StepSeconds(0.7f);
  EXPECT_EQ(Alive().size(), 2u);
}

// A count beyond what a battle holds is cut to one pipeline's worth, with an error, instead of
// spawning inside one frame for good.
TEST_F(Spawning, AHugeSpawnCountIsCutAndReported) {
  Play();
  const battle::MonsterData* row = battle::MonsterDataConfig::Instance().GetChapterMonster(1, 1);
  ASSERT_NE(row, nullptr);
  battle_test::ConsoleCapture console;
  Spawner().DoSpawn(2000000000, *row, engine::Vec2{3, 3});
  EXPECT_EQ(console.Count("Asked to spawn 2000000000 of monster"), 1);
  EXPECT_EQ(console.Count("spawning " + std::to_string(battle::kMaxPipelineMonsters)), 1);
}

// However the crowd grows (here one call far past it, as a splitter of its own kind would over
// time), it stops at the battle's cap with one warning; a boss still has room, and a larger cap
// lets the crowd grow again without a second warning.
TEST_F(Spawning, TheCrowdStopsAtItsCapWithOneWarningButABossStillComes) {
  Play();
  const battle::MonsterData* row = battle::MonsterDataConfig::Instance().GetChapterMonster(1, 1);
  const battle::MonsterData* boss = battle::MonsterDataConfig::Instance().GetChapterMonster(1, 9);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(boss && boss->IsBoss());
  EXPECT_GE(Spawner().MaxAliveMonsters, 1500) << "well above the largest crowd a chapter designs";
  Spawner().MaxAliveMonsters = 6;
  battle_test::ConsoleCapture console;
  Spawner().DoSpawn(10, *row, engine::Vec2{3, 3});
  EXPECT_EQ(Spawner().PendingSpawns(), 6);
  StepSeconds(0.7f);
  EXPECT_EQ(Alive().size(), 6u);
  Spawner().DoSpawn(5, *row, engine::Vec2{3, 3});
  Spawner().DoSpawnMonster(*boss, {4, 4});
  StepSeconds(0.7f);
  EXPECT_EQ(Alive().size(), 7u) << "a boss has room beyond the cap";
  EXPECT_EQ(console.Count("the most a battle holds"), 1);
  Spawner().MaxAliveMonsters = 8;
  Spawner().DoSpawn(5, *row, engine::Vec2{3, 3});
  StepSeconds(0.7f);
  EXPECT_EQ(Alive().size(), 8u);
  EXPECT_EQ(console.Count("the most a battle holds"), 1) << "one warning a battle";
}

// In trial play a boss fired in a wave's first five seconds waits for the wave's last 20 seconds.
// In a wave of 25 seconds or less those come at once: a release within the first five seconds is
// held back again, and the boss arrives with the first release after them.
TEST_F(Spawning, TheTrialBossOfAShortWaveArrives) {
  EnterTrial(framework::CharacterName::Ranger);
  game().Strategy().AfterSelectedWeaponDo(game());  // the trial's entry sequence has ended
  ASSERT_EQ(state(), InGameState::Playing);
  flow().Model->AllWaveList[static_cast<size_t>(flow().Model->WaveIndex)].Time = 25;
  flow().Model->WaveTime = 2;
  const battle::MonsterData* boss = battle::MonsterDataConfig::Instance().GetChapterMonster(1, 9);
  ASSERT_TRUE(boss && boss->IsBoss());
  Spawner().DoSpawnMonster(*boss, {3, 3});
  EXPECT_EQ(flow().MonsterModel->DelayBoss, boss);
  StepUntil([&] { return flow().Model->WaveTime >= 4; }, 10);
  StepSeconds(0.7f);
  EXPECT_EQ(flow().MonsterModel->DelayBoss, boss) << "released in the first five seconds: held back again";
  for (battle::Monster* m : Alive()) EXPECT_NE(m->Data, boss);
  StepUntil([&] { return flow().Model->WaveTime >= 6; }, 10);
  StepSeconds(0.7f);
  EXPECT_EQ(flow().MonsterModel->DelayBoss, nullptr);
  bool placed = false;
  for (battle::Monster* m : Alive()) placed = placed || m->Data == boss;
  EXPECT_TRUE(placed) << "the held-back boss was lost";
}

TEST_F(Spawning, MergingWeaponsKeepsTheSlot) {
  EnterNormal();
  const auto& table = battle::WeaponDataConfig::Instance();
  const battle::WeaponData* a = table.GetConfigByID(5);
  const battle::WeaponData* b = table.GetConfigByID(9);
  auto* control = game().GetController<battle::InGameWeaponControl>();
  // [A, B, A]: slot 0 onto slot 2 gives [B, A+], slot 2 onto slot 0 gives [A+, B].
  for (auto [from, to, expected] : std::vector<std::tuple<int, int, std::vector<int>>>{{0, 2, {9, 6}}, {2, 0, {6, 9}}}) {
    while (!game().WeaponModel->EquipWeapons.empty()) game().DropWeapon(0);
    for (const battle::WeaponData* w : {a, b, a}) game().AddNewWeapon(*w, -1);
    control->TryMergeWeapon(from, to);
    std::vector<int> ids;
    for (const battle::WeaponData* w : game().WeaponModel->EquipWeapons) ids.push_back(w->IntID);
    EXPECT_EQ(ids, expected) << from << " onto " << to;
    EXPECT_EQ(hero().Weapons, expected);
  }
  // A newly won weapon merges into the equipped one of its id, in that slot.
  while (!game().WeaponModel->EquipWeapons.empty()) game().DropWeapon(0);
  for (const battle::WeaponData* w : {b, a}) game().AddNewWeapon(*w, -1);
  int slot = -1;
  EXPECT_TRUE(control->CanMergeInOwn(*a, slot));
  EXPECT_EQ(slot, 1);
  control->UseNewWeaponMerge(*a);
  EXPECT_EQ(hero().Weapons, (std::vector<int>{9, 6}));
  // The top of a chain merges nowhere.
  EXPECT_FALSE(control->CanMergeInOwn(*table.GetConfigByID(8), slot));
  EXPECT_EQ(slot, -1);
  EXPECT_EQ(game().WeaponModel->GetEquipMeleeWeaponNum(), 2);
}

TEST_F(Spawning, PickupsRaiseTheRunsCountersAndTakePhases) {
  Play();
  const int before = game().Model->CrystalNum.Value();
  battle::InGameStaticEvent::OnPickCrystal.Invoke(1);
  EXPECT_EQ(game().Model->CrystalNum.Value(), before + 1);
  hero().PickCoin.Invoke(50);
  EXPECT_EQ(game().Model->CoinNum.Value(), 50);
  AutoplayScreens = false;
  hero().PickBox.Invoke();
  EXPECT_EQ(state(), InGameState::Take);
}

}  // namespace
