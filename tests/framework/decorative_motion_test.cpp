// Decorative motion: breathing swings and pulses, circle paths and effect sizing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/circle_path.h"
#include "framework/image_group.h"
#include "framework/object_rotator_breath.h"
#include "framework/pool_manager.h"
#include "framework/reward_effect.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

using DecorativeMotion = test_support::EngineFixture;

TEST_F(DecorativeMotion, RotatorSwingsBetweenItsEnds) {
  auto* rotator = engine::GameObject::Create("Flag")->AddComponent<ObjectRotatorBreath>();
  EXPECT_FLOAT_EQ(rotator->transform()->localRotation, 0);
  // The extremes start far outside the swing, so the first sampled angle replaces both.
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 600; ++i) {  // ten seconds: five full swings of 0..10 degrees at 10 deg/s
    StepFrames(1, 0.05f);
    lo = std::min(lo, rotator->CurrentAngle());
    hi = std::max(hi, rotator->CurrentAngle());
  }
  // Overshoot is at most one frame's step (0.5 degrees).
  EXPECT_GE(lo, -0.5f);
  // The inner bounds prove the swing really reaches both ends: a rotator stuck at 5 degrees would
  // satisfy the overshoot limits but fail here and on the next line.
  EXPECT_LE(lo, 0.5f);
  EXPECT_GE(hi, 10.0f);
  EXPECT_LE(hi, 10.5f);
  // The loop samples the component's own angle, so this ties that number to the rotation the
  // transform really carries.
  EXPECT_FLOAT_EQ(rotator->transform()->localRotation, rotator->CurrentAngle());
}

TEST_F(DecorativeMotion, ScaleBreathShrinksFirstAndCyclesInAboutTwoSeconds) {
  auto* breath = engine::GameObject::Create("Gift")->AddComponent<ObjectScaleBreath>();
  // One step from rest is enough to tell the direction: a breath that grew first would be above 1
  // here.
  StepFrames(1, 0.1f);
  EXPECT_LT(breath->CurrentScale(), 1.0f);
  // Count turns from shrinking to growing over ten seconds.
  int turnsToBig = 0;
  // Holding the previous frame's direction makes a turn count only on the frame where it flips
  // from shrinking to growing, so each full cycle adds one however many frames it lasts.
  bool wasBig = breath->IsToBig();
  for (int i = 0; i < 1000; ++i) {
    StepFrames(1, 0.01f);
    if (breath->IsToBig() && !wasBig) ++turnsToBig;
    wasBig = breath->IsToBig();
    // The band is checked on each frame, and ASSERT ends the test at the first scale outside it
    // instead of reporting the same fault up to a thousand times.
    ASSERT_GT(breath->CurrentScale(), 0.94f);
    ASSERT_LT(breath->CurrentScale(), 1.06f);
  }
  // 1000 frames of 0.01 s are 10 s, which at about 2 s a cycle makes 5 turns; one more or less is
  // allowed for the phase and the frame steps.
  EXPECT_GE(turnsToBig, 4);
  EXPECT_LE(turnsToBig, 6);
  EXPECT_FLOAT_EQ(breath->transform()->localScale.x, breath->CurrentScale());
}

TEST_F(DecorativeMotion, CirclePathStepsFortyDegreesAroundTheMidpoint) {
  // The two points are opposite ends of a diameter, so the centre is (1, 0) and the radius 1. The
  // first point lies one step past the start angle: 270 + 40 = 310 degrees, with cosine 0.643 and
  // sine -0.766, giving (1.643, -0.766). The last is back at 270 degrees, at (1, -1).
  const auto points = CirclePath::GetCirclePath({0, 0}, {2, 0}, 270);
  EXPECT_NEAR(points.front().x, 1.643f, 1e-3f);
  EXPECT_NEAR(points.front().y, -0.766f, 1e-3f);
  EXPECT_NEAR(points.back().x, 1.0f, 1e-4f);
  EXPECT_NEAR(points.back().y, -1.0f, 1e-4f);
}

TEST_F(DecorativeMotion, ScaleRangeSetterSizesArtToTheRadius) {
  auto* setter = engine::GameObject::Create("Blast")->AddComponent<ScaleRangeSetter>();
  setter->SetRange(3);
  // The scale is half the radius on both axes: 3 / 2 = 1.5.
  EXPECT_FLOAT_EQ(setter->transform()->localScale.x, 1.5f);
  EXPECT_FLOAT_EQ(setter->transform()->localScale.y, 1.5f);
}

}  // namespace

#include "framework/animation_completed_helper.h"

