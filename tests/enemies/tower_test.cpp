// The hero's engineering objects on a stage with the real hero and the game's battle pools: towers
// aim and fire at the nearest monster, keep counting without one, follow the hero's cool-down halo;
// the area and medical towers; the circling frost halo; mines and their blast; pooled copies start
// fresh.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "battle/att_duration_data.h"
#include "battle/damage_helper.h"
#include "battle/engineering_obj_data.h"
#include "battle/in_game_pool_manager.h"
#include "battle/medical_bullet.h"
#include "battle/mines_in_stage.h"
#include "combat/base_bullet.h"
#include "engine/physics/collider2d.h"
#include "engine/templates.h"
#include "enemies/engineering_objects.h"
#include "enemies/monster_components.h"
#include "framework/object_recycler.h"
#include "support/hero_fixture.h"
#include "support/simple_target.h"

namespace {

using battle::EngineeringObjData;
using battle::ObjType;
using engine::Vec2;
using test_support::SimpleTarget;

// Steps the objects once a frame, as the fight flow's tower controller does.
class ObjectStepper : public engine::Component {
 public:
  // Borrowed pointers in the order Place made them. Nothing takes an entry out, so an object
  // listed here has to last as long as frames are stepped.
  std::vector<battle::EnableUpdateBehaviour*> objects;

 protected:
  void Update() override {
    for (battle::EnableUpdateBehaviour* o : objects) o->ApplyEnableUpdate();
  }
};

// Keeps the hero at the origin, so that positions in the tests also read as offsets from it. Place
// builds an object and hands it to the stepper, and the tests then advance time and look at
// targets' hits or at the live copies in the pools.
class TowerTest : public test_support::HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    enemies::RegisterMonsterComponents();
    // Set before a tower is placed, because some values are fixed at set-up. The medical test
    // raises it afterwards to tell the two moments apart.
    att().OutAttack = 20;
    hero().transform()->setPosition({0, 0});
    stepper = engine::GameObject::Create("Stepper")->AddComponent<ObjectStepper>();
  }

  // The lookup's result is dereferenced unchecked, so the id has to exist in the table.
  const EngineeringObjData& Row(int id) { return *battle::EngineeringObjConfig::Instance().GetConfigByID(id); }

  // The row's template at pos, set up with the row and stepped every frame from now on.
  template <class T>
  T* Place(const EngineeringObjData& row, Vec2 pos) {
    engine::GameObject* object = engine::Templates::Instantiate(row.GetFullEngineeringObjResPath());
    T* built = object ? object->GetComponent<T>() : nullptr;
    // Null covers both a template that cannot be built and one without a T. In either case nothing
    // joins the stepper.
    if (!built) return nullptr;
    object->transform()->setPosition(pos);
    // Only types derived from BaseTower take the row here; another type has to be set up by the
    // test itself.
    if constexpr (std::is_base_of_v<battle::BaseTower, T>) built->SetData(row);
    stepper->objects.push_back(built);
    // Brings the physics up to date with the new position before the first step looks for targets.
    SyncPhysics();
    return built;
  }

  // Counts the copies that are out of the pool. The pool pointer is used unchecked, so the name
  // must belong to an existing pool.
  int Live(const char* pool) {
    int n = 0;
    for (const auto& ref : battle::InGamePoolManager::Instance()->GetPool(pool)->GetObjectList())
      if (ref.Get() && !ref->IsAvailabe()) ++n;
    return n;
  }
  template <class T>
  std::vector<T*> LiveOf(const char* pool) {
    // Copies without a T are skipped, so the result can be shorter than Live's count for the same
    // pool.
    std::vector<T*> out;
    for (const auto& ref : battle::InGamePoolManager::Instance()->GetPool(pool)->GetObjectList())
      if (ref.Get() && !ref->IsAvailabe())
        if (T* t = ref->gameObject()->template GetComponent<T>()) out.push_back(t);
    return out;
  }

  ObjectStepper* stepper = nullptr;
};

