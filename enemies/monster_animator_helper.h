#pragma once
// MonsterAnimatorHelper: the wind-up before a shot. PlayAccAnim freezes the monster's animation and
// shows its ready marker; after accTime seconds the animation runs again, and 0.1 s later the
// marker hides and the shot callback runs. The wind-up ends with the monster's life.
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "engine/routine.h"
#include "enemies/monster_behaviour.h"
#include "enemies/monster_effect_object.h"

namespace enemies {

class MonsterAnimatorHelper : public MonsterBehaviour {
 public:
  void PlayAccAnim(std::function<void()> onShoot, float accTime);
  bool IsShootReadyShown();
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnDisable() override;

 private:
  engine::Routine WindUp(std::function<void()> onShoot, float accTime);

  MonsterEffectObject _shootReadyObj{"ShootReady"};
};

}  // namespace enemies
