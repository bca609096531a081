#pragma once
// Small animation-driven components:
//   AnimationCompletedHelper  raises OnPlayCompleted when the object's animation reports its end
//                             (an animator event named "PlayCompleted", or a call of PlayCompleted);
//   AutoShowPopup             fires the animator trigger "Show" whenever its object is enabled;
//   GiftJumpAutoPlay          sets the animator bool "IsJumping" whenever its object is enabled;
//   LoopEmitter               replays its object's particle effect every _loopWaitTime seconds of
//                             scaled time while enabled, the first time one wait after enabling.
// The animator steps act only when the object has an active animator with a controller.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/routine.h"
#include "framework/delay_get_component.h"
#include "framework/event.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace framework {

class AnimationCompletedHelper : public engine::Component {
 public:
  static constexpr const char* kEventName = "PlayCompleted";
  Event<> OnPlayCompleted;
  void PlayCompleted() { OnPlayCompleted.Invoke(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Animator> _animator;
  int _listener = 0;
};

class AutoShowPopup : public engine::Component {
 protected:
  void OnEnable() override;
};

class GiftJumpAutoPlay : public engine::Component {
 protected:
  void OnEnable() override;
};

class LoopEmitter : public engine::Component {
 public:
  float _loopWaitTime = 1;
  // Plays the effect and starts the next wait.
  void PlayCompleted();
  int PlayCount() const { return _plays; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Wait();
  void StartWait();
  DelayGetComponent<engine::ParticleEmitter> _particle;
  uint64_t _waitRoutine = 0;
  int _plays = 0;
};

// The object's animator when it is active and has a controller, else null.
engine::Animator* UsableAnimator(engine::GameObject* object);

}  // namespace framework
