/*
 * Draws from one process-wide Mersenne Twister, so each result depends on the last seed given and
 * on the order of the draws made since.
 */
#include "engine/random.h"

namespace engine {
namespace {
std::mt19937 g_gen{12345u};
uint32_t g_seed = 12345u;
}  // namespace

void Random::InitState(uint32_t seed) {
  g_seed = seed;
  g_gen.seed(seed);
}
uint32_t Random::Seed() { return g_seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without using a draw; otherwise Range(0, 3) asks the distribution,
  // whose bounds are inclusive, for 0 to 2.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(g_gen);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(g_gen);
}

float Random::Value() { return Range(0.0f, 1.0f); }

Vec2 Random::InsideUnitCircle() {
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}
std::mt19937& Random::Generator() { return g_gen; }

}  // namespace engine
