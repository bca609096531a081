#pragma once
// Animation controller helpers:
//   AnimatorHelper          triggers and bool parameters set only on an active, enabled controller,
//                           so that a hidden object's animation is never driven
//   AnimatorRandomStarter   a decoration's controller held still for a random time when it starts,
//                           so that copies of one animated decoration run out of step
// Template field of AnimatorRandomStarter: "randomRange" ([0, 1] seconds of game time).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Animator;
}

namespace framework {

class AnimatorHelper {
 public:
  static void SetTrigger(engine::Animator* animator, const std::string& name);
  static void SetParameter(engine::Animator* animator, const std::string& name, bool value);
};

class AnimatorRandomStarter : public engine::Component {
 public:
  engine::Vec2 _randomRange{0, 1};  // (min, max) of the start delay, seconds

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Start() override;

 private:
  engine::Routine HoldThenStart(float delay);
  engine::Animator* _animator = nullptr;
};

}  // namespace framework
