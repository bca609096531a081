// Work the engine repeats every frame allocates nothing once it is under way: the tween runner's
// passes over running sequences, sequences made again and again, and the gathering of a
// hierarchy's components.
#include <gtest/gtest.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/audio/audio.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sanitizer.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
namespace tween = engine::tween;

class FrameAllocations : public test_support::EngineFixture {};

TEST_F(FrameAllocations, RunningSequencesAllocateNothingFrameByFrame) {
  GameObject* o = GameObject::Create("tip");
  engine::Sequence s = tween::NewSequence(o);
  s.Append(tween::LocalMoveX(o->transform(), 5, 1))
      .Join(tween::ScaleX(o->transform(), 2, 1))
      .Append(tween::LocalMoveY(o->transform(), 3, 1));
  s.SetLoops(-1);
  tween::LocalMoveY(GameObject::Create("other")->transform(), 1, 1).SetLoops(-1);
  StepFrames(10);  // under way: the runner's lists have their room
  const uint64_t before = alloc_counter::Allocations();
  StepFrames(120);  // two seconds, through the second part and into the next loop
  EXPECT_EQ(alloc_counter::Allocations() - before, 0u);
  EXPECT_TRUE(s.IsActive());
}

// A weapon's swing: value tweens (one over the caller's getter and setter) and a callback too large
// to sit inside its std::function, made, played to the end and made again.
TEST_F(FrameAllocations, SequencesMadeAndPlayedAgainAllocateNothingOnceWarm) {
  GameObject* o = GameObject::Create("weapon");
  float angle = 0;
  int calls = 0;
  constexpr int kWarm = 3, kRounds = 3;
  std::vector<engine::Tween::Callback> callbacks;  // made beforehand: making one allocates
  for (int i = 0; i < kWarm + kRounds; ++i)
    callbacks.push_back([&calls, &angle, o] { calls += angle == 90 && o->transform() ? 1 : 100; });
  auto swing = [&](int i) {
    engine::Sequence s = tween::NewSequence(o);
    s.Append(tween::LocalMoveX(o->transform(), 1, 0.1f))
        .Join(tween::To(o, [&angle] { return angle; }, [&angle](float v) { angle = v; }, 90, 0.1f))
        .AppendCallback(std::move(callbacks[i]))
        .Append(tween::LocalMoveX(o->transform(), 0, 0.1f));
    StepFrames(20);
    EXPECT_FALSE(s.IsActive());
  };
  for (int i = 0; i < kWarm; ++i) swing(i);
  const uint64_t before = alloc_counter::Allocations();
  for (int i = kWarm; i < kWarm + kRounds; ++i) swing(i);
  const uint64_t made = alloc_counter::Allocations() - before;
  if (!engine::kAddressSanitizer) {
    EXPECT_EQ(made, 0u);  // that build allocates each block afresh
  }
  EXPECT_EQ(calls, kWarm + kRounds);
  EXPECT_FLOAT_EQ(angle, 90);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(FrameAllocations, GatheringAHierarchysComponentsMakesOnlyItsList) {
  GameObject* root = GameObject::Create("monster");
  for (int i = 0; i < 6; ++i) {
    GameObject* child = GameObject::Create("part", root->transform());
    child->AddComponent<engine::SpriteRenderer>();
  }
  const uint64_t before = alloc_counter::Allocations();
  const std::vector<engine::SpriteRenderer*> sprites = root->GetComponentsInChildren<engine::SpriteRenderer>(true);
  const uint64_t made = alloc_counter::Allocations() - before;
  EXPECT_EQ(sprites.size(), 6u);
  EXPECT_LE(made, 4u);  // the one list growing to six, never a list per object visited
}

// A crowd's hits play sounds every frame: once the history has gone round, playing and stopping
// one-shots allocates nothing, the history's clip names included.
TEST_F(FrameAllocations, OneShotsPlayedFrameAfterFrameAllocateNothingOnceTheHistoryIsFull) {
  engine::Audio& audio = engine::Audio::Get();
  const engine::AudioClipRef hit = audio.Clip("PickUpSupplyStone");  // a name too long to sit in place
  ASSERT_TRUE(hit);
  ASSERT_GT(hit->name().size(), 15u);
  auto round = [&] {
    for (size_t i = 0; i < engine::Audio::kHistoryLength; ++i) audio.StopOneShot(audio.PlayOneShot(hit));
  };
  round();
  const uint64_t before = alloc_counter::Allocations();
  round();
  EXPECT_EQ(alloc_counter::Allocations() - before, 0u);
  EXPECT_EQ(audio.history().back().clip, hit->name());
}

// Pooled bullets are switched off and on again by the hundred: a body taken again lists its collider
// again, and the touch it begins and ends with a wall each time, without allocating.
TEST_F(FrameAllocations, ABodySwitchedOffAndOnAgainOverAWallAllocatesNothingOnceWarm) {
  GameObject* wall = GameObject::Create("wall");
  wall->AddComponent<engine::BoxCollider2D>()->setSize({4, 4});
  GameObject* bullet = GameObject::Create("bullet");
  auto* circle = bullet->AddComponent<engine::CircleCollider2D>();
  circle->setRadius(0.2f);
  circle->setIsTrigger(true);
  bullet->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Dynamic);
  auto rounds = [&] {
    for (int i = 0; i < 20; ++i) {
      bullet->SetActive(false);
      StepFrames(2);
      bullet->SetActive(true);
      StepFrames(2);
    }
  };
  rounds();
  ASSERT_EQ(engine::Physics2D::Get().touchingCount(), 1);
  const uint64_t before = alloc_counter::Allocations();
  rounds();
  EXPECT_EQ(alloc_counter::Allocations() - before, 0u);
  EXPECT_EQ(engine::Physics2D::Get().touchingCount(), 1);
}

}  // namespace
