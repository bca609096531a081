#pragma once
// MonsterCureControl: the particles of monster healing: the healer's own burst (DoCure, stopped
// again after 1 s of game time) and the healed monster's glow (BeCure).
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "enemies/monster_behaviour.h"
#include "enemies/monster_effect_object.h"

namespace framework {
class Job;
}

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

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
  // The emitters of an effect object, looked up once (a cure plays every few seconds per monster).
  struct Emitters {
    engine::GameObject* of = nullptr;
    std::vector<engine::ParticleEmitter*> list;
  };
  void Play(MonsterEffectObject& effect, Emitters& emitters, bool play);

  MonsterEffectObject _beCuredEffect;
  MonsterEffectObject _cureEffect;
  Emitters _beCuredEmitters, _cureEmitters;
  std::shared_ptr<framework::Job> _stopCure;
};

}  // namespace enemies
