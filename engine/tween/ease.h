#pragma once
// Easing curves: a time share 0..1 in, a progress share out (0 at the start, 1 at the end; back
// and elastic curves overshoot in between). In: slow start; Out: slow end; InOut: both.
#include <string>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,        // overshoot 1.70158
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease new tweens get: OutQuad.
constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseEvaluate(Ease ease, float t);
// By name ("Linear", "OutBack", ...); false when unknown.
bool ParseEase(const std::string& name, Ease& out);
const char* EaseName(Ease ease);

}  // namespace engine
