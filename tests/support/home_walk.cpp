/*
 * Drives the home screen through the player's own input. WalkHomeHero repeats a loop of look,
 * press and look again for each point, and OpenHeroAttributes taps through two buttons, waiting
 * for each to appear. Both stop at the first step that fails and say which it was, so a test can
 * assert on the result.
 */
#include "support/home_walk.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "home_ui/player_controller.h"
#include "support/screen_player.h"

namespace test_support {

home_ui::PlayerController* HomeHero() {
  engine::Engine* e = engine::Engine::Get();
  if (!e || !e->ActiveScene()) return nullptr;
  // Searches the roots in order and returns the first hero found, at any depth below them.
  for (engine::GameObject* root : e->ActiveScene()->GetRootGameObjects())
    if (auto* hero = root->GetComponentInChildren<home_ui::PlayerController>()) return hero;
  return nullptr;
}

::testing::AssertionResult WalkHomeHero(ScreenPlayer& game, const std::vector<engine::Vec2>& points) {
  for (const engine::Vec2 point : points) {
    bool reached = false;
    // At most 200 presses per point, so a hero blocked by a wall ends in a failure instead of an
    // endless loop.
    for (int step = 0; step < 200 && !reached; ++step) {
      // Looked up afresh at each step, because playing frames may change the scene and leave an
      // old pointer dangling.
      home_ui::PlayerController* hero = HomeHero();
      if (!hero) return ::testing::AssertionFailure() << "no hero at home";
      const engine::Vec2 d = point - hero->transform()->position();
      // Each axis is checked alone, so the target is a square: 0.29 off on both axes still counts
      // as reached.
      if (std::abs(d.x) < 0.3f && std::abs(d.y) < 0.3f) {
        reached = true;
        break;
      }
      // Only the longer way is pressed. With 4.5 to go left and 1 to go up, Left is pressed until
      // less than 1 remains across, then Up has its turn. A diagonal therefore becomes a
      // staircase, which is why corners are given as points.
      const bool across = std::abs(d.x) > std::abs(d.y);
      const engine::Key key = across ? (d.x > 0 ? engine::Key::Right : engine::Key::Left)
                                     : (d.y > 0 ? engine::Key::Up : engine::Key::Down);
      // A shorter press near the point, so the hero stops on it.
      const float left = across ? std::abs(d.x) : std::abs(d.y);
      // With 4.5 units left the key is held for 0.2 s; from 1.5 units down, for 0.05 s, so the
      // hero does not run past the 0.3 margin.
      game.HoldKey(key, left > 1.5f ? 0.2f : 0.05f);
    }
    if (!reached) {
      const engine::Vec2 at = HomeHero() ? HomeHero()->transform()->position() : engine::Vec2{};
      return ::testing::AssertionFailure() << "the hero stopped at " << at.x << "," << at.y << " on the way to "
                                           << point.x << "," << point.y << " " << game.Screenshot("walk");
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult OpenHeroAttributes(ScreenPlayer& game) {
  const std::string heroes = "*/HomeMainUI/Safe/Bottom/_homeHeroButton";
  // The tap is tried only if the button became tappable within the wait.
  if (!game.WaitUntilTappable(heroes, 3) || !game.Tap(heroes))
    return ::testing::AssertionFailure() << "the Heroes button cannot be tapped";
  if (!game.WaitForElement("*/_propertyButton", 3)) return ::testing::AssertionFailure() << "no attributes button";
  game.Play(0.8f);
  if (!game.Tap("*/_propertyButton")) return ::testing::AssertionFailure() << "the attributes button cannot be tapped";
  // Waits for a row inside the list, not just for the page, so success means that the rows are
  // there to read.
  if (!game.WaitForElement(std::string(kHeroAttributeList) + "/Att2", 3))
    return ::testing::AssertionFailure() << "the attribute list does not show";
  game.Play(0.8f);
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
