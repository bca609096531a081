// Decorative motion: breathing swings and pulses, circle paths and effect sizing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object.h"
#include "framework/circle_path.h"
#include "framework/object_rotator_breath.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

using DecorativeMotion = test_support::EngineFixture;

TEST_F(DecorativeMotion, RotatorSwingsBetweenItsEnds) {
  auto* rotator = engine::GameObject::Create("Flag")->AddComponent<ObjectRotatorBreath>();
  EXPECT_FLOAT_EQ(rotator->transform()->localRotation, 0);
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 600; ++i) {  // ten seconds: five full swings of 0..10 degrees at 10 deg/s
    StepFrames(1, 0.05f);
    lo = std::min(lo, rotator->CurrentAngle());
    hi = std::max(hi, rotator->CurrentAngle());
  }
  // Overshoot is at most one frame's step (0.5 degrees).
  EXPECT_GE(lo, -0.5f);
  EXPECT_LE(lo, 0.5f);
  EXPECT_GE(hi, 10.0f);
  EXPECT_LE(hi, 10.5f);
  EXPECT_FLOAT_EQ(rotator->transform()->localRotation, rotator->CurrentAngle());
}

TEST_F(DecorativeMotion, ScaleBreathShrinksFirstAndCyclesInAboutTwoSeconds) {
  auto* breath = engine::GameObject::Create("Gift")->AddComponent<ObjectScaleBreath>();
  StepFrames(1, 0.1f);
  EXPECT_LT(breath->CurrentScale(), 1.0f);
  // Count turns from shrinking to growing over ten seconds.
  int turnsToBig = 0;
  bool wasBig = breath->IsToBig();
  for (int i = 0; i < 1000; ++i) {
    StepFrames(1, 0.01f);
    if (breath->IsToBig() && !wasBig) ++turnsToBig;
    wasBig = breath->IsToBig();
    ASSERT_GT(breath->CurrentScale(), 0.94f);
    ASSERT_LT(breath->CurrentScale(), 1.06f);
  }
  EXPECT_GE(turnsToBig, 4);
  EXPECT_LE(turnsToBig, 6);
  EXPECT_FLOAT_EQ(breath->transform()->localScale.x, breath->CurrentScale());
}

TEST_F(DecorativeMotion, CirclePathStepsFortyDegreesAroundTheMidpoint) {
  const auto points = CirclePath::GetCirclePath({0, 0}, {2, 0}, 270);
  EXPECT_NEAR(points.front().x, 1.643f, 1e-3f);
  EXPECT_NEAR(points.front().y, -0.766f, 1e-3f);
  EXPECT_NEAR(points.back().x, 1.0f, 1e-4f);
  EXPECT_NEAR(points.back().y, -1.0f, 1e-4f);
}

TEST_F(DecorativeMotion, ScaleRangeSetterSizesArtToTheRadius) {
  auto* setter = engine::GameObject::Create("Blast")->AddComponent<ScaleRangeSetter>();
  setter->SetRange(3);
  EXPECT_FLOAT_EQ(setter->transform()->localScale.x, 1.5f);
  EXPECT_FLOAT_EQ(setter->transform()->localScale.y, 1.5f);
}

}  // namespace

#include "framework/animation_completed_helper.h"

namespace {

TEST_F(DecorativeMotion, LoopEmitterReplaysOneWaitAfterEachEnabling) {
  auto* object = engine::GameObject::Create("Sparkle");
  auto* loop = object->AddComponent<LoopEmitter>();  // no particle effect: it only counts
  StepSeconds(0.9f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 0);
  StepSeconds(0.2f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 1);
  StepSeconds(1.0f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 2);

  StepSeconds(0.5f, 0.1f);
  object->SetActive(false);  // disabled during its wait: nothing plays
  StepSeconds(2.0f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 2);
  object->SetActive(true);  // the wait starts anew
  StepSeconds(0.9f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 2);
  StepSeconds(0.2f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 3);
}

}  // namespace
