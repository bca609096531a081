/*
 * Drives the hero through injected pointer events or directly written axes and checks the
 * resulting velocity, position and facing. A pointer event takes effect only once frames are
 * stepped, so each injection is followed by StepFrames before anything is read. The joystick mode
 * scales speed with deflection, while the direct mode moves a marker and runs at full speed once
 * that marker is far enough out. Both feed the same input model, from which the movement takes its
 * direction.
 */
#include <gtest/gtest.h>

#include "battle/game_map.h"
#include "combat/player_input.h"
#include "engine/input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/screen.h"
#include "support/hero_fixture.h"

namespace {

using combat::InputMode;
using combat::JoystickUI;
using engine::Vec2;

class HeroMoveTest : public test_support::HeroFixture {
 protected:
  Vec2 Velocity() { return hero().Rigidbody2D->velocity(); }
  Vec2 Pos() { return hero().Position(); }
};

TEST_F(HeroMoveTest, TheJoystickSteersAtTheAttributeSpeed) {
  ASSERT_EQ(hero().InputModel->GetInputMode(), InputMode::Joystick);
  EXPECT_FLOAT_EQ(Get<combat::PlayerMove>()->MoveSpeed(), 1.9f);  // 100 points
  const Vec2 down{500, 800};
  engine::Input::InjectPointerDown(0, down);
  // The press needs a frame of its own, so that the following move is measured from this point.
  StepFrames(1);
  engine::Input::InjectPointerMove(0, down + Vec2{300, 0});  // far beyond the ring: full deflection
  StepFrames(2);
  EXPECT_NEAR(Velocity().x, 1.9f, 1e-4f);
  EXPECT_NEAR(Velocity().y, 0, 1e-4f);
  // A small deflection moves slower than full speed.
  const float knob = JoystickUI::kKnobRadius * 0.5f * engine::Screen::width() / 1080.0f;
  engine::Input::InjectPointerMove(0, down + Vec2{0, knob});
  StepFrames(2);
  EXPECT_NEAR(Velocity().y, 0.95f, 0.02f);
  // Lifting ends the drag: no direction, the hero stops.
  engine::Input::InjectPointerUp(0, down);
  StepFrames(2);
  EXPECT_EQ(Velocity(), (Vec2{0, 0}));
  EXPECT_EQ(JoystickUI::Instance()->JoystickDir, (Vec2{0, 0}));
  // A MoveSpeed bonus adds points directly (its base is 0 after run start).
  att().MoveSpeed.Base(100);
  // 100 points are worth 1.9, so the 100 added here make 200 points and 3.8.
  EXPECT_FLOAT_EQ(Get<combat::PlayerMove>()->MoveSpeed(), 3.8f);
}

TEST_F(HeroMoveTest, TheDeadZoneIsStrict) {
  hero().InputModel->XAxis = 0.1f;
  EXPECT_FALSE(hero().InputModel->HaveInputDirection());
  hero().InputModel->XAxis = 0.1001f;
  EXPECT_TRUE(hero().InputModel->HaveInputDirection());
}

TEST_F(HeroMoveTest, DirectModeRunsAtFullSpeedOnceTheMarkerIsOut) {
  hero().InputModel->SetInputMode(InputMode::Direct);
  ASSERT_TRUE(Get<combat::PlayerInputDirectControl>()->enabled());
  ASSERT_FALSE(Get<combat::PlayerInputJoystickControl>()->enabled());
  engine::Input::InjectPointerDown(0, {500, 500});
  StepFrames(1);
  // Drag to the right a few pixels a frame: the marker leaves the dead circle, then full speed.
  Vec2 p{500, 500};
  for (int i = 0; i < 240; ++i) {
    p.x += 60;
    engine::Input::InjectPointerMove(0, p);
    StepFrames(1);
  }
  EXPECT_NEAR(Velocity().Length(), 1.9f, 1e-3f);
  EXPECT_GT(Velocity().x, 0);
  // A jump of the pointer in one frame does not move the marker.
  const Vec2 marker = Get<combat::PlayerInputDirectControl>()->PointTransform()->localPosition;
  engine::Input::InjectPointerMove(0, p + Vec2{-5000, 0});
  StepFrames(1);
  EXPECT_EQ(Get<combat::PlayerInputDirectControl>()->PointTransform()->localPosition, marker);
  engine::Input::InjectPointerUp(0, p);
  StepFrames(1);
  EXPECT_EQ(Velocity(), (Vec2{0, 0}));
}

TEST_F(HeroMoveTest, AStoredModeThatIsNoModeLeavesTheControlsAlone) {
  // 7 matches neither control, so the joystick enabled at the start must stay on and the direct
  // control off.
  hero().InputModel->SetInputMode(static_cast<InputMode>(7));
  EXPECT_TRUE(Get<combat::PlayerInputJoystickControl>()->enabled());
  EXPECT_FALSE(Get<combat::PlayerInputDirectControl>()->enabled());
}

TEST_F(HeroMoveTest, TheWallsKeepTheHeroOnTheMap) {
  const battle::MapRange* range = battle::GameMap::Current()->Range;
  ASSERT_NE(range, nullptr);
  const Vec2 half = range->Size() / 2;
  for (Vec2 dir : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-0.7f, -0.7f}}) {
    // 720 frames are about 12 s, or some 22.8 units at 1.9 a second if nothing stood in the way.
    for (int i = 0; i < 60 * 12; ++i) {
      // Written anew on every pass because the input controls overwrite the axes during each
      // frame.
      hero().InputModel->XAxis = dir.x;
      hero().InputModel->YAxis = dir.y;
      Get<combat::PlayerMove>()->Step();
      StepFrames(1);
    }
    EXPECT_LE(std::abs(Pos().x), half.x + 0.05f) << dir.x;
    EXPECT_LE(std::abs(Pos().y), half.y + 0.05f) << dir.y;
  }
}

TEST_F(HeroMoveTest, FacingFollowsTheInput) {
  // Without this the joystick would read the pointer again and replace the direction set by hand.
  JoystickUI::Instance()->PollInput = false;
  JoystickUI::Instance()->JoystickDir = {-1, 0};
  StepFrames(1);
  EXPECT_LT(hero().Pivot->localScale.x, 0);
  JoystickUI::Instance()->JoystickDir = {0, 1};  // purely vertical: faces right
  StepFrames(1);
  EXPECT_GT(hero().Pivot->localScale.x, 0);
}

}  // namespace
