/*
 * Runs the two healing particle effects of a monster, both through Play, which finds the effect's
 * object and starts or stops its emitters. Enabling stops both, and only the healer's own effect
 * gets a timed stop.
 */
#include "enemies/monster_cure_control.h"

#include <nlohmann/json.hpp>

#include "engine/render/particle_emitter.h"
#include "framework/job.h"
#include "framework/job_utils.h"

namespace enemies {

void MonsterCureControl::Play(MonsterEffectObject& effect, Emitters& emitters, bool play) {
  engine::GameObject* o = effect.Get(Root());
  if (!o) return;
  if (play && !o->activeSelf()) o->SetActive(true);
  // The emitter list is rebuilt only when the effect resolves to another object; the true also
  // takes in emitters on inactive children.
  if (emitters.of != o) {
    emitters.of = o;
    emitters.list = o->GetComponentsInChildren<engine::ParticleEmitter>(true);
  }
  for (engine::ParticleEmitter* p : emitters.list) {
    if (play) {
      p->Play();
    } else {
      p->Stop(true);
    }
  }
}

void MonsterCureControl::OnEnable() {
  Play(_beCuredEffect, _beCuredEmitters, false);
  Play(_cureEffect, _cureEmitters, false);
}

void MonsterCureControl::OnDisable() {
  if (_stopCure) _stopCure->Kill();
  _stopCure.reset();
}

void MonsterCureControl::DoCure() {
  Play(_cureEffect, _cureEmitters, true);
  // Drops the stop still pending from an earlier cure. Without this, cures at 0 s and 0.6 s would
  // have the second burst cut at 1.0 s instead of 1.6 s.
  if (_stopCure) _stopCure->Kill();
  engine::Ref<MonsterCureControl> self(this);
  _stopCure = framework::JobUtils::Delay(1.0f, [self] {
    if (MonsterCureControl* c = self.Get()) c->Play(c->_cureEffect, c->_cureEmitters, false);
  });
}

void MonsterCureControl::BeCure() { Play(_beCuredEffect, _beCuredEmitters, true); }

void MonsterCureControl::Deserialize(const nlohmann::json& data) {
  _beCuredEffect.Read(data, "beCuredEffect");
  _cureEffect.Read(data, "cureEffect");
}

}  // namespace enemies
