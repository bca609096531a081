// A battle of a thousand monsters, and a small one of a hundred, once its bullets and effects have
// reached their working level, allocates nothing frame after frame: pools serve their copies again,
// routines, jobs, tweens, effects and contacts reuse their room (a small crowd reaches new peaks of
// routines and rising numbers long after a large one has grown past them). A count, not a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/att_group.h"
#include "battle/chapter_data.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_model.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/in_game.h"
#include "battle/in_game_pool_manager.h"
#include "battle/monster.h"
#include "battle/monster_data.h"
#include "battle/monster_pool.h"
#include "combat/base_bullet.h"
#include "combat/main_player.h"
#include "engine/object_arena.h"
#include "engine/random.h"
#include "engine/sanitizer.h"
#include "alloc_counter.h"
#include "framework/object_recycler.h"
#include "support/first_battle.h"

namespace {

using test_support::FirstBattleFixture;

constexpr int kCrowdBatch = 5;            // monsters of one kind placed in one frame, as a wave's batch
constexpr int kCrowdArrivalFrames = 600;  // the batches come over the first 10 s
constexpr int kCrowdWarmUpFrames = 1200;  // then 20 s: bullets (8 s of life) and effects at their level
constexpr int kCrowdMeasuredFrames = 300;

class CrowdFrameAllocations : public FirstBattleFixture, public testing::WithParamInterface<int> {};

// Every `new` and every block the object arena cuts anew for an object or a routine.
uint64_t CrowdAllocations() { return alloc_counter::Allocations() + engine::ObjectArena::freshBlocks(); }

int LiveMonsterBullets() {
  const framework::ObjectRecycler* pool = battle::InGamePoolManager::Instance()->GetPool(combat::MonsterBullet::PoolID);
  int live = 0;
  if (pool)
    for (const auto& ref : pool->GetObjectList()) live += ref.Get() && !ref->IsAvailabe();
  return live;
}

TEST_P(CrowdFrameAllocations, ABattleInItsSteadyStateAllocatesNothingAFrame) {
  const int crowd = GetParam();
  if (engine::kAddressSanitizer) GTEST_SKIP() << "that build allocates each object afresh";
  // The crowd's batches: the chapter's kinds in turn (trees and bosses left out), each batch at a
  // frame drawn from the seeded stream.
  std::vector<const battle::MonsterData*> rows;
  struct Batch {
    int frame = 0;
    const battle::MonsterData* row = nullptr;
  };
  std::vector<Batch> batches;
  size_t nextBatch = 0;
  int frame = -1, measured = 0, allocatingFrames = 0, bullets = 0, alive = 0;
  uint64_t last = 0, made = 0;
  const float seconds = static_cast<float>(kCrowdArrivalFrames + kCrowdWarmUpFrames + kCrowdMeasuredFrames) / 60 + 5;
  bool held = false;
  PlayChapter(seconds, 1.0f / 60.0f, [&](FirstBattleFixture& f) {
    if (!held && f.game() && f.game()->IsElementInited()) {
      // The wave clock held on one endless, empty wave, before the first wave's spawning starts.
      battle::WaveData endless;
      endless.Time = 1 << 20;
      f.game()->FightFlow->Model->AllWaveList.assign(1, endless);
      held = true;
    }
    battle::InGame* game = f.playingGame();
    if (!game || !held) return;
    if (frame < 0) {
      // A hero no crowd can bring down, standing with the weapon it took (the bot's own choices
      // are no part of the game's frame).
      battle::AttGroup::Instance()->DoEffect({1, 1000000});
      game->Player->ResetHPFull();
      f.player()->setEnabled(false);
      for (const battle::MonsterData* row : battle::MonsterDataConfig::Instance().GetDataByChapter(1))
        if (!row->IsBoss() && !row->IsTree()) rows.push_back(row);
      ASSERT_FALSE(rows.empty());
      for (int i = 0; i < crowd / kCrowdBatch; ++i)
        batches.push_back({engine::Random::Range(0, kCrowdArrivalFrames), rows[static_cast<size_t>(i) % rows.size()]});
      std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.frame < b.frame; });
    }
    ++frame;
    auto* hero = dynamic_cast<combat::MainPlayer*>(game->Player);
    ASSERT_NE(hero, nullptr);
    for (; nextBatch < batches.size() && batches[nextBatch].frame <= frame; ++nextBatch)
      for (int i = 0; i < kCrowdBatch; ++i) {
        const battle::MonsterData* row = batches[nextBatch].row;
        battle::Monster* m = battle::MonsterPool::Instance()->CreateObject(row->IntID);
        ASSERT_NE(m, nullptr);
        m->Init(hero->CenterTransform(), row, 5);
        m->Model.CurrHP.ResetValue(1 << 30);
        m->Model.MaxHP = 1 << 30;
        m->transform()->setPosition({engine::Random::Range(-7.0f, 7.0f), engine::Random::Range(-11.0f, 11.0f)});
        game->FightFlow->MonsterModel->SpawnMonster(m);
      }
    const int start = kCrowdArrivalFrames + kCrowdWarmUpFrames;
    if (frame == start) last = CrowdAllocations();
    if (frame > start && frame <= start + kCrowdMeasuredFrames) {
      const uint64_t now = CrowdAllocations();
      made += now - last;
      allocatingFrames += now != last;
      last = now;
      ++measured;
    }
    if (frame == start + kCrowdMeasuredFrames) {
      bullets = LiveMonsterBullets();
      alive = static_cast<int>(game->FightFlow->MonsterModel->AliveMonsters.size());
    }
  });
  ASSERT_EQ(measured, kCrowdMeasuredFrames) << "the battle left its Playing state";
  EXPECT_GE(alive, crowd);  // and the first wave's few
  EXPECT_GT(bullets, crowd / 10) << "the shooters' bullets are in the air";
  EXPECT_EQ(made, 0u) << allocatingFrames << " of " << kCrowdMeasuredFrames << " frames allocated";
}

INSTANTIATE_TEST_SUITE_P(Crowds, CrowdFrameAllocations, testing::Values(100, 1000),
                         [](const testing::TestParamInfo<int>& info) { return "Monsters" + std::to_string(info.param); });

}  // namespace
