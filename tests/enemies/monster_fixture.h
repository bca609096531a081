#pragma once
// A headless battle stage for monster tests: the battle fixture with the monsters' components, a
// stand-in hero (a plain object the monsters chase), a monster pool over the real templates and
// rows that tests shape as they need.
#include <deque>
#include <string>
#include <vector>

#include "battle/battle_bridge.h"
#include "battle/monster_data.h"
#include "battle/monster_pool.h"
#include "enemies/monster.h"
#include "support/battle_fixture.h"

namespace monster_test {

// What the monsters report to the layers above the battle.
class RecordingBattleBridge : public battle::BattleBridge {
 public:
  std::vector<std::vector<int>> DailyAchievements;  // {achievement, value}
  long long DamageMeter = 0;
  void ExecuteDailyAchievement(int achievement, int value, bool) override {
    DailyAchievements.push_back({achievement, value});
  }
  void DamageMeterHit(int damage) override { DamageMeter += damage; }
};

class MonsterFixture : public test_support::BattleFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A row of its own (id 9000 + n), on the template of a chapter-1 kind; kept by the fixture.
  battle::MonsterData& Row(const std::string& prefab = "SlimeNormal");
  // Builds the pool over every row made so far (call after the rows, before Spawn).
  void BuildPool(int initialCapacity = 0);
  // Takes a monster of the row from the pool, sets it up for the wave and places it, as the
  // spawner does; it joins the alive list.
  enemies::Monster* Spawn(const battle::MonsterData& row, engine::Vec2 at, int waveIndex = 0);
  // The application object on a recording bridge (made on first use).
  RecordingBattleBridge& Bridge();
  // Battle pools of plain stand-ins for the pickups and effects a death leaves ("XpStone",
  // "SupplyStone", "BoxStone", "ExecuteKillEX", "HeartText") and the game's monster bullet.
  void MakeDropPools();
  // Live copies of a battle pool now.
  int LiveCount(const std::string& poolId);
  // The texts of the floating numbers shown now.
  std::vector<std::string> FloatingNumbers();
  // The stand-in hero's object (its transform is the monsters' target).
  engine::GameObject* Hero() { return _hero; }
  void PlaceHero(engine::Vec2 at) { _hero->transform()->setPosition(at); }
  // Four solid walls on the stage layer around a box of that size centred on the origin.
  void MakeWalls(engine::Vec2 size);

  battle::MonsterPool* pool = nullptr;
  std::vector<battle::Monster*> alive;

 private:
  std::deque<battle::MonsterData> _rows;
  std::shared_ptr<RecordingBattleBridge> _bridge;
  battle::InGamePoolManager* _pools = nullptr;
  engine::GameObject* _hero = nullptr;
};

}  // namespace monster_test
