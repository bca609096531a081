// Projectile skills: the patterns of the spiral volley, the fan and the sector burst; the fan from a
// corpse; venom pools that share one clock; the falling stone's mark; and a reused monster that
// does not finish its last life's volley or keep its last life's mark and stones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/player_health.h"
#include "engine/physics/rigidbody2d.h"
#include "enemies/monster_circle_bullet_delegate.h"
#include "enemies/monster_move.h"
#include "framework/object_recycler.h"
#include "skill_fixture.h"

namespace monster_test {
namespace {

using enemies::Monster;
using enemies::MonsterSkillType;

class MonsterProjectileSkillTest : public SkillFixture {
 protected:
  // The live bullets' headings in degrees from straight up, counter-clockwise, in (-180, 180], sorted.
  std::vector<float> Headings() {
    std::vector<float> out;
    for (engine::Vec2 v : BulletVelocities()) {
      float h = std::round(std::atan2(-v.x, v.y) * 57.29578f * 10) / 10;
      out.push_back(h <= -180 ? 180 : h);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  int Hits() { return Get<combat::PlayerColliderControl>()->HitsTaken(); }
};

std::vector<float> Sorted(std::vector<float> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST_F(MonsterProjectileSkillTest, PatternsFlyAtTheirAnglesWithDamageFromTheAttack) {
  struct Case {
    const char* name;
    MonsterSkillType type;
    std::vector<float> parameters;
    float seconds;  // after the spawn (cooldown 0.5)
    std::vector<float> headings;
    int damage;
  } cases[] = {
      {"volley of two waves: one full turn", MonsterSkillType::CircleBullet, {2, 0.3f, 1.5f}, 0.9f,
       Sorted({0, 22.5f, 45, 67.5f, 90, 112.5f, 135, 157.5f, 180, -157.5f, -135, -112.5f, -90, -67.5f, -45, -22.5f}), 15},
      {"volley of one wave: half a turn", MonsterSkillType::CircleBullet, {1, 0.3f, 1}, 0.9f,
       {0, 22.5f, 45, 67.5f, 90, 112.5f, 135, 157.5f}, 10},
      {"fan of three: up and 120 to either side", MonsterSkillType::Shoot3Split, {3, 0.5f}, 1.7f, {-120, 0, 120}, 5},
      {"fan of one: straight up", MonsterSkillType::Shoot3Split, {1, 1}, 1.7f, {0}, 10},
      {"burst over no width: every bullet where the hero stood", MonsterSkillType::DragonBullet, {0, 0, 4, 2}, 2.0f,
       {-90, -90, -90, -90}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const auto& skill = Skill(c.type, c.parameters, 0.5f);
    battle::MonsterData& row = Row({skill.IntID});
    BuildPool();
    PlaceHero({5, 0});
    Monster* m = Spawn(row, engine::Vec2{0, HeroAt().y});
    Run(0.55f);
    PlaceHero({0, 6});  // the burst keeps the direction it took when its mark appeared
    Run(c.seconds - 0.55f);
    EXPECT_EQ(Headings(), c.headings);
    for (auto* b : LiveOf<combat::MonsterBullet>(combat::MonsterBullet::PoolID)) EXPECT_EQ(b->Damage, c.damage);
    if (c.type == MonsterSkillType::DragonBullet) {
      EXPECT_EQ(Live("RangeSectorMark"), 0) << "the mark went back";
      EXPECT_FALSE(m->Move()->NeedStopMove);
    }
  }
}

TEST_F(MonsterProjectileSkillTest, AFanMonsterFiresOneMoreFanFromItsCorpse) {
  const auto& skill = Skill(MonsterSkillType::Shoot3Split, {3, 1}, 5.0f);
  battle::MonsterData& row = Row({skill.IntID});
  BuildPool();
  PlaceHero({5, 5});
  Monster* m = Spawn(row, {0, 0});
  Run(0.5f);
  m->SimpleHeart(1000);
  EXPECT_EQ(Headings(), (std::vector<float>{-120, 0, 120}));
}

// The fan's wind-up finds its skill again by its place among the monster's skills.
TEST_F(MonsterProjectileSkillTest, AFanBehindAnotherSkillFiresItsOwnFan) {
  const auto& cure = Skill(MonsterSkillType::Cure, {250, 0.25f}, 100.0f);
  const auto& fan = Skill(MonsterSkillType::Shoot3Split, {3, 1}, 0.5f);
  battle::MonsterData& row = Row({cure.IntID, fan.IntID});
  BuildPool();
  PlaceHero({5, 5});
  Spawn(row, {0, 0});
  Run(1.7f);
  EXPECT_EQ(Headings(), (std::vector<float>{-120, 0, 120}));
}

// Monster bullets go back to their pool at once when they strike the hero, and after their lifetime
// when they miss (by then far off the map); later shots take those copies again.
TEST_F(MonsterProjectileSkillTest, MonsterBulletsGoBackToTheirPoolAndAreTakenAgain) {
  const std::string pool = combat::MonsterBullet::PoolID;
  const auto& skill = Skill(MonsterSkillType::Shoot3Split, {3, 1}, 5.0f);
  battle::MonsterData& row = Row({skill.IntID});
  BuildPool();
  PlaceHero({0, 2});  // on the fan's straight-up line
  Spawn(row, {0, 0});
  Run(6.3f);  // the first fan: 5 s of cooldown, then the 1.1 s wind-up
  ASSERT_EQ(Live(pool), 3);
  Run(0.8f);
  EXPECT_EQ(Hits(), 1);
  ASSERT_EQ(Live(pool), 2) << "the bullet that struck the hero went back at once";
  std::vector<std::pair<framework::RecyclableObject*, uint32_t>> missed;
  for (auto* copy : LiveOf<framework::RecyclableObject>(pool)) missed.emplace_back(copy, copy->Generation());
  PlaceHero({5, 5});  // off the fan's lines
  Run(4.5f);          // 11.6 s: the second fan
  EXPECT_EQ(Live(pool), 5);
  Run(2.9f);  // 14.5 s: the first fan's misses are 8.4 s old
  EXPECT_EQ(Live(pool), 3);
  Run(2.0f);  // 16.5 s: the third fan
  EXPECT_EQ(Live(pool), 6);
  for (const auto& [copy, generation] : missed) {
    EXPECT_FALSE(copy->IsAvailabe());
    EXPECT_GT(copy->Generation(), generation) << "a copy given back is handed out again";
  }
}

TEST_F(MonsterProjectileSkillTest, OverlappingVenomPoolsHurtTheHeroOncePerSecond) {
  PlaceHero({2, 2});
  for (int i = 0; i < 2; ++i) {
    enemies::VenomArea* venom = enemies::VenomArea::Create(10);
    ASSERT_NE(venom, nullptr);
    venom->Transform()->setPosition(HeroAt() + engine::Vec2{0.2f * i, 0});
    venom->SetData(0.1f);
    EXPECT_EQ(venom->Attack(), 10);  // a tenth of MaxHP 100
  }
  SyncPhysics();
  Run(2.5f);
  EXPECT_EQ(Hits(), 3);  // at the first contact, then 1 s and 2 s later
}

TEST_F(MonsterProjectileSkillTest, AThrowLandsOnePoolTowardsTheHeroAndThreeRoundTheMonster) {
  const auto& skill = Skill(MonsterSkillType::ShootObj, {0.05f, 3}, 2.0f);
  battle::MonsterData& row = Row({skill.IntID});
  BuildPool();
  PlaceHero({5, 5});
  Monster* m = Spawn(row, {0, 0});
  const engine::Vec2 towards = (HeroAt() - m->Position()).Normalized();
  Run(2.6f);
  const auto pools = LiveOf<enemies::VenomArea>("VenomArea");
  ASSERT_EQ(pools.size(), 4u);
  int aimed = 0;
  for (auto* v : pools) {
    EXPECT_NEAR((v->Transform()->position() - m->Position()).Length(), 3.0f, 0.02f);
    if ((v->Transform()->position() - (m->Position() + towards * 3)).Length() < 0.02f) ++aimed;
  }
  EXPECT_EQ(aimed, 1);
  Run(2.6f);
  EXPECT_EQ(Live("VenomArea"), 4) << "the second throw's; the first ones went back after 3 s";
}

TEST_F(MonsterProjectileSkillTest, TheStoneFallsWhereTheMarkStoodStill) {
  struct Case {
    const char* name;
    engine::Vec2 moveAfterTracking;  // the hero's step once the mark stands still
    int hits;
  } cases[] = {
      {"the hero stays under the mark", {0, 0}, 1},
      {"the hero steps out of it", {2.5f, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const auto& skill = Skill(MonsterSkillType::DropStone, {1, 2}, 0.5f);
    battle::MonsterData& row = Row({skill.IntID});
    BuildPool();
    PlaceHero({0, 0});
    Monster* m = Spawn(row, {4, 6});
    auto* stone = static_cast<enemies::MonsterDropStoneDelegate*>(m->Move()->SkillDelegates()[0].get());
    Run(0.55f);
    ASSERT_TRUE(stone->IsAttacking());
    ASSERT_NE(stone->Mark(), nullptr);
    PlaceHero({1, 0});  // the mark follows during the tracking second
    Run(1.0f);
    const engine::Vec2 still = stone->Mark()->Transform()->position();
    EXPECT_GT(still.x, HeroAt().x - 0.3f) << "it followed";
    PlaceHero(Hero().transform()->position() + c.moveAfterTracking);
    Run(0.2f);
    EXPECT_EQ(stone->Mark()->Transform()->position(), still) << "it stands still before the fall";
    const int hpBefore = HeroHp();
    Run(0.45f);  // landed
    EXPECT_EQ(Hits(), c.hits);
    if (c.hits) {
      EXPECT_EQ(hpBefore - HeroHp(), 20);
    }
    EXPECT_EQ(Live("RangeCircleMark"), 0);
    ASSERT_NE(stone->Impact(), nullptr);
    EXPECT_TRUE(stone->Impact()->activeSelf());
    EXPECT_EQ(stone->Impact()->transform()->position(), still);
  }
}

TEST_F(MonsterProjectileSkillTest, AReusedMonsterEndsItsLastLifesVolleyAndGivesBackItsMarkAndStones) {
  const auto& volley = Skill(MonsterSkillType::CircleBullet, {3, 0.5f, 1}, 0.5f);
  const auto& burst = Skill(MonsterSkillType::DragonBullet, {0, 30, 5, 1}, 0.5f);
  const auto& stone = Skill(MonsterSkillType::DropStone, {2, 1}, 0.5f);
  battle::MonsterData& row = Row({volley.IntID, burst.IntID, stone.IntID});
  BuildPool();
  PlaceHero({5, 5});
  Monster* m = Spawn(row, {0, 0});
  auto* drop = static_cast<enemies::MonsterDropStoneDelegate*>(m->Move()->SkillDelegates()[2].get());
  Run(0.55f);  // the first wave is out, the burst's mark and the stone's mark lie on the map
  engine::GameObject* stoneObject = drop->Stone();
  ASSERT_NE(stoneObject, nullptr);
  const engine::Ref<engine::GameObject> gone(stoneObject);  // taken now: the object may go before the check
  ASSERT_EQ(BulletVelocities().size(), 8u);
  Recycle(m);
  EXPECT_EQ(Live("RangeSectorMark"), 0);
  EXPECT_EQ(Live("RangeCircleMark"), 0);
  Monster* again = Spawn(row, {0, 0});
  ASSERT_EQ(again, m);
  Run(0.45f);  // the old volley's next waves would be due now
  EXPECT_EQ(BulletVelocities().size(), 8u);
  EXPECT_FALSE(m->Move()->NeedStopMove);
  StepFrames(1);
  EXPECT_EQ(gone.Get(), nullptr) << "the last life's stone object was destroyed";
}

}  // namespace
}  // namespace monster_test
