// Ten minutes of battle, headless: the chapter's middle wave over and over, the hero too strong to
// fall. Once the first five minutes have grown the pools to the battle's peak, no pool makes more
// than the few objects a later peak can take, the scene holds as many components (but theirs) and
// the process's memory stays where it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "battle/att_group.h"
#include "battle/chapter_data.h"
#include "battle/fight_flow.h"
#include "battle/in_game.h"
#include "battle/in_game_pool_manager.h"
#include "battle/monster_data.h"
#include "battle/monster_pool.h"
#include "combat/main_player.h"
#include "engine/engine.h"
#include "engine/sanitizer.h"
#include "framework/object_recycler.h"
#include "support/first_battle.h"

namespace {

using test_support::FirstBattleFixture;

constexpr int kWaves = 20;         // 20 waves of 30 s: ten minutes
constexpr int kWaveSeconds = 30;
constexpr int kWarmUpWaves = 10;   // the pools grow to the run's peak during the first five minutes

// Resident memory of the process in kilobytes.
long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct PoolCount {
  int made = 0;               // objects the pool has made so far
  size_t copyComponents = 0;  // the components one of its copies holds
};

PoolCount CountOf(const framework::ObjectRecycler& pool) {
  PoolCount count{pool.InstantiatedCount(), 0};
  for (const auto& copy : pool.GetObjectList())
    if (framework::RecyclableObject* object = copy.Get()) {
      count.copyComponents = object->gameObject()->GetComponentsInChildren<engine::Component>(true).size();
      break;
    }
  return count;
}

// Every pool's count, by pool ("monster 101", "XpStone", ...).
std::map<std::string, PoolCount> PoolCounts() {
  std::map<std::string, PoolCount> counts;
  if (battle::InGamePoolManager::IsInited()) {
    battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance();
    for (const auto& info : pools->PoolInfos())
      if (framework::ObjectRecycler* pool = pools->GetPool(info.ID)) counts[info.ID] = CountOf(*pool);
  }
  if (battle::MonsterPool::IsInited()) {
    for (const battle::MonsterData& row : battle::MonsterDataConfig::Instance().All())
      if (framework::ObjectRecycler* pool = battle::MonsterPool::Instance()->GetPool(row.IntID))
        counts["monster " + std::to_string(row.IntID)] = CountOf(*pool);
  }
  return counts;
}

class BattleSoak : public FirstBattleFixture {};

TEST_F(BattleSoak, TenMinutesKeepThePoolsAndTheMemoryFlat) {
  bool prepared = false;
  int warmWave = -1;
  std::map<std::string, PoolCount> warmCounts;
  long warmKb = 0;
  size_t warmComponents = 0;
  int peakAlive = 0;
  // The last wave has no boss to end the run: the soak ends with its time.
  const Outcome outcome = PlayChapter(kWaves * kWaveSeconds, 1.0f / 60.0f, [&](FirstBattleFixture& f) {
    battle::InGame* game = f.playingGame();
    if (!game) return;
    battle::FightFlowModel& clock = *game->FightFlow->Model;
    if (!prepared) {
      // The middle wave of the chapter, twenty times; a hero no monster can bring down.
      prepared = true;
      battle::WaveData wave = clock.AllWaveList.at(clock.AllWaveList.size() / 2 - 1);
      wave.Time = kWaveSeconds;
      clock.AllWaveList.assign(kWaves, wave);
      battle::AttGroup& att = *battle::AttGroup::Instance();
      att.DoEffect({1, 1000000});  // max HP
      att.DoEffect({4, 500});      // damage %
      game->Player->ResetHPFull();
    }
    // Nor can a curse the shop sells (a share of the health lost every second): the soak is about
    // the pools, so the hero's health is filled again whenever it has fallen to half.
    framework::WrapperData<int>* hp = game->Player->CurrentHp();
    if (hp && hp->Value() < battle::AttGroup::Instance()->MaxHP.Value() / 2) game->Player->ResetHPFull();
    peakAlive = std::max(peakAlive, static_cast<int>(game->FightFlow->MonsterModel->AliveMonsters.size()));
    if (clock.WaveIndex == kWarmUpWaves && warmWave < 0) {
      warmWave = clock.WaveIndex;
      warmCounts = PoolCounts();
      warmKb = ResidentKb();
      warmComponents = engine::Engine::Get()->ComponentCount();
    }
  });
  ASSERT_GE(warmWave, 0) << outcome.Describe();
  EXPECT_NE(outcome.state, battle::InGameState::Failed) << outcome.Describe();
  EXPECT_GE(outcome.waveIndex, kWaves - 2) << outcome.Describe();
  EXPECT_GT(outcome.kills, 500);
  const auto endCounts = PoolCounts();
  EXPECT_FALSE(endCounts.empty());
  size_t grownComponents = 0;  // held by the copies made after the warm-up
  for (const auto& [pool, end] : endCounts) {
    const auto it = warmCounts.find(pool);
    const int warm = it == warmCounts.end() ? 0 : it->second.made;
    const int count = end.made;
    // Wooden chests lie on the map until the hero's weapons happen to break them, and a magnet
    // until the hero walks into it (then it flies a moment with the crystals it draws), so how many
    // lie there at once follows the bot's path (3 to 7 chests, 1 to 3 magnets in ten minutes): a
    // few more copies are no leak, a pool that keeps growing is.
    // Hit effects live a moment each, so how many show at once follows the hits per second, which
    // rise with the hero's arsenal all run long: half as many again is no leak, one left over per
    // hit (hundreds of hits a wave) is.
    // A dying monster keeps its copy while its death plays, so a burst of kills beside a full
    // crowd (a hero with the shop's whole arsenal) can hold a copy or two more than the warm-up saw:
    // two more are no leak, a copy left over per kill (hundreds a run) is.
    const bool hitEffect = pool.rfind("HitEffect", 0) == 0;
    const bool monster = pool.rfind("monster ", 0) == 0;
    const int slack = pool == "WoodenChest" ? 4 : pool == "MagnetStone" ? 1 : hitEffect ? std::max(4, warm / 2) : monster ? 2 : 0;
    EXPECT_LE(count, warm + slack) << pool << " made more objects after the warm-up";
    if (count > warm) grownComponents += static_cast<size_t>(count - warm) * end.copyComponents;
  }
  const long endKb = ResidentKb();
  std::printf("soak: %s; peak %d monsters alive; resident %ld kB after the warm-up, %ld kB at the end\n",
              outcome.Describe().c_str(), peakAlive, warmKb, endKb);
  // AddressSanitizer keeps freed blocks in its quarantine, so resident memory says nothing there; the
  // pool and component counts still do.
  if (!engine::kAddressSanitizer) {
    EXPECT_LT(endKb - warmKb, 8 * 1024) << "memory grew during the soak";
  }
  // A pooled monster adds its extension object the first time it is used; nothing else appears
  // but the copies that the pools made after the warm-up.
  EXPECT_LE(engine().ComponentCount(), warmComponents + 32 + grownComponents);
}

}  // namespace
