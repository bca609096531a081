#pragma once
// MonsterCureControl: the particles of monster healing: the healer's own burst (DoCure, stopped
// again after 1 s of game time) and the healed monster's glow (BeCure).
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "enemies/monster_behaviour.h"
#include "enemies/monster_effect_object.h"

namespace framework {
class Job;
}

namespace enemies {

class MonsterCureControl : public MonsterBehaviour {
 public:
  void DoCure();
  void BeCure();
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Play(MonsterEffectObject& effect, bool play);

  MonsterEffectObject _beCuredEffect;
  MonsterEffectObject _cureEffect;
  std::shared_ptr<framework::Job> _stopCure;
};

}  // namespace enemies
