/*
 * Places the battle's short-lived effects and hands out the weapons' outline materials. The play
 * methods go through Place, which takes a copy from the battle pool and positions it; they then
 * turn or size that copy, or do nothing more when there is none. The materials are loaded together
 * on the first request and shared afterwards.
 */
#include "battle/in_game_effect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/frame_record.h"
#include "battle/in_game_pool_manager.h"
#include "engine/console.h"
#include "engine/object.h"
#include "engine/render/material.h"
#include "engine/resources.h"
#include "framework/circle_path.h"

namespace battle {
namespace {

// The angle (degrees) that turns +y onto dir.
float UpAngle(engine::Vec2 dir) { return std::atan2(-dir.x, dir.y) * 57.29577951308232f; }

// An effect without a ScaleRangeSetter keeps its own size.
void SizeTo(engine::GameObject* effect, float radius) {
  if (auto* setter = effect->GetComponentInChildren<framework::ScaleRangeSetter>(true)) setter->SetRange(radius);
}

}  // namespace

engine::GameObject* InGameEffect::Place(const std::string& id, float lifetime, engine::Vec2 position) {
  // Counted before the pool is asked, so requests that yield no copy count too.
  ++engine::ThisFrameRecord().effectsStarted;
  InGamePoolManager* pools = InGamePoolManager::Instance();
  engine::GameObject* effect = pools ? pools->CreateObject(id, lifetime) : nullptr;
  if (effect) effect->transform()->setPosition(position);
  return effect;
}

void InGameEffect::PlayHitEffect(engine::Vec2 position, engine::Vec2 dir, bool isRange) {
  engine::GameObject* effect = Place(isRange ? "HitEffectRange" : "HitEffectMelee", 2, position);
  // A zero direction has no angle, so the rotation is left alone. For dir (1, 0) the up axis must
  // point to (-1, 0), which is a turn of 90 degrees.
  if (effect && isRange && dir.SqrLength() > 0) effect->transform()->setRotation(UpAngle(-dir));
}

void InGameEffect::PlayShootEffect(const engine::Transform* muzzle) {
  if (!muzzle) return;
  engine::GameObject* effect = Place("MuzzleFlash", 1, muzzle->position());
  // Right axis along the muzzle's up axis: a quarter turn more than the muzzle.
  if (effect) effect->transform()->setRotation(muzzle->rotation() + 90);
}

void InGameEffect::PlayMonsterDead(engine::Vec2 position) { Place("Die_Effect", 1, position); }

void InGameEffect::PlayExplodeEffect(engine::Vec2 position, float radius) {
  if (engine::GameObject* effect = Place("ExplodeEffect", 1, position)) SizeTo(effect, radius);
}

void InGameEffect::PlayExplodeEffect(int explodeEffectId, engine::Vec2 position, float radius) {
  if (engine::GameObject* effect = Place("ExplodeEffect_" + std::to_string(explodeEffectId), 1, position))
    SizeTo(effect, radius);
}

std::shared_ptr<engine::Material> InGameMaterialProvider::GetQualityOutlineMat(int quality) {
  if (!_loaded) {
    // Set before loading, so a missing asset is reported once and not looked up again on later
    // calls.
    _loaded = true;
    ++_loads;
    for (const char* path : {"QualityMat/weapon-default", "QualityMat/outline-blue", "QualityMat/outline-purple",
                             "QualityMat/outline-red"}) {
      auto doc = engine::Resources::LoadJson(path);
      if (!doc) engine::Console::Error(std::string("InGameMaterialProvider: no material ") + path);
      // A failed load still takes its slot as null; otherwise the later qualities would shift to
      // the wrong material.
      _qualityOutlineMats.push_back(doc ? engine::Material::FromJson(*doc) : nullptr);
    }
  }
  // Quality 0 gives index 0, 3 gives 2 and 9 gives 3.
  const int index = std::clamp(quality, 1, 4) - 1;
  return _qualityOutlineMats[static_cast<size_t>(index)];
}

}  // namespace battle
