#pragma once
// InGameEffect: the battle's one-shot effects, each taken from its battle pool with a lifetime so it
// goes back by itself. InGameMaterialProvider: the weapons' quality outline materials.
//
//   InGameEffect::Instance()->PlayHitEffect(p, dir, true);
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "framework/mono_singleton.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace battle {

class InGameEffect : public framework::MonoSingleton<InGameEffect> {
 public:
  // "HitEffectRange" (its up axis turned to -dir) or "HitEffectMelee", 2 s.
  void PlayHitEffect(engine::Vec2 position, engine::Vec2 dir, bool isRange);
  // "MuzzleFlash" at the muzzle, its right axis along the muzzle's up axis, 1 s.
  void PlayShootEffect(const engine::Transform* muzzle);
  // "Die_Effect", 1 s.
  void PlayMonsterDead(engine::Vec2 position);
  // "ExplodeEffect" (or "ExplodeEffect_{id}") sized to the radius, 1 s.
  void PlayExplodeEffect(engine::Vec2 position, float radius);
  void PlayExplodeEffect(int explodeEffectId, engine::Vec2 position, float radius);

 private:
  engine::GameObject* Place(const std::string& id, float lifetime, engine::Vec2 position);
};

class InGameMaterialProvider : public framework::MonoSingleton<InGameMaterialProvider> {
 public:
  // The outline of a quality 1 to 4, loaded on the first call from "QualityMat/weapon-default",
  // "QualityMat/outline-blue", "QualityMat/outline-purple", "QualityMat/outline-red"; qualities
  // outside 1 to 4 are clamped into that range. Null when the material's asset is missing.
  std::shared_ptr<engine::Material> GetQualityOutlineMat(int quality);
  int LoadCount() const { return _loads; }

 private:
  std::vector<std::shared_ptr<engine::Material>> _qualityOutlineMats;
  bool _loaded = false;
  int _loads = 0;
};

}  // namespace battle
