// Hits, knock-back, execute kills, death with its presentation and drops, disappearing.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/att_group.h"
#include "battle/att_once.h"
#include "battle/game_helper.h"
#include "battle/in_game_static.h"
#include "engine/physics/collider2d.h"
#include "engine/random.h"
#include "enemies/monster_burn_control.h"
#include "enemies/monster_heart_control.h"
#include "enemies/monster_move.h"
#include "monster_fixture.h"

namespace monster_test {
namespace {

using enemies::Monster;

// Each test starts with a run playing, because hits take no HP outside one, and with the drop
// pools made, so that what a death leaves can be counted with LiveCount.
class MonsterHitTest : public MonsterFixture {
 protected:
  void SetUp() override {
    MonsterFixture::SetUp();
    battle::InGameStatic::SetGameEnterPlaying();
    battle::GameHelper::SetFreezeDropBoxProbability(false);
    MakeDropPools();
  }
  // The play state and the box freeze are static and outlive the fixture. The drops test ends with
  // the freeze on, which would otherwise carry over into whatever runs next.
  void TearDown() override {
    battle::InGameStatic::Reset();
    battle::GameHelper::SetFreezeDropBoxProbability(false);
    MonsterFixture::TearDown();
  }
  // AttOnce takes the critical flag before the damage, the reverse of this helper's order; the
  // knock-back goes in through its own field.
  static battle::AttOnce Hit(int damage, int repel = 0, bool crit = false) {
    battle::AttOnce hit(crit, damage, 0);
    hit.Repeal = repel;
    return hit;
  }
  // Counts the monster's deaths reported through OnDead.
  int* CountDeaths(Monster* m) {
    // The handler and the fixture share the counter, so the returned pointer stays valid until the
    // fixture goes, even if the monster drops its handlers first.
    auto counter = std::make_shared<int>(0);
    _counters.push_back(counter);
    m->Model.OnDead.Add([counter](battle::Monster*) { ++*counter; });
    return counter.get();
  }

