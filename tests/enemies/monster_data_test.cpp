// Monster rows: the wave formulas in single precision with ties to even, and the table lookups.
#include "battle/monster_data.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/chapter_data.h"
#include "battle/console_capture.h"
#include "battle/monster.h"
#include "battle/monster_pool.h"
#include "enemies/monster.h"
#include "enemies/monster_components.h"
#include "enemies/monster_move.h"
#include "enemies/monster_skill_data.h"
#include "enemies/monster_skill_delegate.h"
#include "engine/render/animator.h"
#include "engine/resources.h"
#include "support/battle_fixture.h"
#include "support/engine_fixture.h"
#include "support/temp_asset_root.h"

namespace {

using battle::MonsterData;
using battle::MonsterDataConfig;

// Baseline row for the formula tests, returned by value so each test can alter its own copy.
// Attack is odd at every wave, so the factors 0.5 and 1.5 always give a product ending in .5,
// which is where the rounding rule shows.
MonsterData Row() {
  MonsterData row;
  row.IntID = 101;
  row.HP = 100;
  row.HPWaveUp = 10;
  row.Attack = 3;
  row.AttackWaveUp = 2;
  row.ColliderDamagePerc = 0.5f;
  row.BulletDamagePrec = 1.5f;
  row.XP = 1.5f;
  row.XPWaveUp = 0.25f;
  row.HpChangeNums = {{5, 1.2f}, {10, 1.5f}};
  return row;
}

// The getters here take a zero-based wave index, so index 5 is wave 6. HP is the base plus the
// rounded product of rate, HPWaveUp and index: index 9 gives 100 + 1.2 x 10 x 9 = 208.
TEST(MonsterWaveScaling, TableOfWaves) {
  const MonsterData row = Row();
  struct Case {
    int waveIndex;
    int hp, attack, contact, shot;
    float crystal;
  };
  // HP: rate 0 at wave 1, 1 for waves 2-5, 1.2 for 6-10, 1.5 from 11. Attack 3 + 2i; contact
  // 0.5 x attack (2.5 -> 2, 3.5 -> 4, 4.5 -> 4); shot 1.5 x attack (4.5 -> 4, 7.5 -> 8).
  const Case cases[] = {
      {0, 100, 3, 2, 4, 1.5f},    // exactly the row's values
      {1, 110, 5, 2, 8, 1.75f},   // rate 1
      {2, 120, 7, 4, 10, 2.0f},
      {3, 130, 9, 4, 14, 2.25f},  // 4.5 -> 4 and 13.5 -> 14
      {4, 140, 11, 6, 16, 2.5f},  // wave 5: x = 5 does not apply yet
      {5, 160, 13, 6, 20, 2.75f}, // wave 6: 1.2 x 50
      {6, 172, 15, 8, 22, 3.0f},  // 1.2 x 60 = 72
      {9, 208, 21, 10, 32, 3.75f},
      {10, 250, 23, 12, 34, 4.0f},  // wave 11: 1.5 x 100
  };
  for (const Case& c : cases) {
    // Puts the wave index into the failure message, since all the cases share the same five
    // checks.
    SCOPED_TRACE(c.waveIndex);
    EXPECT_EQ(row.GetWaveHP(c.waveIndex), c.hp);
    EXPECT_EQ(row.GetWaveAttack(c.waveIndex), c.attack);
    // Contact and shot damage are both taken from the wave's attack, not from the base one. At
    // index 9 the attack is 21, so contact is 10.5 -> 10 and shot 31.5 -> 32.
    EXPECT_EQ(row.GetColliderAttack(c.waveIndex), c.contact);
    EXPECT_EQ(row.GetShootDamage(c.waveIndex), c.shot);
    // The crystal value stays a float and is not rounded: 1.5 + 0.25 x index.
    EXPECT_FLOAT_EQ(row.GetDropXPValue(c.waveIndex), c.crystal);
  }
}

// GetHPWaveUPRate takes the wave number counted from 1, while GetWaveHP takes the index counted
// from 0. An entry applies only when its x is strictly below the wave number, so x = 5 starts at
// wave 6.
TEST(MonsterWaveScaling, StepRates) {
  MonsterData row = Row();
  EXPECT_EQ(row.GetHPWaveUPRate(1), 0.0f);
  EXPECT_EQ(row.GetHPWaveUPRate(2), 1.0f);
  EXPECT_EQ(row.GetHPWaveUPRate(5), 1.0f);
  EXPECT_EQ(row.GetHPWaveUPRate(6), 1.2f);
  EXPECT_EQ(row.GetHPWaveUPRate(10), 1.2f);
  EXPECT_EQ(row.GetHPWaveUPRate(11), 1.5f);
  // Unsorted: the entry nearest the end among those below the wave number wins.
  row.HpChangeNums = {{10, 1.5f}, {5, 1.2f}};
  // Both entries lie below wave 12, and the later one in the list, x = 5, gives the rate although
  // x = 10 is closer to 12. Rows therefore need their steps in ascending order for the highest
  // step reached to count.
  EXPECT_EQ(row.GetHPWaveUPRate(12), 1.2f);
  EXPECT_EQ(row.GetHPWaveUPRate(7), 1.2f);
  // Without any steps the first wave still has rate 0 and every later one falls back to 1.
  row.HpChangeNums.clear();
  EXPECT_EQ(row.GetHPWaveUPRate(1), 0.0f);
  EXPECT_EQ(row.GetHPWaveUPRate(30), 1.0f);
  // Ties of the HP product round to even: 1.5 x 5 = 7.5 -> 8, 1.5 x 3 = 4.5 -> 4.
  row.HpChangeNums = {{0, 1.5f}};
  row.HPWaveUp = 5;
  // Index 1 is wave 2, which is past x = 0, so the rate is 1.5 and the HP 100 + 8.
  EXPECT_EQ(row.GetWaveHP(1), 108);
  row.HPWaveUp = 3;
  EXPECT_EQ(row.GetWaveHP(1), 104);
}

// The argument is added to the row's chance as it is, not multiplied in, and the sum is not
// clamped: 0.97 + 0.05 stays about 1.02.
TEST(MonsterWaveScaling, DropChancesAddTheLuckBonus) {
  MonsterData row = Row();
  row.SupplyDropPrec = 0.02f;
  row.BoxDropPrec = 0.97f;
  row.XpDropPrec = 0.5f;
  EXPECT_FLOAT_EQ(row.GetSupplyDropPrec(0), 0.02f);
  EXPECT_EQ(row.GetSupplyDropPrec(0.05f), 0.02f + 0.05f);
  EXPECT_EQ(row.GetBoxDropPrec(0.05f), 0.97f + 0.05f);
  EXPECT_GE(row.GetBoxDropPrec(0.05f), 1.0f);  // always drops
}

// The model keeps a pointer to the row rather than a copy, so the row must outlive the model's use
// of it, up to Reset.
TEST(MonsterModel, SetDataTakesTheWaveNumbersWithoutAnEvent) {
  const MonsterData row = Row();
  battle::MonsterModel model;
  int events = 0;
  // Subscribed before SetData, so that an event raised while the starting health is filled in
  // would be counted.
  model.CurrHP.OnValueChange.Add([&](int, int) { ++events; });
  // Index 6 is the seventh case of the wave table: HP 172, attack 15, contact 8, shot 22.
  model.SetData(row, 6);
  EXPECT_EQ(model.CurrHP.Value(), 172);
  EXPECT_EQ(model.MaxHP, 172);
  EXPECT_EQ(model.CurrentAttack, 15);
  EXPECT_EQ(model.ColliderAttack, 8);
  EXPECT_EQ(model.ShootAttack, 22);
  EXPECT_FLOAT_EQ(model.DropXPValue, 3.0f);
  EXPECT_EQ(model.WaveIndex, 6);
  EXPECT_EQ(model.Data, &row);
  EXPECT_EQ(events, 0);

  model.CutHp(100);
  model.RecoverHp(1000);
  EXPECT_EQ(model.CurrHP.Value(), 172);  // capped at MaxHP
  // The largest int as damage checks that health stops at 0 instead of going negative.
  model.CutHp(2147483647);
  EXPECT_EQ(model.CurrHP.Value(), 0);
  EXPECT_FALSE(model.IsAlive());
  // One event for each change: 172 -> 72, 72 -> 172 and 172 -> 0.
  EXPECT_EQ(events, 3);

  // A sprint replaces the contact damage, 40 instead of 8, until Reset ends it. Reset also drops
  // the speed bonus and the row pointer, so a reused model carries nothing of them into its next
  // life.
  model.StartSprint(40);
  EXPECT_EQ(model.GetColliderAttack(), 40);
  model.AddMoveSpeed = 2;
  model.Reset();
  EXPECT_EQ(model.GetColliderAttack(), 8);
  EXPECT_EQ(model.AddMoveSpeed, 0);
  EXPECT_EQ(model.Data, nullptr);
}

TEST(MonsterDataConfig, ChapterLookups) {
  test_support::TempAssetRoot assets;
  assets.Write("config/MonsterDataConfig_B.json", R"([
    {"IntID": 1, "Chapter": 1, "ChapterSubID": 1, "HpChangeNums": [{"x": 5, "y": 1.2}]},
    {"IntID": 2, "Chapter": 2, "ChapterSubID": 1},
    {"IntID": 3, "Chapter": 1, "ChapterSubID": 2, "Type": 2},
    {"IntID": 4, "Chapter": 1, "ChapterSubID": 2}
  ])");
  // This table is left empty, so the rows found below can only have come from the _B file.
  assets.Write("config/MonsterDataConfig.json", "[]");
  // The table is a singleton that may already hold rows from an earlier test. Dropping it makes
  // the next Instance() load from the temporary root.
  MonsterDataConfig::FreeInstance();
  const MonsterDataConfig& table = MonsterDataConfig::Instance();
  const auto chapter1 = table.GetDataByChapter(1);
  // The rows come back in table order, IDs 1, 3 and 4. The size is asserted because the next lines
  // index into the result.
  ASSERT_EQ(chapter1.size(), 3u);
  EXPECT_EQ(chapter1[0]->IntID, 1);
  EXPECT_EQ(chapter1[2]->IntID, 4);
  EXPECT_FLOAT_EQ(chapter1[0]->HpChangeNums.at(0).y, 1.2f);
  EXPECT_TRUE(table.GetDataByChapter(9).empty());
  ASSERT_NE(table.GetChapterMonster(1, 2), nullptr);
  EXPECT_EQ(table.GetChapterMonster(1, 2)->IntID, 3);  // the first in table order
  EXPECT_TRUE(table.GetChapterMonster(1, 2)->IsBoss());
  // Chapter 2 exists but has only sub id 1, and a missing pair gives null rather than another row
  // of the chapter.
  EXPECT_EQ(table.GetChapterMonster(2, 2), nullptr);
  // Frees the temporary rows so that the next test loads its own. Pointers returned by the lookups
  // are dead from here on.
  MonsterDataConfig::FreeInstance();
}

}  // namespace

