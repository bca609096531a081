#pragma once
// a + b kept inside the int range: stored counters never wrap around, however large a reward or a
// gap of time.
#include <cstdint>
#include <limits>

namespace home {

inline int SaturatingAdd(int a, int b) {
  const int64_t sum = int64_t{a} + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace home
