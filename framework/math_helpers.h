#pragma once
// Number helpers shared by every game formula.
//
// Game formulas that give a whole number round to the nearest integer with ties to the even one,
// computed in single precision: use RoundToInt on the float result (2.5f -> 2, 3.5f -> 4,
// -0.5f -> 0). Where a value is truncated toward zero, use TruncateToInt. Both saturate at the int
// range and give 0 for NaN, so no float-to-int conversion is ever undefined.
#include <cmath>
#include <limits>

namespace framework {

class MathHelpers {
 public:
  static int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    float r = std::round(value);  // ties away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5f) r = 2.0f * std::round(value * 0.5f);
    return Saturate(r);
  }
  // Deleted so a double expression is never rounded by accident: compute the formula in float.
  static int RoundToInt(double) = delete;

  static int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    return Saturate(std::trunc(value));
  }
  static int TruncateToInt(double) = delete;

  // value clamped to [leftMin, leftMax], then mapped linearly onto [rightMin, rightMax].
  // Needs leftMin < leftMax.
  static float map(float value, float leftMin, float leftMax, float rightMin, float rightMax) {
    const float v = value < leftMin ? leftMin : (value > leftMax ? leftMax : value);
    return (rightMax - rightMin) * (v - leftMin) / (leftMax - leftMin) + rightMin;
  }

  // A whole number worked out in 64 bits, kept inside the int range (stored and configured counters
  // near INT32_MAX stay there instead of wrapping).
  static int SaturateToInt(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
  }

  // min <= value < max.
  static bool DeterminationInterval(float value, float min, float max) { return min <= value && value < max; }

 private:
  static int Saturate(float whole) {
    // 2^31 is exactly representable as float; anything at or beyond it is out of range.
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
  }
};

}  // namespace framework