namespace {

class MonsterPoolReuse : public test_support::EngineFixture {};

TEST_F(MonsterPoolReuse, FreedMonsterIsTheNextOneHandedOut) {
  auto* pool = engine::GameObject::Create("MonsterPool")->AddComponent<battle::MonsterPool>();
  // Set before Init, which would otherwise fill the pool ahead of the first request.
  pool->InitialCapacity = 0;
  {
    battle_test::ConsoleCapture log;
    // Before Init, Free only logs, and the null monster is not touched.
    pool->Free(7, nullptr);
    EXPECT_EQ(log.Count("Pool not init."), 1);
  }
  std::vector<battle::Monster*> alive;
  auto factory = framework::ObjectTemplate::FromFactory("M", [] {
    auto* o = engine::GameObject::Create("M");
    o->AddComponent<battle::Monster>();
    return o;
  });
  // The pool is given the address of the alive list, so the list has to outlive the pool's use of
  // it.
  pool->Init({{7, factory, nullptr}}, &alive);
  battle::Monster* first = pool->CreateObject(7);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pool->GetPool(7)->InstantiatedCount(), 1);  // capacity 0: made on demand
  pool->Free(7, first);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(pool->CreateObject(7), first);  // same frame, same object
  {
    battle_test::ConsoleCapture log;
    // An id the pool does not know is logged and the monster stays active, so a wrong id never
    // puts it into another id's pool.
    pool->Free(8, first);
    EXPECT_EQ(log.Count("monster id 8 is not in pool."), 1);
    EXPECT_TRUE(first->gameObject()->activeSelf());
  }
}

}  // namespace

