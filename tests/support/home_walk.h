#pragma once
// Walking the hero about the home map as a player at the keyboard does, for the road and layout
// tests: the arrow keys go through the screen player's input queue. Also the home's way to the
// hero's attribute list, tapped as a player taps it.
//
//   const float y = test_support::HomeHero()->transform()->position().y;
//   ASSERT_TRUE(test_support::WalkHomeHero(game, {{0, y}, {0, -6.4f}, {-4.5f, -6.4f}}));
//
// The map's road runs up the middle (x 0) between two rows of buildings; a walk that leaves the
// road goes straight across or along it, so give the corners as points.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math.h"

namespace home_ui {
class PlayerController;
}

namespace test_support {

class ScreenPlayer;

// The home hero of the active scene, or null.
home_ui::PlayerController* HomeHero();
// Walks the hero through the points in turn: a short press on the key of the longer way at a time,
// until it stands within 0.3 units of each. Fails, naming where the hero stopped (and saving a
// screenshot), when a point is not reached.
::testing::AssertionResult WalkHomeHero(ScreenPlayer& game, const std::vector<engine::Vec2>& points);

// The hero's attribute list (its rows under kHeroAttributeList), opened from the home through the
// Heroes button and the attributes button, its rows shown. Fails naming the step that did not come.
inline constexpr const char* kHeroAttributeList = "*/HomePropertyPage/Safe/Panel/_allStrips";
::testing::AssertionResult OpenHeroAttributes(ScreenPlayer& game);

}  // namespace test_support
