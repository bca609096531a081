// Work the engine repeats every frame allocates nothing once it is under way: the tween runner's
// passes over running sequences and the gathering of a hierarchy's components.
#include <gtest/gtest.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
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

}  // namespace
