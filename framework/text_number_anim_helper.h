#pragma once
// TextNumberAnimHelper: routines that count a text from one number to another in 0.05 s steps of
// game time. The step is (end - current) / n for n = duration / 0.05 steps; an end below the
// current value is written at once.
//
//   StartRoutine(TextNumberAnimHelper::PlayNumberChangeAnim(text, 100, 160, 0.5f, done));
//     // 100, 106, ..., 154, then 160
#include <functional>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine::ui {
class Text;
}

namespace framework {

class TextNumberAnimHelper {
 public:
  static constexpr float StepTime = 0.05f;

  // Whole numbers: the step truncated toward zero and at least 1.
  static engine::Routine PlayNumberChangeAnim(engine::Ref<engine::ui::Text> target, int current, int endValue,
                                              float duration, std::function<void()> onCompleted);
  // Fractions ("0.00"): the step is not rounded; an end at or below the current value is written at once.
  static engine::Routine PlayNumberChangeAnim(engine::Ref<engine::ui::Text> target, float current, float endValue,
                                              float duration, std::function<void()> onCompleted);
  // The step count of a duration: duration / 0.05 rounded half to even.
  static int StepCount(float duration);
};

}  // namespace framework