// ---- the game's own monster table ----

namespace {

class GameMonsterData : public test_support::BattleFixture {
 protected:
  // Components are registered before any template is instantiated, and each table is dropped so
  // that it loads again under this fixture's setup instead of keeping rows from an earlier test.
  void SetUp() override {
    BattleFixture::SetUp();
    enemies::RegisterMonsterComponents();
    MonsterDataConfig::FreeInstance();
    enemies::MonsterSkillDataConfig::FreeInstance();
    battle::ChapterDataConfig::FreeInstance();
    battle::DailyChallengeChapterConfig::FreeInstance();
    battle::TrailPlayChapterConfig::FreeInstance();
  }
};

// Cross-checks the shipped tables: chapters against monster rows, and rows against skills, bullets
// and templates. The emptiness assertions matter because the loops would pass without checking
// anything.
TEST_F(GameMonsterData, EveryChapterFindsItsMonstersAndEveryRowItsSkillsAndTemplate) {
  const MonsterDataConfig& monsters = MonsterDataConfig::Instance();
  ASSERT_FALSE(monsters.All().empty());
  std::vector<const battle::ChapterData*> chapters;
  // These pointers refer to rows inside the singletons, so no table may be freed while the list is
  // in use.
  for (const auto& c : battle::ChapterDataConfig::Instance().All()) chapters.push_back(&c);
  for (const auto& c : battle::DailyChallengeChapterConfig::Instance().All()) chapters.push_back(&c);
  for (const auto& c : battle::TrailPlayChapterConfig::Instance().All()) chapters.push_back(&c);
  ASSERT_FALSE(chapters.empty());
  for (const battle::ChapterData* chapter : chapters) {
    // Monsters are looked up by MonsterChapterID, not by the chapter's own IntID, and the
    // MonsterID in a wave is a sub id within that family.
    const auto family = monsters.GetDataByChapter(chapter->MonsterChapterID);
    EXPECT_GE(family.size(), 8u) << "monster chapter " << chapter->MonsterChapterID;
    EXPECT_LE(family.size(), 12u) << "monster chapter " << chapter->MonsterChapterID;
    bool boss = false;
    for (const MonsterData* row : family) boss = boss || row->IsBoss();
    EXPECT_TRUE(boss) << "monster chapter " << chapter->MonsterChapterID;
    for (const battle::WaveData& wave : chapter->Waves) {
      for (const auto& u : wave.Uniform)
        EXPECT_NE(monsters.GetChapterMonster(chapter->MonsterChapterID, u.MonsterID), nullptr)
            << "chapter " << chapter->IntID << " sub id " << u.MonsterID;
      for (const auto& h : wave.Heap)
        EXPECT_NE(monsters.GetChapterMonster(chapter->MonsterChapterID, h.MonsterID), nullptr)
            << "chapter " << chapter->IntID << " sub id " << h.MonsterID;
    }
  }
  for (const MonsterData& row : monsters.All()) {
    SCOPED_TRACE(row.IntID);
    for (int id : row.Skill) {
      const enemies::MonsterSkillData* skill = nullptr;
      EXPECT_TRUE(enemies::MonsterSkillDataConfig::Instance().TryGetConfigByID(id, skill)) << "skill " << id;
    }
    EXPECT_GT(row.HP, 0);
    // Only shooters need a cooldown, a bullet speed and a bullet resource, so other rows may leave
    // them unset.
    if (row.AttackMode == battle::MonsterAttackType::Shoot) {
      EXPECT_GT(row.AttackCD, 0);
      EXPECT_GT(row.BulletSpeed, 0);
      EXPECT_TRUE(engine::Resources::Exists(row.BulletResourcePath())) << row.BulletResourcePath();
    }
    engine::GameObject* copy = row.LoadPrefab().Instantiate();
    ASSERT_NE(copy, nullptr) << row.TemplatePath();
    auto* m = copy->GetComponent<enemies::Monster>();
    ASSERT_NE(m, nullptr);
    // These parts must be there straight after Instantiate, before any frame has run and before
    // Init.
    EXPECT_NE(m->Move(), nullptr);
    EXPECT_NE(m->HeartControl(), nullptr);
    EXPECT_NE(m->Animator, nullptr);  // the facing transform and the follow movement need one
    EXPECT_NE(m->Rigidbody2D, nullptr);
    EXPECT_NE(m->BodyCollider(), nullptr);
    // Removed at once, so that the copies do not pile up in the scene over the whole table.
    engine::GameObject::DestroyImmediate(copy);
  }
  EXPECT_TRUE(engine::Resources::Exists(enemies::Monster::kExtendObjPath));
}

// A monster made from its template, with nobody listening to its animator (as in a battle), walks
// its clip: the animated part leaves its pose and comes back to it at the end of each cycle.
TEST_F(GameMonsterData, AMonsterFromItsTemplateWalksItsClipUnheard) {
  const MonsterData& row = MonsterDataConfig::Instance().All().front();
  engine::GameObject* copy = row.LoadPrefab().Instantiate();
  ASSERT_NE(copy, nullptr) << row.TemplatePath();
  engine::Animator* animator = copy->GetComponent<enemies::Monster>()->Animator;
  ASSERT_NE(animator, nullptr);
  engine::Transform* part = animator->transform();
  // A frame of zero length lets the animator enter its state without advancing it, so the length
  // can be read and the pose below is the one at the start of the clip.
  StepFrames(1, 0.0f);  // the animator enters its clip
  const float length = animator->GetCurrentStateLength();
  ASSERT_GT(length, 0);
  const engine::Vec2 scale = part->localScale;
  const float rotation = part->localRotation;
  // Ten steps of a twentieth reach the middle of the cycle and ten more its end. A clip of 1 s is
  // sampled at 0.5 s and 1.0 s.
  StepFrames(10, length / 20);
  EXPECT_TRUE(part->localScale != scale || part->localRotation != rotation) << row.TemplatePath();
  StepFrames(10, length / 20);
  EXPECT_NEAR(part->localScale.x, scale.x, 1e-4f);
  EXPECT_NEAR(part->localScale.y, scale.y, 1e-4f);
  EXPECT_NEAR(part->localRotation, rotation, 1e-4f);
  engine::GameObject::DestroyImmediate(copy);
}

}  // namespace