TEST_F(TowerTest, EveryKindBuildsItsOwnObjectAndTheRestAreShootingTowers) {
  struct Case {
    int type;
    bool shoot, medical, range, halo;
  };
  // The numbers are ObjType values, not the ids that Row takes: the medical strategy is type 5
  // here, while the medical tower below is built from row 4. Type 42 shows that a value outside
  // the listed kinds also gets a shooting strategy.
  for (const Case& c : {Case{1, true, false, false, false}, Case{2, true, false, false, false},
                        Case{3, false, false, false, true}, Case{4, true, false, false, false},
                        Case{5, false, true, false, false}, Case{6, true, false, false, false},
                        Case{7, true, false, false, false}, Case{8, false, false, true, false},
                        Case{42, true, false, false, false}}) {
    auto strategy = enemies::EngineeringDelegateFactory::Create(static_cast<ObjType>(c.type));
    // The first cast also succeeds for a strategy derived from the shooting one, so medical and
    // range strategies are ruled out separately.
    EXPECT_EQ(c.shoot, dynamic_cast<enemies::EngineeringShootTowerDelegate*>(strategy.get()) != nullptr &&
                           !dynamic_cast<enemies::EngineeringMedicalTowerDelegate*>(strategy.get()) &&
                           !dynamic_cast<enemies::EngineeringRangeTowerDelegate*>(strategy.get()))
        << c.type;
    EXPECT_EQ(c.medical, dynamic_cast<enemies::EngineeringMedicalTowerDelegate*>(strategy.get()) != nullptr) << c.type;
    EXPECT_EQ(c.range, dynamic_cast<enemies::EngineeringRangeTowerDelegate*>(strategy.get()) != nullptr) << c.type;
    EXPECT_EQ(c.halo, dynamic_cast<enemies::EngineeringCircleMoveDelegate*>(strategy.get()) != nullptr) << c.type;
  }
}

TEST_F(TowerTest, AGunTowerShootsTheNearestMonsterWithItsEngineeringDamage) {
  // Spawned first although it is farther, about 3.54 units away against 2.5, so a tower that
  // simply took the first monster made would fail.
  SimpleTarget* farther = SimpleTarget::Spawn({2.5f, 2.5f}, 1000);
  SimpleTarget* nearer = SimpleTarget::Spawn({0, 2.5f}, 1000);
  auto* tower = Place<enemies::ShootTower>(Row(1), {0, 0});
  ASSERT_NE(tower, nullptr);
  StepFrames(2);
  ASSERT_EQ(tower->BestTarget(), nearer->transform());
  StepSeconds(1.5f);
  ASSERT_FALSE(nearer->hits.empty()) << "the shot reached the nearest monster";
  EXPECT_TRUE(farther->hits.empty());
  // The expected damage comes from the shared helper, so the test holds when the table's numbers
  // change.
  EXPECT_EQ(nearer->hits.front().damage, battle::DamageHelper::GetEngineeringObjDamage(1));
  EXPECT_FALSE(nearer->hits.front().crit);
}

TEST_F(TowerTest, ATowerWithoutTargetKeepsCountingAndShootsTheFirstMonsterAtOnce) {
  auto* tower = Place<enemies::ShootTower>(Row(1), {0, 0});
  StepSeconds(3);
  EXPECT_EQ(Live(combat::DirectBullet::ID), 0);
  // Without a target the timer runs on past the cooldown instead of stopping or starting over,
  // which is why the shot below needs no further wait.
  EXPECT_GT(tower->Timer(), Row(1).AttackTime);
  SimpleTarget* monster = SimpleTarget::Spawn({1.5f, 0}, 1000);
  SyncPhysics();
  StepFrames(1);
  EXPECT_EQ(tower->Timer(), 0) << "the shot started in the step that found the monster";
  EXPECT_TRUE(tower->IsAttacking()) << "its attack animation plays first";
  StepSeconds(0.4f);
  EXPECT_FALSE(tower->IsAttacking());
  // One hit, because the timer went back to 0 when the shot started and a second one has to wait
  // out the cooldown.
  EXPECT_EQ(monster->hits.size(), 1u);
}

TEST_F(TowerTest, TheHerosHaloShortensTheCooldownForHalfASecond) {
  // A copy, so that the changed cooldown does not reach the shared table. With 2 s, a reduction of
  // 0.3 gives 2 * (1 - 0.3) = 1.4.
  EngineeringObjData row = Row(1);
  row.AttackTime = 2;
  auto* tower = Place<enemies::ShootTower>(row, {0, 0});
  EXPECT_FLOAT_EQ(tower->CurrentAttackCD(), 2);
  tower->RefreshReduceCDHalo(0.3f);
  EXPECT_FLOAT_EQ(tower->CurrentAttackCD(), 1.4f);
  EXPECT_FLOAT_EQ(tower->GetCurrentAttackCD(), 1.4f);
  // The two waits end 0.4 s and 0.6 s after the refresh, on either side of the half second.
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(tower->CurrentAttackCD(), 1.4f);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(tower->CurrentAttackCD(), 2) << "the halo's reduction ran out";
}

