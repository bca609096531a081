// The real hero under the play-tester's steering: with its touch input off, the axes the tree
// writes are the ones it walks by.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include "combat/player_input.h"
#include "engine/input.h"
#include "engine/physics/rigidbody2d.h"
#include "support/hero_fixture.h"

namespace {

class SteeredHero : public test_support::HeroFixture {};

TEST_F(SteeredHero, WalksByTheTestersAxesOnceItsTouchInputIsOff) {
  battle::BattleHero& steered = hero();
  EXPECT_TRUE(steered.IsMoving());
  steered.SetTouchInputActive(false);
  EXPECT_FALSE(Get<combat::PlayerInputJoystickControl>()->enabled());
  EXPECT_FALSE(Get<combat::PlayerInputDirectControl>()->enabled());

  const engine::Vec2 start = steered.Position();
  steered.SetInputAxes({0, 1});
  EXPECT_EQ(steered.InputAxes(), (engine::Vec2{0, 1}));
  // A finger on the screen no longer steers: the joystick is off.
  engine::Input::InjectPointerDown(0, {500, 800});
  StepFrames(1);
  engine::Input::InjectPointerMove(0, {800, 800});
  StepSeconds(1);
  EXPECT_EQ(steered.InputAxes(), (engine::Vec2{0, 1}));
  EXPECT_GT(steered.Position().y, start.y + 1);
  EXPECT_NEAR(steered.Position().x, start.x, 0.01f);

  steered.SetTouchInputActive(true);
  EXPECT_TRUE(Get<combat::PlayerInputJoystickControl>()->enabled());
  steered.EnterStop();
  EXPECT_FALSE(steered.IsMoving());
}

}  // namespace

#endif  // GAME_DEV_TOOLS