namespace {

// Every skill the skill factory builds and every movement kind is used by some monster of the
// game's tables, so none is built for nothing.
TEST(MonsterTables, EverySkillTypeAndMovementKindIsUsedBySomeMonster) {
  battle::MonsterDataConfig::FreeInstance();
  enemies::MonsterSkillDataConfig::FreeInstance();
  std::set<int> usedTypes, usedMoves;
  for (const battle::MonsterData& row : battle::MonsterDataConfig::Instance().All()) {
    usedMoves.insert(static_cast<int>(row.MoveType));
    for (int id : row.Skill) {
      const enemies::MonsterSkillData* skill = enemies::MonsterSkillDataConfig::Instance().GetConfigByID(id);
      // Asserted rather than expected, because the skill is dereferenced on the next line.
      ASSERT_NE(skill, nullptr) << "monster " << row.IntID << " names skill " << id;
      usedTypes.insert(static_cast<int>(skill->Type));
    }
  }
  // The types are found by asking the factory for each number, so a newly built skill is covered
  // without editing this test. Numbers outside 1 to 255 are not probed.
  for (int type = 1; type <= 255; ++type) {
    auto delegate = enemies::MonsterSkillDelegateFactory::Create(static_cast<enemies::MonsterSkillType>(type));
    if (dynamic_cast<enemies::MonsterNullSkillDelegate*>(delegate.get())) continue;  // not a skill type
    EXPECT_TRUE(usedTypes.count(type)) << "no monster uses skill type " << type;
  }
  // The movement kinds are listed by hand, so a new kind has to be added here to be checked.
  for (battle::MonsterDoMoveType move : {battle::MonsterDoMoveType::FollowPlayer, battle::MonsterDoMoveType::KeepDistancePlayer,
                                         battle::MonsterDoMoveType::RandomMove, battle::MonsterDoMoveType::Stand}) {
    EXPECT_TRUE(usedMoves.count(static_cast<int>(move))) << "no monster moves by kind " << static_cast<int>(move);
  }
  battle::MonsterDataConfig::FreeInstance();
  enemies::MonsterSkillDataConfig::FreeInstance();
}

}  // namespace
