/*
 * Checks small helpers for objects, transforms, colours and random choice. Tests that create
 * objects run in the engine fixture, while the PlaceRandomizer one needs only the seeded random
 * generator. The recurring concern is input at the edge: excluded layers, destroyed or empty
 * references, empty lists and zero counts.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/object.h"
#include "engine/random.h"
#include "framework/color_extend.h"
#include "framework/place_randomizer.h"
#include "framework/runa_extension.h"
#include "framework/transform_extension.h"
#include "log_capture.h"
#include "support/engine_fixture.h"

namespace {

using namespace framework;
using engine::GameObject;

class ObjectHelpers : public test_support::EngineFixture {};

TEST_F(ObjectHelpers, LayersAreSetDownTheTreeExceptOnExcludedObjects) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  GameObject* grandchild = GameObject::Create("grandchild", child->transform());
  root->setLayer(5);
  child->setLayer(0);
  grandchild->setLayer(6);
  // 8 is the new layer, while 5 and 6 are the ones to leave alone. The root keeps 5, yet the walk
  // goes on below it and moves the child from 0 to 8, so an exclusion covers one object and not
  // its subtree.
  RunaExtension::SetLayerIncludeChild(root, 8, 5, 6);
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(child->layer(), 8);
  EXPECT_EQ(grandchild->layer(), 6);

  EXPECT_TRUE(RunaExtension::IsChildRecursionCheck(root->transform(), grandchild));
  // An object counts as its own child here; the next check shows that a parent doesn't count as a
  // child of its descendant.
  EXPECT_TRUE(RunaExtension::IsChildRecursionCheck(root->transform(), root));
  EXPECT_FALSE(RunaExtension::IsChildRecursionCheck(child->transform(), root));
}

TEST_F(ObjectHelpers, ActiveFlagsAndLocalTransforms) {
  GameObject* o = GameObject::Create("o");
  // The reference outlives the object on purpose: it is used again after DestroyImmediate, where a
  // raw pointer would dangle.
  engine::Ref<GameObject> ref(o);
  RunaExtension::SetActiveAvoidNullError(ref, false);
  EXPECT_FALSE(o->activeSelf());
  TransformExtension::SetActive(o->transform(), true);
  EXPECT_TRUE(o->activeSelf());
  GameObject::DestroyImmediate(o);
  RunaExtension::SetActiveAvoidNullError(ref, false);  // gone: ignored
  RunaExtension::SetActiveAvoidNullError({}, true);

  GameObject* t = GameObject::Create("t");
  t->transform()->localPosition = {3, 4};
  t->transform()->localRotation = 30;
  t->transform()->localScale = {2, 2};
  // Only x is replaced, so (3, 4) becomes (9, 4).
  RunaExtension::SetLocalPositionX(t->transform(), 9);
  EXPECT_EQ(t->transform()->localPosition, (engine::Vec2{9, 4}));
  RunaExtension::SetLocalEulerAnglesZ(t->transform(), 45);
  EXPECT_EQ(t->transform()->localRotation, 45);
  TransformExtension::ResetLocal(t->transform());
  EXPECT_EQ(t->transform()->localPosition, engine::Vec2::Zero());
  EXPECT_EQ(t->transform()->localRotation, 0);
  EXPECT_EQ(t->transform()->localScale, engine::Vec2::One());

  EXPECT_EQ(ColorExtend::Alpha0(engine::Color{0.2f, 0.3f, 0.4f, 0.5f}), (engine::Color{0.2f, 0.3f, 0.4f, 0}));
}

TEST_F(ObjectHelpers, RandomValueOfEmptyListIsLogged) {
  LogCapture log;
  // An empty list yields the type's default value, 0 for int, together with an error line. The
  // caller can't tell that 0 from a real element by the value alone.
  EXPECT_EQ(RunaExtension::GetRandomValue(std::vector<int>{}), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Get random candidate length 0"), 1);
  EXPECT_EQ(RunaExtension::GetRandomValue(std::vector<int>{7}), 7);
}

TEST(PlaceRandomizer, OnePointPerGridCell) {
  // A fixed seed makes the twenty rounds repeat exactly, so a failure can be reproduced.
  engine::Random::InitState(99);
  for (int round = 0; round < 20; ++round) {
    // Five points need a 3 x 3 grid, as 2 x 2 has only four cells; four of the nine cells stay
    // empty.
    const auto points = PlaceRandomizer::GetRandomInSquare({0, 0, 30, 30}, 5);  // 3 x 3 cells of 10 x 10
    ASSERT_EQ(points.size(), 5u);
    std::set<std::pair<int, int>> cells;
    for (auto p : points) {
      ASSERT_TRUE(p.x >= 0 && p.x <= 30 && p.y >= 0 && p.y <= 30);
      // A point on the far edge, x = 30, would give index 3, so it is folded back into the last
      // cell, 2.
      cells.insert({std::min(2, static_cast<int>(p.x / 10)), std::min(2, static_cast<int>(p.y / 10))});
    }
    // A set drops duplicates, so five entries prove that no two points share a cell.
    EXPECT_EQ(cells.size(), 5u);
  }
  EXPECT_TRUE(PlaceRandomizer::GetRandomInSquare({0, 0, 1, 1}, 0).empty());
  EXPECT_EQ(PlaceRandomizer::GetRandomInSquare({0, 0, 1, 1}, 1).size(), 1u);
}

}  // namespace
