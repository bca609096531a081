// Companions beside the real hero: they follow it, patrol, shoot the monsters near them, stand still
// while the hero is not moving, and their behaviour-tree tasks; the hero's bullets break a cage.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "battle/auxiliary_combat_data.h"
#include "battle/att_once.h"
#include "combat/base_bullet.h"
#include "combat/game_weapon.h"
#include "engine/bt/behavior_tree.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/templates.h"
#include "enemies/deputy.h"
#include "enemies/deputy_bt_tasks.h"
#include "enemies/in_game_cage_controller.h"
#include "enemies/monster_components.h"
#include "framework/scene_element_manager.h"
#include "support/hero_fixture.h"
#include "support/simple_target.h"

namespace {

using enemies::Deputy;
using enemies::DeputyMoveState;
using engine::Vec2;
using engine::bt::TaskStatus;
using test_support::SimpleTarget;

// Puts the real hero at the origin for the distances in the tests below, and remembers the
// companions a test makes so that TearDown can take them out of the shared element registry.
class CompanionTest : public test_support::HeroFixture {
 protected:
  // The base set-up goes first, since the lines after it change the hero and its attributes.
  void SetUp() override {
    HeroFixture::SetUp();
    enemies::RegisterMonsterComponents();
    att().OutAttack = 20;
    hero().transform()->setPosition({0, 0});
  }
  void TearDown() override {
    // The registry is a singleton, so companions are unregistered here, before the base tears the
    // rest down. The ContainsElement check skips one that has already left it.
    auto& registry = framework::SceneElementManager::Instance();
    for (Deputy* d : made)
      if (registry.ContainsElement(d)) registry.UnregisterElement(d);
    HeroFixture::TearDown();
  }

  // A companion of the game's first companion row (a pistol) at pos, registered as the companion
  // controller does.
  Deputy* Make(Vec2 pos, std::vector<int> weapons = {1}) {
    // The row is copied, so a test can change the weapons and the waves without touching the
    // shared configuration.
    battle::AuxiliaryCombatData row = *battle::AuxiliaryCombatDataConfig::Instance().GetRandomAIData();
    row.EquipWeapon = std::move(weapons);
    row.WaveNum = 2;
    engine::GameObject* object = engine::Templates::Instantiate(std::string("Deputy"));
    Deputy* deputy = object->GetComponent<Deputy>();
    // The count of companions made so far keeps the IDs apart within a test: Deputy_test_0, then
    // Deputy_test_1.
    deputy->ID = "Deputy_test_" + std::to_string(made.size());
    object->transform()->setPosition(pos);
    framework::SceneElementManager::Instance().RegisterElement(deputy, row);
    made.push_back(deputy);
    return deputy;
  }