 private:
  std::vector<std::shared_ptr<int>> _counters;
};

TEST_F(MonsterHitTest, KnockBackPastResistanceAndClamped) {
  battle::MonsterData& row = Row();
  row.Resistance = 5;
  BuildPool();
  PlaceHero({-5, 0});
  Monster* m = Spawn(row, {0, 0});
  m->Heart(Hit(1, 10));  // r = 5: nothing
  EXPECT_EQ(m->Model.State, battle::MonsterState::Move);
  m->Heart(Hit(1, 16));  // r = 11: 1.1 clamped to 1
  EXPECT_EQ(m->Model.State, battle::MonsterState::Repel);
  EXPECT_EQ(m->Model.Repel, 11);
  StepSeconds(0.9f);
  EXPECT_EQ(m->Model.State, battle::MonsterState::Move);
  // With the hero at x = -5, away means +x. The tolerance of 0.05 tells the clamped push of 1 from
  // an unclamped 1.1.
  EXPECT_NEAR(m->Position().x, 1.0f, 0.05f);  // pushed away from the hero
  // The hit that was too weak to push still did its damage: 100 - 1 - 1 = 98.
  EXPECT_EQ(m->Model.CurrHP.Value(), 98);
}

TEST_F(MonsterHitTest, CriticalFlagFollowsTheLastHit) {
  battle::MonsterData& row = Row();
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  StepFrames(1);
  m->Heart(Hit(5, 0, true));
  EXPECT_TRUE(m->Model.LastHitIsCrit);
  m->DoBurnHeart(1, 2);
  StepFrames(1);
  m->EnableUpdate();
  EXPECT_FALSE(m->Model.LastHitIsCrit);
  // The hit takes 5 and the burn 2, so 100 - 5 - 2 = 93. The burn is the later damage and not
  // critical, which is why the flag has dropped.
  EXPECT_EQ(m->Model.CurrHP.Value(), 93);
  EXPECT_EQ(Bridge().DamageMeter, 0);  // the bridge made after the hits saw none
  m->SimpleHeart(4);
  EXPECT_EQ(Bridge().DamageMeter, 4);
}

TEST_F(MonsterHitTest, HitsAreIgnoredWhileNoRunIsPlaying) {
  battle::MonsterData& row = Row();
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  // Playing ends only after the spawn, so the monster is alive and in place. Together the two hits
  // would take exactly its 100 HP if they counted.
  battle::InGameStatic::SetGameExitPlaying();
  m->Heart(Hit(50));
  m->SimpleHeart(50);
  EXPECT_EQ(m->Model.CurrHP.Value(), 100);
}

TEST_F(MonsterHitTest, ExecuteKillTakesAllButNeverFromABoss) {
  battle::MonsterData& normal = Row();
  // A hit of 10 cannot kill through 1000 HP, so a death here can only be the execute, and the
  // boss's ordinary loss shows as 990.
  normal.HP = 1000;
  battle::MonsterData& boss = Row("SlimeBoss");
  boss.HP = 1000;
  boss.Type = battle::MonsterType::Boss;
  BuildPool();
  battle::AttGroup::Instance()->CanExecuteKill = true;
  battle::AttGroup::Instance()->ExecuteKillPercentage = 1.01f;  // every draw succeeds
  Monster* a = Spawn(normal, {0, 0});
  Monster* b = Spawn(boss, {3, 0});
  int* deaths = CountDeaths(a);
  a->Heart(Hit(10));
  EXPECT_FALSE(a->Model.IsAlive());
  EXPECT_EQ(*deaths, 1);
  EXPECT_EQ(FloatingNumbers(), (std::vector<std::string>{"10"}));  // the hit's own damage
  EXPECT_EQ(LiveCount("ExecuteKillEX"), 1);
  b->Heart(Hit(10));
  EXPECT_EQ(b->Model.CurrHP.Value(), 990);
  StepSeconds(1.6f);
  EXPECT_EQ(LiveCount("ExecuteKillEX"), 0);  // the effect goes back after 1.5 s
}

TEST_F(MonsterHitTest, DeathIsReportedOnceEvenWhenHitAgainInTheSameFrame) {
  battle::MonsterData& row = Row();
  row.HP = 10;
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  int* deaths = CountDeaths(m);
  m->Heart(Hit(10));
  // No frame passes between the three hits, so the later two reach a monster that is already dead
  // but still active, one through each entry point.
  m->SimpleHeart(10);
  m->Heart(Hit(10));
  EXPECT_EQ(*deaths, 1);
  EXPECT_EQ(LiveCount("XpStone"), 1);
  // The monster leaves the alive list and loses its collider at the moment of death; only its
  // object stays on for the presentation.
  EXPECT_TRUE(alive.empty());
  EXPECT_FALSE(m->BodyCollider()->enabled());
  // The death spin ends in the pool.
  EXPECT_TRUE(m->gameObject()->activeSelf());
  StepSeconds(0.85f);
  EXPECT_FALSE(m->gameObject()->activeSelf());
}

TEST_F(MonsterHitTest, OneHitFellsATreeWhileItsPropActionIsOn) {
  battle::MonsterData& row = Row("SlimeTree");
  row.Type = battle::MonsterType::Tree;
  row.MoveType = battle::MonsterDoMoveType::Stand;
  row.HP = 500;
  BuildPool();
  // The bridge has to exist before the kill, since reports made earlier are not recorded.
  RecordingBattleBridge& bridge = Bridge();
  Monster* tree = Spawn(row, {0, 0});
  // At 500 HP a hit of 1 is harmless, so the same hit killing later shows that the granted action
  // decides it.
  tree->Heart(Hit(1));
  EXPECT_TRUE(tree->Model.IsAlive());
  EXPECT_FALSE(tree->NeedKillDirection());
  battle::AttGroup::Instance()->DoEffect({1106, 1});  // grants special action 1106 (type 106)
  EXPECT_TRUE(tree->NeedKillDirection());
  tree->Heart(Hit(1));
  EXPECT_FALSE(tree->Model.IsAlive());
  // Trees report their deaths (InGameKillTree 25); the effect above reported attributes.
  EXPECT_EQ(std::count(bridge.DailyAchievements.begin(), bridge.DailyAchievements.end(), std::vector<int>{25, 1}), 1);
}

TEST_F(MonsterHitTest, SelfExplodingMonsterLiesStillThenVanishesWithoutTheSpin) {
  battle::MonsterData& row = Row();
  row.HP = 5;
  row.Skill = {11};  // SelfExplode, 1 s
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  // The killing hit also carries a knock-back of 50, and the unchanged position below shows that
  // it does not move the corpse.
  m->Heart(Hit(5, 50));
  // An ordinary death has left the stage by 0.85 s, so still being active at 0.9 s sets this one
  // apart. The next step reaches 1.1 s, past the skill's 1 s.
  StepSeconds(0.9f);
  EXPECT_TRUE(m->gameObject()->activeSelf());
  EXPECT_EQ(m->transform()->localScale, (engine::Vec2{1, 1}));
  EXPECT_EQ(m->Position(), (engine::Vec2{0, 0}));
  StepSeconds(0.2f);
  EXPECT_FALSE(m->gameObject()->activeSelf());
}

TEST_F(MonsterHitTest, DropsFollowTheRowsChancesAndTheAdCounters) {
  battle::MonsterData& noValue = Row();
  noValue.HP = 1;
  // The drop chance is certain, so a missing stone can only come from the XP of 0.
  noValue.XpDropPrec = 1;
  noValue.XP = 0;
  battle::MonsterData& rich = Row();
  rich.HP = 1;
  rich.XP = 2.5f;
  rich.XpDropPrec = 1;
  rich.SupplyDropPrec = 1;
  rich.BoxDropPrec = 1;
  BuildPool();
  Spawn(noValue, {0, 0})->Heart(Hit(1));
  EXPECT_EQ(LiveCount("XpStone"), 0);

  // Spawn uses wave index 0 by default, and a counter of 1 covers that wave: supply drops twice,
  // while XP and box still drop once.
  battle::AttGroup::Instance()->TreeDropSupplyDoubleWaveNum = 1;
  Monster* m = Spawn(rich, {2, 0});
  m->Heart(Hit(1));
  EXPECT_EQ(LiveCount("XpStone"), 1);
  EXPECT_EQ(LiveCount("SupplyStone"), 2);
  EXPECT_EQ(LiveCount("BoxStone"), 1);

  battle::GameHelper::SetFreezeDropBoxProbability(true);
  Spawn(rich, {4, 0})->Heart(Hit(1));
  // Nothing is picked up, so the counts run on from the previous kill. XP rising from 1 to 2
  // proves that this monster did drop, while the frozen box count stays at 1.
  EXPECT_EQ(LiveCount("BoxStone"), 1);
  EXPECT_EQ(LiveCount("XpStone"), 2);
}

TEST_F(MonsterHitTest, DisappearingCountsAsLeavingButDropsNothing) {
  battle::MonsterData& row = Row();
  // Supply would be certain on a real death, so finding none means that disappearing skips the
  // drops.
  row.SupplyDropPrec = 1;
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  int* deaths = CountDeaths(m);
  m->Disappear();
  EXPECT_EQ(*deaths, 1);
  EXPECT_TRUE(alive.empty());
  EXPECT_EQ(LiveCount("XpStone"), 0);
  EXPECT_EQ(LiveCount("SupplyStone"), 0);
  StepSeconds(0.55f);
  EXPECT_FALSE(m->gameObject()->activeSelf());
}

TEST_F(MonsterHitTest, ClearedMonstersLeaveWithoutADeath) {
  battle::MonsterData& row = Row();
  row.SupplyDropPrec = 1;
  BuildPool();
  Monster* m = Spawn(row, {0, 0});
  int* deaths = CountDeaths(m);
  // Unlike Disappear, this ends the monster's life without raising OnDead, so listeners that count
  // deaths do not see it; the object still goes back after its presentation.
  m->ClearDead();
  EXPECT_FALSE(m->Model.IsAlive());
  EXPECT_EQ(*deaths, 0);
  EXPECT_EQ(LiveCount("SupplyStone"), 0);
  StepSeconds(0.85f);
  EXPECT_FALSE(m->gameObject()->activeSelf());
}

}  // namespace
}  // namespace monster_test
