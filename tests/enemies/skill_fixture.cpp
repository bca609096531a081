/*
 * Runs monster skill tests on the game's own assets, with the skill table swapped for one the test
 * builds. A test first shapes its rows with Skill and Row, and BuildPool then writes the skills to
 * a temporary config folder and gives the pool pointers to the monster rows. Spawn takes monsters
 * from that pool, and Run steps them. The alive list ties these together: the pool is given its
 * address, Spawn adds to it, and a death or Recycle takes the monster out. The rows must outlive
 * the pool's use of them, which sets the order in TearDown.
 */
#include "skill_fixture.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "battle/in_game_static.h"
#include "combat/base_bullet.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/resources.h"
#include "enemies/monster_circle_bullet_delegate.h"
#include "enemies/monster_components.h"

namespace monster_test {

namespace fs = std::filesystem;

// The game's assets seen through links, with a skill table of the test's own: every folder and
// every config file but the skill table is the game's.
class SkillAssetRoot {
 public:
  // The config folder is made for real and filled with links file by file. Were it one link like
  // the others, WriteSkills would write into the game's own folder.
  SkillAssetRoot() {
    const fs::path game = GAME_ASSET_ROOT;
    for (const auto& entry : fs::directory_iterator(game)) {
      if (entry.path().filename() == "config") continue;
      fs::create_directory_symlink(entry.path(), dir_.path() / entry.path().filename());
    }
    fs::create_directory(dir_.path() / "config");
    for (const auto& entry : fs::directory_iterator(game / "config")) {
      // Left out because opening a linked table for writing would follow the link and overwrite
      // the game's file. Until WriteSkills runs, this root has no skill table.
      if (entry.path().filename() == "MonsterSkillDataConfig.json") continue;
      fs::create_symlink(entry.path(), dir_.path() / "config" / entry.path().filename());
    }
    engine::Resources::SetRoot(dir_.path());
  }
  // The body runs before dir_ is destroyed, so the resource root stops pointing at the folder
  // first.
  ~SkillAssetRoot() { engine::Resources::SetRoot({}); }
  void WriteSkills(const std::deque<enemies::MonsterSkillData>& skills) const {
    nlohmann::json rows = nlohmann::json::array();
    for (const enemies::MonsterSkillData& s : skills)
      rows.push_back({{"IntID", s.IntID}, {"Name", s.Name}, {"Des", ""}, {"Type", static_cast<int>(s.Type)},
                      {"Parameters", s.Parameters}, {"CD", s.CD}, {"SpawnID", s.SpawnID}});
    std::ofstream(dir_.path() / "config" / "MonsterSkillDataConfig.json") << rows.dump();
  }

