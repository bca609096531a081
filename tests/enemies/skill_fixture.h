#pragma once
// A headless stage for monster skill tests: the real hero (its damage entry, its body on the
// player layer), the game's battle pools, the first map, and a monster pool over rows the tests
// shape. Monsters are stepped with the frames, as the fight flow steps its alive list.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/monster_data.h"
#include "battle/monster_pool.h"
#include "combat/base_bullet.h"
#include "enemies/monster.h"
#include "enemies/monster_skill_data.h"
#include "support/hero_fixture.h"

namespace monster_test {

class SkillAssetRoot;

class SkillFixture : public test_support::HeroFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  combat::MainPlayer& Hero() { return hero(); }
  // A skill row of its own (id 9100 + n); kept by the fixture and found by the skill table.
  enemies::MonsterSkillData& Skill(enemies::MonsterSkillType type, std::vector<float> parameters, float cd = 0,
                                   int spawnId = 0);
  // A monster row (id 9000 + n) with those skills, on a chapter-1 template that stands still.
  battle::MonsterData& Row(std::vector<int> skills, const std::string& prefab = "SlimeNormal");
  // Builds the pool over every row made so far (call after the rows, before Spawn).
  void BuildPool();
  // A monster of the row, set up for wave 0 and placed; it joins the alive list.
  enemies::Monster* Spawn(const battle::MonsterData& row, engine::Vec2 at);
  // Takes the monster out of play and back to its pool at once, as a won run's clearing ends.
  void Recycle(enemies::Monster* m);
  // Steps the alive monsters and the frames for the seconds.
  void Run(float seconds);
  void PlaceHero(engine::Vec2 at);
  engine::Vec2 HeroAt();
  int HeroHp();
  // The live copies of a battle pool now.
  int Live(const std::string& poolId);
  template <class T>
  std::vector<T*> LiveOf(const std::string& poolId);
  // The live monster bullets' velocities.
  std::vector<engine::Vec2> BulletVelocities();

  std::vector<battle::Monster*> alive;

 private:
  std::shared_ptr<SkillAssetRoot> _assetRoot;
  std::deque<battle::MonsterData> _rows;
  std::deque<enemies::MonsterSkillData> _skills;
};

template <class T>
std::vector<T*> SkillFixture::LiveOf(const std::string& poolId) {
  std::vector<T*> out;
  framework::ObjectRecycler* pool = battle::InGamePoolManager::Instance()->GetPool(poolId);
  if (!pool) return out;
  for (const auto& ref : pool->GetObjectList())
    if (ref.Get() && !ref->IsAvailabe())
      if (T* t = ref->gameObject()->template GetComponent<T>()) out.push_back(t);
  return out;
}

}  // namespace monster_test
