#include "enemies/monster_cure_control.h"

#include <nlohmann/json.hpp>

#include "engine/render/particle_emitter.h"
#include "framework/job.h"
#include "framework/job_utils.h"

namespace enemies {

void MonsterCureControl::Play(MonsterEffectObject& effect, bool play) {
  engine::GameObject* o = effect.Get(Root());
  if (!o) return;
  if (play && !o->activeSelf()) o->SetActive(true);
  for (engine::ParticleEmitter* p : o->GetComponentsInChildren<engine::ParticleEmitter>(true)) {
    if (play) {
      p->Play();
    } else {
      p->Stop(true);
    }
  }
}

void MonsterCureControl::OnEnable() {
  Play(_beCuredEffect, false);
  Play(_cureEffect, false);
}

void MonsterCureControl::OnDisable() {
  if (_stopCure) _stopCure->Kill();
  _stopCure.reset();
}

void MonsterCureControl::DoCure() {
  Play(_cureEffect, true);
  if (_stopCure) _stopCure->Kill();
  engine::Ref<MonsterCureControl> self(this);
  _stopCure = framework::JobUtils::Delay(1.0f, [self] {
    if (MonsterCureControl* c = self.Get()) c->Play(c->_cureEffect, false);
  });
}

void MonsterCureControl::BeCure() { Play(_beCuredEffect, true); }

void MonsterCureControl::Deserialize(const nlohmann::json& data) {
  _beCuredEffect.Read(data, "beCuredEffect");
  _cureEffect.Read(data, "cureEffect");
}

}  // namespace enemies
