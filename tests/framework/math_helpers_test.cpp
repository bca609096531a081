/*
 * Checks the numeric edge cases of the math helpers and the bit masks of Layers: ties, values too
 * large for an int, NaN, range ends and the sign bit.
 */
#include "framework/math_helpers.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/layers.h"

namespace {

using namespace framework;

TEST(MathHelpers, RoundsHalfToEvenInSinglePrecision) {
  struct Case {
    float in;
    int out;
  };
  // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 gives 2; the values just beside 2.5
  // round normally. Out-of-range input stops at the int limits and NaN gives 0, where a plain cast
  // would be undefined.
  for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.5f, 0}, Case{-1.5f, -2},
                 Case{-2.5f, -2}, Case{2.4999998f, 2}, Case{2.5000002f, 3}, Case{-7.6f, -8}, Case{1e10f, 2147483647},
                 Case{-1e10f, -2147483647 - 1}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    EXPECT_EQ(MathHelpers::RoundToInt(c.in), c.out) << c.in;
  }
  // 25 x 10 x 0.01 in float is exactly the tie 2.5.
  EXPECT_EQ(MathHelpers::RoundToInt(25.0f * 10.0f * 0.01f), 2);
  EXPECT_EQ(MathHelpers::TruncateToInt(-2.9f), -2);
  EXPECT_EQ(MathHelpers::TruncateToInt(1e12f), 2147483647);
}

TEST(MathHelpers, MapClampsThenMaps) {
  EXPECT_FLOAT_EQ(MathHelpers::map(15, 0, 10, 0, 100), 100);
  EXPECT_FLOAT_EQ(MathHelpers::map(-3, 0, 10, 0, 100), 0);
  // The target range may run backwards: 5 is halfway through 0 to 10, so it lands on 50 between
  // 100 and 0.
  EXPECT_FLOAT_EQ(MathHelpers::map(5, 0, 10, 100, 0), 50);
  // The interval includes its lower end but not its upper one.
  EXPECT_FALSE(MathHelpers::DeterminationInterval(10, 0, 10));
  EXPECT_TRUE(MathHelpers::DeterminationInterval(0, 0, 10));
}

TEST(Layers, Masks) {
  static_assert(Layers::onlyIncluding(Layers::MONSTER) == 256);
  // Bits 7 and 8 together: 128 + 256 = 384. The static_assert also requires the function to be
  // usable at compile time.
  static_assert(Layers::onlyIncluding(Layers::PLAYER, Layers::MONSTER) == 384);
  EXPECT_EQ(Layers::everythingBut(Layers::UI), ~(1 << 5));
  EXPECT_EQ(Layers::everythingBut(7, 8), ~384);
  // Layer 31 is the sign bit, so its mask is the smallest int and not a positive number.
  EXPECT_EQ(Layers::onlyIncluding(31), std::numeric_limits<int>::min());
}

}  // namespace
