/*
 * Guards trigger and bool writes to animators, and staggers animated objects by switching an
 * animator off in Start and launching a routine that switches it back on after a random wait.
 */
#include "framework/animator_helper.h"

#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "engine/render/animator.h"
#include "engine/ui/json_fields.h"
#include "framework/yielders.h"

namespace framework {

void AnimatorHelper::SetTrigger(engine::Animator* animator, const std::string& name) {
  // A trigger refused here is dropped, not kept until the animator becomes active.
  if (animator && animator->isActiveAndEnabled()) animator->SetTrigger(name);
}

void AnimatorHelper::SetParameter(engine::Animator* animator, const std::string& name, bool value) {
  if (animator && animator->isActiveAndEnabled()) animator->SetBool(name, value);
}

void AnimatorRandomStarter::Deserialize(const nlohmann::json& data) {
  _randomRange = engine::ui::ReadVec2(data, "randomRange", _randomRange);
}

void AnimatorRandomStarter::Start() {
  _animator = GetComponent<engine::Animator>();
  if (!_animator) return;
  // Switched off before the routine starts, so the animation does not run during the wait.
  _animator->setEnabled(false);
  StartRoutine(HoldThenStart(engine::Random::Range(_randomRange.x, _randomRange.y)));
}

engine::Routine AnimatorRandomStarter::HoldThenStart(float delay) {
  co_await Yielders::Get(delay);
  if (_animator) _animator->setEnabled(true);
}

}  // namespace framework