TEST_F(TowerTest, AnAreaTowerHurtsEveryMonsterInItsRangeOnly) {
  const EngineeringObjData& row = Row(5);
  // Derived from the row, so the targets stay inside or outside when the table's scope changes.
  const float range = row.AttackScope * 0.008f;
  SimpleTarget* a = SimpleTarget::Spawn({range - 0.5f, 0}, 1000);
  SimpleTarget* b = SimpleTarget::Spawn({0, -(range - 0.6f)}, 1000);
  SimpleTarget* outside = SimpleTarget::Spawn({range + 1.0f, 0}, 1000);
  Place<enemies::CircleRangeTower>(row, {0, 0});
  // One cooldown and a little more, so each monster inside is expected to be hit exactly once.
  StepSeconds(row.AttackTime + 0.3f);
  ASSERT_EQ(a->hits.size(), 1u);
  ASSERT_EQ(b->hits.size(), 1u);
  EXPECT_TRUE(outside->hits.empty());
  EXPECT_EQ(a->hits[0].damage, battle::DamageHelper::GetEngineeringObjDamage(5));
}

TEST_F(TowerTest, AMedicalTowerHealsTheHeroInRangeByTheValueFixedAtSetUp) {
  const EngineeringObjData& row = Row(4);
  const float range = row.AttackScope * 0.008f;
  // The hero stands at the origin, 2 units beyond the tower's reach.
  auto* tower = Place<enemies::MedicalTower>(row, {range + 2, 0});
  const int heal = tower->MedicalValue();
  EXPECT_GT(heal, 0);
  // Raised after set-up: a heal worked out at the time of use would now differ from the one read
  // above.
  att().OutAttack = 500;
  StepSeconds(1);
  EXPECT_EQ(Live("MedicalBullet"), 0) << "the hero is out of range";
  EXPECT_EQ(tower->MedicalValue(), heal) << "fixed when the row was set";

  // Lowered so that there is room to heal. The check below caps the result at 100: a heal of 20
  // would give 70, and one of 60 would give 100.
  hero().DataModel->CurrentHp.Value(50);
  hero().transform()->setPosition({2, 0});
  SyncPhysics();
  // Stops at the first bullet, so that its value can be read while it is still in flight. The
  // limit of 400 frames keeps a tower that does not fire from hanging the test.
  for (int i = 0; i < 400 && Live("MedicalBullet") == 0; ++i) StepFrames(1);
  ASSERT_EQ(Live("MedicalBullet"), 1);
  EXPECT_EQ(LiveOf<battle::MedicalBullet>("MedicalBullet")[0]->MedicalValue, heal);
  StepSeconds(1.5f);
  EXPECT_EQ(hero().DataModel->CurrentHp.Value(), std::min(100, 50 + heal)) << "caught and healed";
  EXPECT_EQ(Live("MedicalBullet"), 0);
}

TEST_F(TowerTest, AnUncaughtMedicalBulletReturnsAfterFourSecondsAndComesBackFresh) {
  auto* bullet = battle::InGamePoolAbstractObject::Create<battle::MedicalBullet>();
  ASSERT_NE(bullet, nullptr);
  bullet->transform()->setPosition({20, 20});
  // The bullet's goal is far from the hero, so no real catch disturbs the timing.
  engine::GameObject* away = engine::GameObject::Create("Away");
  away->transform()->setPosition({40, 20});
  bullet->SetData(away->transform(), 7, 10);
  bullet->TouchPlayer();  // a catch drops the timed return ...
  StepSeconds(4.5f);
  EXPECT_EQ(Live("MedicalBullet"), 1) << "... so the heal always follows";
  // Returned by hand, since the catch dropped the timed return.
  bullet->FreeSelf();

  auto* again = battle::InGamePoolAbstractObject::Create<battle::MedicalBullet>();
  // Read before SetData, which would otherwise hide values left from the earlier use.
  EXPECT_FALSE(again->IsTouched());
  EXPECT_EQ(again->MedicalValue, 0);
  again->transform()->setPosition({20, 20});
  again->SetData(away->transform(), 7, 10);
  // 3.9 s and then 0.2 s more put the checks on either side of the four seconds.
  StepSeconds(3.9f);
  EXPECT_EQ(Live("MedicalBullet"), 1);
  StepSeconds(0.2f);
  EXPECT_EQ(Live("MedicalBullet"), 0);
}