  // Plain pointers, not owned here; the size also numbers the next companion.
  std::vector<Deputy*> made;
};

TEST_F(CompanionTest, ACompanionStartsStandingWithItsWeaponsAndHeroBody) {
  Deputy* deputy = Make({1, 0}, {1, 9, 4242});
  EXPECT_EQ(deputy->Player, &hero());
  EXPECT_EQ(deputy->StateModel().CurrentState(), enemies::DeputyState::Working);
  EXPECT_EQ(deputy->ActionModel->MoveState, DeputyMoveState::Stand);
  EXPECT_TRUE(deputy->AIMove()->enabled());
  EXPECT_EQ(deputy->Model->RemainWaveNum.Value(), 2);
  EXPECT_EQ(deputy->WeaponController()->Weapons().size(), 2u) << "an unknown weapon id is skipped";
  EXPECT_NE(deputy->Animator, nullptr) << "the hero body's animator";
  // Three wave ends against the two waves set in Make: the count goes 2, 1, 0 and then stays at 0
  // instead of turning negative.
  deputy->OnWaveEnd();
  deputy->OnWaveEnd();
  deputy->OnWaveEnd();
  EXPECT_EQ(deputy->Model->RemainWaveNum.Value(), 0);
  EXPECT_TRUE(deputy->Model->IsUseOutWaveNum());
}

TEST_F(CompanionTest, AFollowingCompanionStopsWithinItsDistanceOfTheHero) {
  Deputy* deputy = Make({6, 0});
  deputy->ActionModel->SetMoveState(DeputyMoveState::FollowPlayer);
  StepFrames(2);
  EXPECT_LT(deputy->Rigidbody2D->velocity().x, 0) << "walking to the hero";
  EXPECT_LT(deputy->AnimParent->localScale.x, 0) << "facing its way";
  // The loop ends as soon as the companion leaves FollowPlayer; the cap of 600 frames turns one
  // that never arrives into a failed check instead of a hang.
  for (int i = 0; i < 600 && deputy->ActionModel->MoveState == DeputyMoveState::FollowPlayer; ++i) StepFrames(1);
  EXPECT_EQ(deputy->ActionModel->MoveState, DeputyMoveState::Stand);
  const float d = (deputy->Position() - hero().Position()).Length();
  EXPECT_LE(d, 1.5f + 0.05f);
  // The lower bound shows that it halts soon after crossing 1.5 and does not walk on into the
  // hero.
  EXPECT_GT(d, 1.3f);
}

TEST_F(CompanionTest, APatrolGoesToAPointNearTheHeroAndStandsThere) {
  Deputy* deputy = Make({1, 1});
  deputy->ActionModel->SetMoveState(DeputyMoveState::Patrol);
  // Read before any frame runs, so the goal must be chosen by the change of state itself, not by a
  // later update.
  const Vec2 goal = deputy->AIMove()->_patrolTarget;
  EXPECT_LE((goal - hero().Position()).Length(), 1.5f);
  for (int i = 0; i < 600 && deputy->ActionModel->MoveState == DeputyMoveState::Patrol; ++i) StepFrames(1);
  EXPECT_EQ(deputy->ActionModel->MoveState, DeputyMoveState::Stand);
  EXPECT_LE((deputy->Position() - goal).Length(), 0.1f + 0.04f);
}

TEST_F(CompanionTest, ItShootsNearbyMonstersOnlyWhileTheHeroMoves) {
  Deputy* deputy = Make({4, 4});
  // The monster is 1.5 from the companion but about 6.8 from the hero, so the shots depend on the
  // companion's own range.
  SimpleTarget* monster = SimpleTarget::Spawn({5.5f, 4}, 100000);
  SyncPhysics();
  StepSeconds(3);
  EXPECT_FALSE(monster->hits.empty()) << "the pistol fired";
  EXPECT_TRUE(deputy->WeaponController()->HaveMonsterInWeaponAttackRange());
  EXPECT_EQ(deputy->ActionModel->StandTimer, 0) << "fighting is not standing around";

  hero().EnterStop();
  const size_t hits = monster->hits.size();
  const Vec2 at = deputy->Position();
  // The order to follow would normally set a distant companion walking, so the zero velocity below
  // shows that the hero's stop overrides the move state.
  deputy->ActionModel->SetMoveState(DeputyMoveState::FollowPlayer);
  StepSeconds(2);
  EXPECT_EQ(monster->hits.size(), hits) << "no shots while the hero is stopped";
  EXPECT_EQ(deputy->Rigidbody2D->velocity().SqrLength(), 0);
  EXPECT_NEAR((deputy->Position() - at).Length(), 0, 0.01f);
}

TEST_F(CompanionTest, TheStandTimerRunsOnlyWhileStandingIdle) {
  Deputy* deputy = Make({1, 0});
  StepSeconds(1);
  EXPECT_NEAR(deputy->ActionModel->StandTimer, 1, 0.05f);
  deputy->ActionModel->SetMoveState(DeputyMoveState::FollowPlayer);
  // Moved away before the frame runs: at (1, 0) it is already within the 1.5 stopping distance,
  // and following could fall back to standing at once.
  deputy->transform()->setPosition({5, 0});
  StepFrames(1);
  EXPECT_EQ(deputy->ActionModel->StandTimer, 0);
}

TEST_F(CompanionTest, TheFacingDeadZoneEndsAtFiveHundredths) {
  Deputy* deputy = Make({1, 0});
  deputy->AIMove()->Deactivate();  // the velocity stays as the test sets it; the facing step still runs
  struct Case {
    float vx;
    float expectedSign;
  };
  // The order matters, as a speed inside the dead zone keeps the facing of the case before: 0.04
  // stays left after -0.2. Both -0.05 and 0.05 are already outside it and face right, so turning
  // left takes more than 0.05. The second -0.2 turns it left again, so that the last case shows a
  // real turn.
  for (const Case c : {Case{-0.2f, -1}, Case{0.04f, -1}, Case{-0.05f, 1}, Case{-0.2f, -1}, Case{0.05f, 1}}) {
    deputy->Rigidbody2D->setVelocity({c.vx, 0});
    StepFrames(1);
    EXPECT_EQ(deputy->AnimParent->localScale.x < 0 ? -1.0f : 1.0f, c.expectedSign) << c.vx;
  }
}

TEST_F(CompanionTest, TheHerosBulletsHitTheCageAndItBreaksOnce) {
  engine::GameObject* object = engine::Templates::Instantiate(std::string(enemies::InGameCageController::CagePath));
  auto* cage = object->GetComponent<enemies::CageTarget>();
  ASSERT_NE(cage, nullptr);
  object->transform()->setPosition({3, 0});
  int broken = 0;
  cage->SetData(*battle::AuxiliaryCombatDataConfig::Instance().GetRandomAIData(), 50, [&broken] { ++broken; });
  SyncPhysics();
  // Fires one bullet from 2 units left of the cage and steps half a second, so that the hit has
  // landed before the caller reads the health.
  auto shoot = [&](int damage) {
    auto* bullet = dynamic_cast<combat::DirectBullet*>(combat::BaseBullet::Create(combat::DirectBullet::ID));
    // A failed ASSERT leaves just this lambda; the test body goes on with its next check.
    ASSERT_NE(bullet, nullptr);
    bullet->transform()->setPosition({1, 0});
    bullet->SetData({6, 0}, 0, 0, 10, nullptr);
    bullet->SetDirectData(battle::AttOnce::Create(damage, 0, 0, 0), nullptr, nullptr, false);
    StepSeconds(0.5f);
  };
  shoot(30);
  EXPECT_EQ(cage->CurrentHp(), 20);
  // 60 against the 20 left: the health stops at 0, not at -40.
  shoot(60);
  EXPECT_EQ(cage->CurrentHp(), 0);
  EXPECT_TRUE(cage->IsBroken());
  EXPECT_EQ(broken, 0) << "the break animation runs first";
  StepSeconds(1.1f);
  EXPECT_EQ(broken, 1);
  // A further hit on the broken cage, with the same wait as before, must not run the callback a
  // second time.
  cage->Heart(10, false);
  StepSeconds(1.1f);
  EXPECT_EQ(broken, 1);
}

// ---- behaviour-tree tasks ----

template <class T>
std::unique_ptr<T> Task(Deputy* deputy, const nlohmann::json& node = nlohmann::json::object()) {
  // Builds a task outside any tree: its fields come from the JSON node and its companion is set by
  // hand, so a test can call OnUpdate directly. The companion is borrowed, not owned.
  auto task = std::make_unique<T>();
  task->Deserialize(node);
  task->Context = deputy;
  return task;
}

TEST_F(CompanionTest, ConditionalsBeforeTheirWakeUpReportRunning) {
  // Made without the Task helper, so there is no companion in Context; the answer must be neither
  // Success nor Failure.
  enemies::BT_IsFarToPlayer far;
  EXPECT_EQ(far.OnUpdate(), TaskStatus::Running);
  enemies::BT_IsStandLongNeedPatrol patrol;
  EXPECT_EQ(patrol.OnUpdate(), TaskStatus::Running);
}

TEST_F(CompanionTest, FarMeansBeyondTwoPointFourAndTheTargetCheckLooksAroundTheHero) {
  Deputy* deputy = Make({2.4f, 0});
  auto far = Task<enemies::BT_IsFarToPlayer>(deputy);
  EXPECT_EQ(far->OnUpdate(), TaskStatus::Failure) << "exactly 2.4 is not far";
  deputy->transform()->setPosition({2.45f, 0});
  EXPECT_EQ(far->OnUpdate(), TaskStatus::Success);

  auto check = Task<enemies::BT_CheckTarget>(deputy);
  // 2.05 from the companion but 4.5 from the hero. The second monster reverses this, 2 from the
  // hero and 4.45 from the companion, so the two results tell which of them the search is centred
  // on.
  SimpleTarget* byCompanion = SimpleTarget::Spawn({4.5f, 0});
  SyncPhysics();
  EXPECT_EQ(check->OnUpdate(), TaskStatus::Failure) << "near the companion, far from the hero";
  SimpleTarget* byHero = SimpleTarget::Spawn({-2, 0});
  SyncPhysics();
  EXPECT_EQ(check->OnUpdate(), TaskStatus::Success);
  EXPECT_EQ(deputy->ActionModel->TargetInCheckRange.Get(), byHero);
  (void)byCompanion;
}

TEST_F(CompanionTest, StandingLongEnoughDrawsItsDurationAtEveryEvaluation) {
  Deputy* deputy = Make({1, 0});
  auto patrol = Task<enemies::BT_IsStandLongNeedPatrol>(deputy, {{"MinRandomDuration", 3}, {"MaxRandomDuration", 5}});
  // Below the shortest duration of 3, so no draw can pass; 5 further down reaches even the
  // longest.
  deputy->ActionModel->StandTimer = 2.9f;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(patrol->OnUpdate(), TaskStatus::Failure);
  deputy->ActionModel->StandTimer = 5;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(patrol->OnUpdate(), TaskStatus::Success);
  // Halfway between 3 and 5 the answer depends on the draw, so about 100 of 200 should pass. A
  // duration drawn once and kept would give 0 or 200; the wide bounds leave room for chance.
  deputy->ActionModel->StandTimer = 4;
  int passed = 0;
  for (int i = 0; i < 200; ++i) passed += patrol->OnUpdate() == TaskStatus::Success;
  EXPECT_GT(passed, 20);
  EXPECT_LT(passed, 180);
}

TEST_F(CompanionTest, TheTreeSendsAFarCompanionAfterTheHeroAndAnIdleOneOnPatrol) {
  Deputy* deputy = Make({1, 0});
  auto set = Task<enemies::BT_SetMoveState>(deputy, {{"State", "FollowPlayer"}});
  EXPECT_EQ(set->State, DeputyMoveState::FollowPlayer);
  // The move state can be given by number as well as by name: 1 is Stand.
  auto is = Task<enemies::BT_IsMoveType>(deputy, {{"MoveState", 1}});
  EXPECT_EQ(is->MoveState, DeputyMoveState::Stand);

  // The tree asset on the companion: standing idle for more than 5 s starts a patrol ...
  std::vector<DeputyMoveState> states;
  deputy->ActionModel->OnMoveStateChange.Add([&states](DeputyMoveState state) { states.push_back(state); });
  StepSeconds(2.9f);
  EXPECT_TRUE(states.empty());
  // 5.1 s in all, just past the longest wait. The first recorded state is the one checked, because
  // a short patrol may already have ended in Stand.
  StepSeconds(2.2f);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), DeputyMoveState::Patrol);
  // ... and a hero far away is followed.
  hero().transform()->setPosition({8, 0});
  // The hero is now well beyond the 2.4 that counts as far; a few frames let the tree evaluate
  // again and change the state.
  StepFrames(3);
  EXPECT_EQ(deputy->ActionModel->MoveState, DeputyMoveState::FollowPlayer);
}

}  // namespace
