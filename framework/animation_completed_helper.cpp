/*
 * Components that start or follow animations as their object is enabled and disabled. The popup
 * and jump components only poke the animator on enabling, while AnimationCompletedHelper and
 * LoopEmitter hold a listener or a routine that OnDisable must release.
 */
#include "framework/animation_completed_helper.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/render/animator.h"
#include "engine/render/particle_emitter.h"
#include "framework/yielders.h"

namespace framework {

engine::Animator* UsableAnimator(engine::GameObject* object) {
  auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
  return animator && animator->isActiveAndEnabled() && animator->controller() ? animator : nullptr;
}

void AnimationCompletedHelper::OnEnable() {
  _animator = gameObject()->GetComponent<engine::Animator>();
  if (engine::Animator* animator = _animator.Get()) {
    // The listener captures this, so it must not outlive the component's enabled time; OnDisable
    // removes it by id.
    _listener = animator->AddEventListener([this](const std::string&, const std::string& event) {
      if (event == kEventName) PlayCompleted();
    });
  }
}

void AnimationCompletedHelper::OnDisable() {
  if (engine::Animator* animator = _animator.Get()) animator->RemoveEventListener(_listener);
  _listener = 0;
}

void AutoShowPopup::OnEnable() {
  if (engine::Animator* animator = UsableAnimator(gameObject())) animator->SetTrigger("Show");
}

void GiftJumpAutoPlay::OnEnable() {
  if (engine::Animator* animator = UsableAnimator(gameObject())) animator->SetBool("IsJumping", true);
}

void LoopEmitter::Deserialize(const nlohmann::json& data) { _loopWaitTime = engine::JsonValue(data, "loopWaitTime", _loopWaitTime); }

void LoopEmitter::OnEnable() { StartWait(); }

void LoopEmitter::OnDisable() {
  StopRoutine(_waitRoutine);
  _waitRoutine = 0;
}

void LoopEmitter::StartWait() {
  if (_waitRoutine) StopRoutine(_waitRoutine);
  _waitRoutine = StartRoutine(Wait());
}

engine::Routine LoopEmitter::Wait() {
  co_await Yielders::Get(_loopWaitTime);
  // Cleared first, because PlayCompleted calls StartWait, which would otherwise stop the very
  // routine that is running.
  _waitRoutine = 0;
  PlayCompleted();
}

void LoopEmitter::PlayCompleted() {
  ++_plays;
  if (engine::ParticleEmitter* particle = _particle.Get(gameObject())) particle->Play();
  // A direct call during a wait restarts it: with a wait of 1 second, a call at 0.4 moves the next
  // play to 1.4.
  if (isActiveAndEnabled()) StartWait();
}

}  // namespace framework
