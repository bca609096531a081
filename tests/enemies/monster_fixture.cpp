/*
 * Builds small battles for the monster tests from rows made in code instead of the game's table. A
 * test adds its rows first, then builds the pool from them and spawns monsters out of it; the pool
 * and the spawned monsters point into those rows, which therefore live until the end of the test.
 * The list of living monsters is shared with the pool and is kept up to date by a death handler
 * set at each spawn. Drop pools, walls and the recording bridge are made only for tests that ask
 * for them.
 */
#include "monster_fixture.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/in_game_tip_text_ui.h"
#include "battle/monster_data.h"
#include "engine/resources.h"
#include "engine/templates.h"
#include "framework/app.h"
#include "enemies/monster_components.h"
#include "enemies/monster_skill_data.h"
#include "framework/layers.h"

namespace monster_test {

void MonsterFixture::SetUp() {
  BattleFixture::SetUp();
  enemies::RegisterMonsterComponents();
  enemies::MonsterSkillDataConfig::FreeInstance();
  battle::AttGroup::Instance();
  _hero = engine::GameObject::Create("Hero");
  pool = engine::GameObject::Create("MonsterPool")->AddComponent<battle::MonsterPool>();
}

// The app is disposed only if this test configured it, and the empty configuration keeps the
// bridge from reaching the next test. The rows go last, after the base teardown, because monsters
// hold pointers to them.
void MonsterFixture::TearDown() {
  if (_bridge) {
    if (framework::App::HasInstance()) framework::App::Instance().Dispose();
    framework::App::Configure({});
  }
  BattleFixture::TearDown();
  _rows.clear();
}

namespace {
class BridgeOfTheTest : public framework::GameBridge {
 public:
  explicit BridgeOfTheTest(std::shared_ptr<RecordingBattleBridge> b) : _battle(std::move(b)) {}
  battle::BattleBridge* Battle() override { return _battle.get(); }

 private:
  std::shared_ptr<RecordingBattleBridge> _battle;
};
}  // namespace

// Made on first use. Configure comes before Instance(), so the app is created with this bridge and
// a fixed seed, which makes its random draws repeatable.
RecordingBattleBridge& MonsterFixture::Bridge() {
  if (!_bridge) {
    _bridge = std::make_shared<RecordingBattleBridge>();
    framework::App::Configure({.bridge = std::make_shared<BridgeOfTheTest>(_bridge), .seed = 7u});
    framework::App::Instance();
  }
  return *_bridge;
}

void MonsterFixture::MakeDropPools() {
  auto pickup = [](const char* type) {
    return nlohmann::json{{"name", type},
                          {"layer", framework::Layers::XP_STONE},
                          {"components", {{{"type", type}}, TriggerCircle(0.2f)}}};
  };
  _pools = MakePools({{"XpStone", pickup("XpStone")},
                      {"SupplyStone", pickup("SupplyStone")},
                      {"BoxStone", pickup("BoxStone")},
                      {"ExecuteKillEX", nlohmann::json{{"name", "ExecuteKillEX"}}},
                      {"MonsterBullet", engine::Resources::LoadJson("BattlePool/MonsterBullet").value_or(nlohmann::json{})},
                      {"HeartText", nlohmann::json{{"name", "HeartText"},
                                                   {"components", {{{"type", "WorldText"}}, {{"type", "TipsText"}}}}}}});
}

// Counts the objects handed out and not yet returned, skipping destroyed ones. Without pools, or
// for an unknown id, the count is 0.
int MonsterFixture::LiveCount(const std::string& poolId) {
  framework::ObjectRecycler* recycler = _pools ? _pools->GetPool(poolId) : nullptr;
  if (!recycler) return 0;
  int n = 0;
  for (const auto& ref : recycler->GetObjectList())
    if (ref.Get() && !ref->IsAvailabe()) ++n;
  return n;
}

// Tests keep the returned reference while adding more rows, so _rows must not move its elements as
// it grows. The new row is counted already, so the first gets IntID 9001 and sub id 1.
battle::MonsterData& MonsterFixture::Row(const std::string& prefab) {
  battle::MonsterData& row = _rows.emplace_back();
  row.IntID = 9000 + static_cast<int>(_rows.size());
  row.Chapter = 1;
  row.ChapterSubID = static_cast<int>(_rows.size());
  row.HP = 100;
  row.Attack = 4;
  row.MoveSpeed = 100;
  row.ColliderDamagePerc = 1;
  row.XP = 1;
  row.XpDropPrec = 1;
  row.PrefabName = prefab;
  return row;
}

// Takes the rows as they are listed now; one added later has no pool until this is called again.
void MonsterFixture::BuildPool(int initialCapacity) {
  std::vector<battle::MonsterPoolField> fields;
  for (const battle::MonsterData& row : _rows) fields.push_back({row.IntID, row.LoadPrefab(), &row});
  pool->InitialCapacity = initialCapacity;
  pool->Init(std::move(fields), &alive);
}

enemies::Monster* MonsterFixture::Spawn(const battle::MonsterData& row, engine::Vec2 at, int waveIndex) {
  auto* m = dynamic_cast<enemies::Monster*>(pool->CreateObject(row.IntID));
  if (!m) return nullptr;
  m->Init(_hero->transform(), &row, waveIndex);
  m->transform()->setPosition(at);
  alive.push_back(m);
  // The spawner's death bookkeeping: one handler per life, removed by itself.
  auto token = std::make_shared<framework::Event<battle::Monster*>::Token>(0);
  *token = m->Model.OnDead.Add([this, m, token](battle::Monster* dead) {
    std::erase(alive, dead);
    // Add returns the token only after the handler has been copied, so both share a slot that is
    // filled afterwards. Without the removal, a reused monster would gather one handler per life.
    m->Model.OnDead.Remove(*token);
  });
  return m;
}

// The size is the free space inside, with the walls lying around it. For 10 x 6 the top wall is 12
// x 1 at (0, 3.5), long enough to close the corners, and the right one 1 x 6 at (5.5, 0).
void MonsterFixture::MakeWalls(engine::Vec2 size) {
  const float t = 1;
  const float hx = size.x / 2, hy = size.y / 2;
  struct Wall {
    engine::Vec2 at, size;
  };
  for (const Wall& w : {Wall{{0, hy + t / 2}, {size.x + 2 * t, t}}, Wall{{0, -hy - t / 2}, {size.x + 2 * t, t}},
                        Wall{{hx + t / 2, 0}, {t, size.y}}, Wall{{-hx - t / 2, 0}, {t, size.y}}}) {
    nlohmann::json doc = {{"name", "Wall"},
                          {"layer", framework::Layers::STAGE_COMMON},
                          {"position", {w.at.x, w.at.y}},
                          {"components", {{{"type", "BoxCollider2D"}, {"size", {w.size.x, w.size.y}}}}}};
    engine::Templates::Instantiate(doc);
  }
}

std::vector<std::string> MonsterFixture::FloatingNumbers() {
  std::vector<std::string> out;
  framework::ObjectRecycler* recycler = _pools ? _pools->GetPool("HeartText") : nullptr;
  if (!recycler) return out;
  for (const auto& ref : recycler->GetObjectList()) {
    if (!ref.Get() || ref->IsAvailabe()) continue;
    if (auto* text = ref->gameObject()->GetComponent<battle::IFloatingText>()) out.push_back(text->ShownText());
  }
  return out;
}

}  // namespace monster_test