namespace {

TEST_F(DecorativeMotion, LoopEmitterReplaysOneWaitAfterEachEnabling) {
  auto* object = engine::GameObject::Create("Sparkle");
  auto* loop = object->AddComponent<LoopEmitter>();  // no particle effect: it only counts
  // The wait is about one second. The checks fall at 0.9 s and 1.1 s, on either side of it, so
  // rounding in the summed 0.1 s steps can't change the count.
  StepSeconds(0.9f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 0);
  StepSeconds(0.2f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 1);
  StepSeconds(1.0f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 2);

  // At 2.6 s in all, the third wait is about half over when the object is disabled.
  StepSeconds(0.5f, 0.1f);
  object->SetActive(false);  // disabled during its wait: nothing plays
  StepSeconds(2.0f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 2);
  object->SetActive(true);  // the wait starts anew
  // Had the interrupted wait gone on from where it stopped, its remaining half second would have
  // ended within this 0.9 s and the count would be 3.
  StepSeconds(0.9f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 2);
  StepSeconds(0.2f, 0.1f);
  EXPECT_EQ(loop->PlayCount(), 3);
}

}  // namespace

#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "framework/sprite_renderer_group.h"

namespace {

TEST_F(DecorativeMotion, GroupFadeTweensEveryRendererAndCompletesOnce) {
  auto* monster = engine::GameObject::Create("Monster");
  // The first renderer sits on the root itself and the others on its children, so the group has to
  // cover both.
  std::vector<engine::SpriteRenderer*> parts{monster->AddComponent<engine::SpriteRenderer>()};
  for (const char* name : {"Body", "Shadow"})
    parts.push_back(engine::GameObject::Create(name, monster->transform())->AddComponent<engine::SpriteRenderer>());
  auto* hidden = engine::GameObject::Create("Hidden", monster->transform());
  auto* hiddenPart = hidden->AddComponent<engine::SpriteRenderer>();
  // The child must be inactive before the group is coloured, as it is the case that the call has
  // to pass over.
  hidden->SetActive(false);

  SpriteRendererGroup::SetColor({1, 0, 0, 1}, monster);
  for (auto* p : parts) EXPECT_EQ(p->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(hiddenPart->color, engine::Color::White());  // inactive descendants are left alone

  int completed = 0;
  // One callback serves three renderers, so a completion raised per renderer would count 3 instead
  // of 1.
  SpriteRendererGroup::DoFade(0, monster, 0.5f, [&] { ++completed; });
  StepSeconds(0.25f);
  for (auto* p : parts) {
    EXPECT_GT(p->color.a, 0);
    EXPECT_LT(p->color.a, 1);
    EXPECT_FLOAT_EQ(p->color.r, 1);  // the colour is kept
  }
  // 0.65 s have now passed, beyond the 0.5 s fade, so alpha must rest exactly on its target.
  StepSeconds(0.4f);
  for (auto* p : parts) EXPECT_FLOAT_EQ(p->color.a, 0);
  EXPECT_EQ(completed, 1);

  // Nothing to fade: the caller goes on at once.
  SpriteRendererGroup::DoColor(engine::Color::Black(), engine::GameObject::Create("Empty"), 1, [&] { ++completed; });
  // No frame was stepped since the call, so the callback ran inside DoColor itself, despite the
  // duration of 1.
  EXPECT_EQ(completed, 2);
}

TEST_F(DecorativeMotion, FloaterCurvePlaysBackAndForth) {
  auto* floater = engine::GameObject::Create("Coin")->AddComponent<ObjectFloater>();
  // The keys end at time 2, and later times run back over the curve: 3 reads as 1 and gives 1, 4
  // reads as 0 and gives 0, and 4.5 is half a second into the next forward pass, giving 0.5.
  // Between keys the value is linear.
  floater->Curve = {{0, 0}, {1, 1}, {2, 0.5f}};
  struct Case {
    float t, v;
  };
  for (const Case& c : {Case{0.5f, 0.5f}, Case{1, 1}, Case{2, 0.5f}, Case{3, 1}, Case{4, 0}, Case{4.5f, 0.5f}})
    EXPECT_NEAR(floater->Evaluate(c.t), c.v, 1e-5f) << c.t;
  floater->Speed = {0, 10};
  floater->transform()->localPosition = {3, 4};
  StepFrames(1, 0.25f);  // starts
  StepFrames(1, 0.25f);
  // The first frame adds no curve time, so the second evaluates the curve at 0.25: 4 + 10 * 0.25 =
  // 6.5. Speed scales each axis, and its zero x leaves 3 untouched.
  EXPECT_NEAR(floater->transform()->localPosition.y, 6.5f, 1e-3f);
  EXPECT_FLOAT_EQ(floater->transform()->localPosition.x, 3);
}

TEST_F(DecorativeMotion, CircleMoverOrbitsItsOrigin) {
  auto* origin = engine::GameObject::Create("Centre");
  engine::ui::RectTransform::Ensure(origin)->setAnchoredPosition({100, 50});
  auto* mover = engine::GameObject::Create("Moon")->AddComponent<CircleMover>();
  mover->_origin = origin->GetComponent<engine::ui::RectTransform>();
  StepFrames(1, 0.25f);
  // The test never adds a RectTransform to the mover, so this lookup relies on the component
  // having provided one by now.
  const engine::Vec2 p = mover->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
  EXPECT_NEAR((p - engine::Vec2{100, 50}).Length(), 200, 1e-2f);
  // The distance check alone would accept a point anywhere on the circle; this one ties the
  // position to the angle _a, which is in radians.
  EXPECT_NEAR(p.x, 100 + 200 * std::cos(mover->_a), 1e-2f);
}

TEST_F(DecorativeMotion, ImageGroupGivesEveryImageTheOneMaterial) {
  auto* root = engine::GameObject::Create("Card");
  std::vector<engine::ui::Image*> images;
  auto* group = root->AddComponent<ImageGroup>();
  for (const char* name : {"Frame", "Icon", "Badge"}) {
    auto* o = engine::GameObject::Create(name, root->transform());
    engine::ui::RectTransform::Ensure(o);
    images.push_back(o->AddComponent<engine::ui::Image>());
    group->All.emplace_back(images.back());
  }
  // DestroyImmediate makes the group's third entry stale before SetMaterials walks the list. The
  // raw pointer in images[2] dangles from here on, so only the first two are read.
  engine::GameObject::DestroyImmediate(images[2]->gameObject());  // a gone image is skipped
  auto grey = std::make_shared<engine::Material>("grey");
  grey->SetFloat("_Grayscale", 1);
  group->SetMaterials(grey);
  EXPECT_EQ(images[0]->material, grey);
  EXPECT_EQ(images[1]->material, grey);
  // Null is a valid argument: it takes the shared material off again.
  group->SetMaterials(nullptr);
  EXPECT_EQ(images[0]->material, nullptr);
}

// The coin burst: coins come from the reward type's pool, spread around the source, all reach the
// target and go back to the pool; the first arrival and the end are each reported once.
TEST_F(DecorativeMotion, RewardEffectFliesEveryCoinToItsTargetAndReportsTheFirstAndLast) {
  auto* pools = engine::GameObject::Create("Pools")->AddComponent<PoolManager>(std::vector<ObjectPoolInfo>{
      {"GemEffectObject", ObjectTemplate::FromFactory("Gem", [] { return engine::GameObject::Create("Gem"); }), 4}});
  // Gems that return to the pool are parented here, which lets the end of the test count them.
  engine::Transform* holder = pools->GetRootTransform("GemEffectObject");
  ASSERT_NE(holder, nullptr);
  auto* effect = engine::GameObject::Create("Effect")->AddComponent<RewardEffect>();
  // The reward type selects the pool by name, so it has to match the GemEffectObject entry
  // registered above.
  effect->rewardType = RewardEffect::RewardType::Gem;
  std::vector<int> finished;
  // 1000 units at 2000 per second, 10 gems over 1 s.
  effect->Play({0, 0}, {1000, 0}, 10, [&](int stage) { finished.push_back(stage); });
  StepFrames(1, 0.05f);
  // Coins leave one after another over the spawn second, so a single 0.05 s frame has released
  // just one.
  EXPECT_EQ(effect->FlyingCount(), 1);
  EXPECT_EQ(effect->transform()->childCount(), 1);
  // The spread allowance comes to 1000 units here, so a gem may reach x = 2000 at most and stay
  // within 1000 of the line on y.
  const float burst = 1000.0f * 100 / 100;
  // Together with the frame already stepped this covers 1.05 s, just past the spawn second. The
  // loop also ends at the first report, which the check after it would then catch.
  for (int i = 0; i < 20 && finished.empty(); ++i) {
    StepFrames(1, 0.05f);
    for (engine::Transform* gem : effect->transform()->children()) {
      EXPECT_LE(gem->position().x, 1000 + burst);
      EXPECT_LE(std::fabs(gem->position().y), burst);
    }
  }
  EXPECT_TRUE(finished.empty()) << "the flight starts slowly: none arrives within the spawn second";
  // The cap of 400 frames, or 20 s, makes a coin that never arrives fail the test instead of
  // hanging it.
  for (int i = 0; i < 400 && finished.size() < 2; ++i) StepFrames(1, 0.05f);
  // Stage 0 reports the first arrival and stage 1 the end; comparing the whole list also rules out
  // a repeat for each coin.
  EXPECT_EQ(finished, (std::vector<int>{0, 1}));
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_EQ(effect->transform()->childCount(), 0);
  EXPECT_EQ(holder->childCount(), 10) << "every gem is back in its pool";
}

TEST_F(DecorativeMotion, RewardEffectWithoutItsPoolStillFinishes) {
  auto* effect = engine::GameObject::Create("Effect")->AddComponent<RewardEffect>();
  bool done = false;
  // No pool manager is set up in this test, so no coin can be taken. Each report overwrites the
  // flag, so it ends true only if the last stage reported was 1.
  effect->Play({0, 0}, {0, 0}, 3, [&](int stage) { done = stage == 1; });
  StepFrames(3, 0.5f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(effect->IsPlaying());
}

}  // namespace
