// Animation controller helpers and the image's native proportions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/animator_helper.h"
#include "framework/image_extension.h"
#include "support/engine_fixture.h"

namespace {

// Tests small helpers around animators and images. Animator tests share a two-state controller,
// Idle and Popped, with a bool and a trigger, and step frames to let delays and transitions run.
// The image test needs no frames, as the helper changes the rectangle's size at once.
class AnimatorAndImageHelpers : public test_support::EngineFixture {
 protected:
  // Each call parses a new controller. Pop is the only way out of Idle, so reaching Popped proves
  // that the trigger arrived.
  engine::Animator* MakeAnimator(engine::GameObject* o) {
    auto* a = o->AddComponent<engine::Animator>();
    a->SetController(engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "defaultState": "Idle", "parameters": {"Walk": false, "Pop": "trigger"},
      "states": [{"name": "Idle"}, {"name": "Popped"}],
      "transitions": [{"from": "Idle", "to": "Popped", "trigger": "Pop"}]})"), "Test"));
    return a;
  }
};

TEST_F(AnimatorAndImageHelpers, TheHelperDrivesOnlyAnActiveEnabledController) {
  engine::GameObject* o = engine::GameObject::Create("Anim");
  engine::Animator* a = MakeAnimator(o);
  StepFrames(1);
  // A null animator must be accepted quietly.
  framework::AnimatorHelper::SetParameter(nullptr, "Walk", true);  // nothing to drive
  o->SetActive(false);
  framework::AnimatorHelper::SetParameter(a, "Walk", true);
  EXPECT_FALSE(a->GetBool("Walk")) << "a hidden object's animation is left alone";
  o->SetActive(true);
  // The object is active again, so this isolates the component's own enabled flag.
  a->setEnabled(false);
  framework::AnimatorHelper::SetParameter(a, "Walk", true);
  EXPECT_FALSE(a->GetBool("Walk"));
  a->setEnabled(true);
  framework::AnimatorHelper::SetParameter(a, "Walk", true);
  EXPECT_TRUE(a->GetBool("Walk"));
  framework::AnimatorHelper::SetTrigger(a, "Pop");
  // Gives the animator frames in which to take the transition.
  StepFrames(2);
  EXPECT_EQ(a->GetCurrentState(), "Popped");
}

TEST_F(AnimatorAndImageHelpers, ARandomStarterHoldsItsControllerForADelayInItsRange) {
  engine::GameObject* o = engine::GameObject::Create("Deco");
  engine::Animator* a = MakeAnimator(o);
  auto* starter = o->AddComponent<framework::AnimatorRandomStarter>();
  // The range is in seconds, and the two steps below bracket it: 0.45 is short of 0.5, and 0.85 in
  // total is past 0.8.
  starter->_randomRange = {0.5f, 0.8f};
  StepFrames(1);
  EXPECT_FALSE(a->enabled());
  StepSeconds(0.45f);
  EXPECT_FALSE(a->enabled()) << "never before the range's start";
  StepSeconds(0.4f);
  EXPECT_TRUE(a->enabled());
}

TEST_F(AnimatorAndImageHelpers, NativeProportionKeepsOneSideAndFollowsTheSpriteForTheOther) {
  engine::GameObject* o = engine::GameObject::Create("Icon");
  auto* rect = engine::ui::RectTransform::Ensure(o);
  rect->setSizeDelta({100, 100});
  auto* image = o->AddComponent<engine::ui::Image>();
  framework::ImageExtension::SetNativeProportion(image, true);  // no sprite: nothing
  EXPECT_EQ(rect->sizeDelta(), (engine::Vec2{100, 100}));
  image->setSprite(engine::Sprite::FromJson(nlohmann::json::parse(R"({"shape": "rect", "size": [2, 1]})")));
  framework::ImageExtension::SetNativeProportion(image, true);
  // The sprite is 2:1. True keeps the width of 100, so the height becomes 50.
  EXPECT_EQ(rect->sizeDelta(), (engine::Vec2{100, 50}));
  framework::ImageExtension::SetNativeProportion(image, false);
  EXPECT_EQ(rect->sizeDelta(), (engine::Vec2{100, 50})) << "already in proportion";
  rect->setSizeDelta({100, 80});
  framework::ImageExtension::SetNativeProportion(image, false);
  // False keeps the height, so the width becomes 80 x 2 = 160.
  EXPECT_EQ(rect->sizeDelta(), (engine::Vec2{160, 80}));
}

}  // namespace