 private:
  test_support::TempDir dir_;
};


void SkillFixture::SetUp() {
  // Comes before the base set-up, so that whatever it loads is looked up under the linked root.
  _assetRoot = std::make_shared<SkillAssetRoot>();
  enemies::RegisterMonsterComponents();
  HeroFixture::SetUp();
  enemies::RegisterMonsterComponents();
  enemies::MonsterSkillDataConfig::FreeInstance();
  enemies::VenomArea::ResetClock();
}

void SkillFixture::TearDown() {
  alive.clear();
  HeroFixture::TearDown();
  enemies::MonsterSkillDataConfig::FreeInstance();
  battle::InGameStatic::Reset();
  _assetRoot.reset();
  // Cleared after the base tear-down, because the pool was given the addresses of these rows.
  _rows.clear();
  _skills.clear();
}

enemies::MonsterSkillData& SkillFixture::Skill(enemies::MonsterSkillType type, std::vector<float> parameters, float cd,
                                               int spawnId) {
  // A deque keeps references to earlier rows valid as it grows, so a test can hold several and
  // edit them until BuildPool writes them out. The first row gets id 9101.
  enemies::MonsterSkillData& s = _skills.emplace_back();
  s.IntID = 9100 + static_cast<int>(_skills.size());
  s.Type = type;
  s.Parameters = std::move(parameters);
  s.CD = cd;
  s.SpawnID = spawnId;
  return s;
}

battle::MonsterData& SkillFixture::Row(std::vector<int> skills, const std::string& prefab) {
  battle::MonsterData& row = _rows.emplace_back();
  row.IntID = 9000 + static_cast<int>(_rows.size());
  row.Chapter = 1;
  row.ChapterSubID = static_cast<int>(_rows.size());
  row.HP = 100;
  row.Attack = 10;
  row.MoveSpeed = 100;
  row.MoveType = battle::MonsterDoMoveType::Stand;
  row.ColliderDamagePerc = 1;
  row.BulletDamagePrec = 1;
  row.BulletSpeed = 100;
  row.Skill = std::move(skills);
  row.PrefabName = prefab;
  return row;
}

void SkillFixture::BuildPool() {
  _assetRoot->WriteSkills(_skills);
  // Freed after the write, so that the next use of the table cannot find an instance made before
  // these rows.
  enemies::MonsterSkillDataConfig::FreeInstance();
  std::vector<battle::MonsterPoolField> fields;
  for (const battle::MonsterData& row : _rows) fields.push_back({row.IntID, row.LoadPrefab(), &row});
  battle::MonsterPool* pool = battle::MonsterPool::Instance();
  pool->InitialCapacity = 0;
  pool->Init(std::move(fields), &alive);
}

enemies::Monster* SkillFixture::Spawn(const battle::MonsterData& row, engine::Vec2 at) {
  auto* m = dynamic_cast<enemies::Monster*>(battle::MonsterPool::Instance()->CreateObject(row.IntID));
  if (!m) return nullptr;
  m->Init(hero().CenterTransform(), &row, 0);
  m->transform()->setPosition(at);
  alive.push_back(m);
  // The handler needs its own token to unsubscribe, but Add returns it only after the handler is
  // made. Both share this box, which is filled once Add returns.
  auto token = std::make_shared<framework::Event<battle::Monster*>::Token>(0);
  *token = m->Model.OnDead.Add([this, m, token](battle::Monster* dead) {
    std::erase(alive, dead);
    m->Model.OnDead.Remove(*token);
  });
  SyncPhysics();
  return m;
}

void SkillFixture::Recycle(enemies::Monster* m) {
  std::erase(alive, static_cast<battle::Monster*>(m));
  m->ClearHandle();
}

void SkillFixture::Run(float seconds) {
  // Adding 0.5 rounds to the nearest frame: 0.51 s is 30.6 frames and gives 31, where plain
  // truncation would give 30.
  const int frames = static_cast<int>(seconds * 60 + 0.5f);
  for (int i = 0; i < frames; ++i) {
    // Walks a copy, since a death during a step erases from alive and would invalidate a loop over
    // it. A monster added meanwhile is first stepped in the next frame.
    const std::vector<battle::Monster*> stepped = alive;
    for (battle::Monster* m : stepped) m->EnableUpdate();
    StepFrames(1);
  }
}

void SkillFixture::PlaceHero(engine::Vec2 at) {
  hero().transform()->setPosition(at);
  SyncPhysics();
}

engine::Vec2 SkillFixture::HeroAt() { return hero().CenterTransform()->position(); }

int SkillFixture::HeroHp() { return hero().DataModel->CurrentHp.Value(); }

int SkillFixture::Live(const std::string& poolId) {
  framework::ObjectRecycler* pool = battle::InGamePoolManager::Instance()->GetPool(poolId);
  // -1 tells a pool that does not exist from one with no live copies, which gives 0.
  if (!pool) return -1;
  int n = 0;
  for (const auto& ref : pool->GetObjectList())
    if (ref.Get() && !ref->IsAvailabe()) ++n;
  return n;
}

std::vector<engine::Vec2> SkillFixture::BulletVelocities() {
  std::vector<engine::Vec2> out;
  for (combat::MonsterBullet* b : LiveOf<combat::MonsterBullet>(combat::MonsterBullet::PoolID))
    out.push_back(b->Velocity());
  return out;
}

}  // namespace monster_test
