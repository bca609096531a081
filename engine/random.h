#pragma once
// The engine's one random generator (seeded by the game at start, or by --seed).
// Range(int) excludes the maximum; Range(float) includes it.
#include <cstdint>
#include <random>

#include "engine/math.h"

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  static uint32_t Seed();
  // Uniform int in [min, max); returns min when max <= min.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [min, max].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1].
  static float Value();
  // Uniform point inside the unit circle (rejection sampling: x then y, until inside).
  static Vec2 InsideUnitCircle();
  // Direct access for algorithms that want a standard engine.
  static std::mt19937& Generator();
};

}  // namespace engine
