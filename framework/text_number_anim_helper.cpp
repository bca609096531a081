/*
 * Counts a text up to a target by writing a value, yielding for StepTime and adding a fixed step.
 * Both coroutines take that step once from StepCount, loop while below the end, then write the
 * exact end and call onCompleted. The target is resolved again on each write, so one that has
 * become null is skipped while the count and the callback still go on.
 */
#include "framework/text_number_anim_helper.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/ui/text.h"
#include "framework/math_helpers.h"
#include "framework/yielders.h"

namespace framework {

namespace {

void Write(const engine::Ref<engine::ui::Text>& target, const std::string& text) {
  if (engine::ui::Text* t = target.Get()) t->setText(text);
}

std::string TwoDecimals(float value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

}  // namespace

int TextNumberAnimHelper::StepCount(float duration) { return MathHelpers::RoundToInt(duration / StepTime); }

engine::Routine TextNumberAnimHelper::PlayNumberChangeAnim(engine::Ref<engine::ui::Text> target, int current,
                                                           int endValue, float duration,
                                                           std::function<void()> onCompleted) {
  const int n = StepCount(duration);
  // The difference is taken in long long because it can exceed int. From 0 to 5 over 10 steps it
  // truncates to 0, and a step of 0 would never leave the loop.
  int step = n != 0 ? static_cast<int>((static_cast<long long>(endValue) - current) / n) : 0;
  if (step == 0) step = 1;
  if (endValue >= current) {
    for (long long value = current; value < endValue; value += step) {
      Write(target, std::to_string(value));
      co_await Yielders::Get(StepTime);
    }
  }
  // Truncation can lengthen the run: 0 to 25 over 10 steps moves by 2, so 13 values, 0 to 24, come
  // before this 25.
  Write(target, std::to_string(endValue));
  if (onCompleted) onCompleted();
}

engine::Routine TextNumberAnimHelper::PlayNumberChangeAnim(engine::Ref<engine::ui::Text> target, float current,
                                                           float endValue, float duration,
                                                           std::function<void()> onCompleted) {
  const int n = StepCount(duration);
  // Infinity stands for a duration that rounds to no steps; the isfinite test then skips the loop.
  const float step = n != 0 ? (endValue - current) / static_cast<float>(n) : std::numeric_limits<float>::infinity();
  if (endValue > current && std::isfinite(step)) {
    for (float value = current; value < endValue; value += step) {
      Write(target, TwoDecimals(value));
      co_await Yielders::Get(StepTime);
    }
  }
  Write(target, TwoDecimals(endValue));
  if (onCompleted) onCompleted();
}

}  // namespace framework