TEST_F(TowerTest, TheHaloCirclesTheHeroAndSlowsTheMonstersNearIt) {
  auto* halo = Place<enemies::HaloTower>(Row(3), {2, 0});
  ASSERT_NE(halo, nullptr);
  // This overload also hands over the hero, whose centre the halo circles.
  halo->SetData(Row(3), &hero());
  enemies::CircleMoveObj* mover = halo->Mover();
  ASSERT_NE(mover, nullptr);
  mover->_rotateSpeed = 90;
  const float start = mover->Angle();
  StepSeconds(1);
  EXPECT_NEAR(mover->Angle() - start, 90, 2) << "a quarter circle a second";
  const Vec2 goal = mover->Goal();
  EXPECT_NEAR((goal - hero().CenterTransform()->position()).Length(), mover->_radius, 0.01f);
  // At 60 frames a second, 55 frames turn it by about 367 degrees, more than a full circle. The
  // angle therefore stays below 360 only if it wraps.
  mover->_rotateSpeed = 400;
  StepFrames(55);
  EXPECT_LT(mover->Angle(), 360);

  // The table's strength is -30: slowed by 30 %.
  SimpleTarget* nearby = SimpleTarget::Spawn(halo->transform()->position() + Vec2{0.3f, 0}, 1000);
  SyncPhysics();
  StepFrames(5);
  EXPECT_FLOAT_EQ(nearby->slowPercentage, 0.3f);
  EXPECT_FLOAT_EQ(nearby->slowDuration, halo->DurationData()->Duration);
}

TEST_F(TowerTest, AMineBlowsOnTheHeroAndHurtsOnlyMonstersAroundIt) {
  const float radius = att().GetTrueExplodeRange();
  SimpleTarget* inside = SimpleTarget::Spawn({radius * 0.5f, 0.5f}, 1000);
  SimpleTarget* outside = SimpleTarget::Spawn({radius + 1.5f, 0}, 1000);
  auto* mine = battle::InGamePoolAbstractObject::Create<battle::MinesInStage>();
  ASSERT_NE(mine, nullptr);
  // Away from the hero at the origin, so that the first frames show a mine nobody has touched.
  mine->transform()->setPosition({3, 3});
  mine->SetData(2);
  SyncPhysics();
  StepFrames(3);
  EXPECT_FALSE(mine->HasExploded()) << "nothing touches it yet";

  mine->transform()->setPosition(hero().Position());
  // Placed around the mine's new position. With a radius of 2 the offset is (1, 0.5), about 1.12
  // away and well inside the blast.
  inside->transform()->setPosition(hero().Position() + Vec2{radius * 0.5f, 0.5f});
  SyncPhysics();
  // Read just before the blast, since the hero sets the mine off while standing on it.
  const int hp = hero().DataModel->CurrentHp.Value();
  StepFrames(3);
  EXPECT_EQ(Live("MinesInStage"), 0) << "blown and back in its pool";
  ASSERT_EQ(inside->hits.size(), 1u);
  EXPECT_EQ(inside->hits[0].damage, battle::DamageHelper::GetEngineeringObjDamage(2));
  EXPECT_TRUE(outside->hits.empty());
  EXPECT_EQ(hero().DataModel->CurrentHp.Value(), hp) << "a mine never hurts the hero";

  // The next laying starts fresh; a monster stepping on it sets it off, and is hit itself.
  auto* next = battle::InGamePoolAbstractObject::Create<battle::MinesInStage>();
  EXPECT_FALSE(next->HasExploded());
  next->transform()->setPosition({8, 8});
  next->SetData(2);
  SimpleTarget* walker = SimpleTarget::Spawn({8, 8}, 1000);
  SyncPhysics();
  engine::GameObject* stray = engine::GameObject::Create("Stray");
  // The trigger is called directly and no frames are stepped from here on, so each contact's
  // effect can be checked by itself.
  next->OnTriggerEnter2D(stray->AddComponent<engine::CircleCollider2D>());
  EXPECT_FALSE(next->HasExploded()) << "only the hero or a monster sets it off";
  next->OnTriggerEnter2D(walker->GetComponent<engine::Collider2D>());
  EXPECT_TRUE(next->HasExploded());
  EXPECT_EQ(walker->hits.size(), 1u);
  // The same monster enters again while the mine is already marked as exploded, so its hit count
  // has to stay at 1.
  next->OnTriggerEnter2D(walker->GetComponent<engine::Collider2D>());
  EXPECT_EQ(walker->hits.size(), 1u) << "one blast per laying";
}

}  // namespace
