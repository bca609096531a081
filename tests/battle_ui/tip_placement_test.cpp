// Where a tip goes: as near as it can to where it would sit, inside the area, clear of what it
// must leave readable; with no clear place, where it covers least.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/tip_placement.h"

namespace {

using engine::Rect;
using engine::Vec2;

struct PlaceCase {
  std::string what;
  Vec2 preferred;
  std::vector<Rect> keepClear;
  Vec2 expected;
};

TEST(TipPlacement, MovesAsLittleAsItTakesInsideTheAreaOrCoversTheLeast) {
  // A 200 x 100 tip in a 1000 x 1000 area, 10 pixels of gap.
  const Rect area{0, 0, 1000, 1000};
  const std::vector<PlaceCase> cases = {
      {"clear where it would sit", {500, 500}, {{0, 0, 1000, 300}}, {500, 500}},
      {"over a row: just above it, the nearer side", {500, 420}, {{0, 300, 1000, 100}}, {500, 460}},
      {"over a row: just below it, the nearer side", {500, 320}, {{0, 300, 1000, 100}}, {500, 240}},
      {"off the left and top edges: moved in", {20, 990}, {}, {100, 950}},
      {"no room above: below, however far", {500, 900}, {{0, 700, 1000, 300}}, {500, 640}},
      {"a gap between two rows that fits it", {500, 0}, {{0, 0, 1000, 395}, {0, 515, 1000, 485}}, {500, 455}},
      // Nothing is clear: the place that covers least (the corner of the narrow block), not the
      // nearest (the edge of the wide one).
      {"no clear place: over the least", {500, 300}, {{0, 0, 1000, 400}, {0, 430, 450, 570}}, {500, 460}},
  };
  for (const PlaceCase& c : cases) {
    const Vec2 at = battle_ui::PlaceTip({200, 100}, c.preferred, area, c.keepClear, 10);
    EXPECT_NEAR(at.x, c.expected.x, 0.01f) << c.what;
    EXPECT_NEAR(at.y, c.expected.y, 0.01f) << c.what;
  }
  // Wider than the area: centred on it.
  EXPECT_NEAR(battle_ui::PlaceTip({1200, 100}, {100, 500}, area, {}, 10).x, 500, 0.01f);
}

}  // namespace
