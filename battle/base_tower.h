#pragma once
// Engineering objects on the battle map: the hero's towers and halos. They are not stepped by the
// engine's per-frame call: the tower controller of the fight flow calls ApplyEnableUpdate of each one
// once a frame.
//
//   EnableUpdateBehaviour  a component whose step its owner drives (EnableUpdate, only while enabled)
//   BaseTower              the shooting towers' common step: target search, attack cool-down, the
//                          hero's cool-down halo, the attack animation, then DoShoot at the aim point
//
// The tower step, once a frame:
//   1. while a shot's animation runs (_isAttacking) nothing advances;
//   2. the target: the hero for a medical tower, else the nearest monster within AttackScope x 0.008;
//   3. _timer += frame time; with a target and _timer >= the cool-down, a shot starts (_timer = 0);
//      the timer keeps growing without a target, so the first target after a long wait is shot at once;
//   4. the halo's reduction runs out 0.5 s after the hero's halo last covered the tower.
// Completing a shot aims from the muzzle toward the target kept from the step that started it, at
// BulletFlyRage x 0.008 from the muzzle.
//
// Every tower template carries a collider on the TOWER layer, by which the hero's halo finds it.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "framework/event.h"

namespace engine {
class Animator;
}
namespace framework {
class AnimationCompletedHelper;
}

namespace battle {

struct EngineeringObjData;

class EnableUpdateBehaviour : public engine::Component {
 public:
  // The owner's per-frame step (empty here).
  virtual void EnableUpdate() {}
  // EnableUpdate only while the component is enabled.
  void ApplyEnableUpdate() {
    if (enabled()) EnableUpdate();
  }
};

class BaseTower : public EnableUpdateBehaviour {
 public:
  static constexpr const char* AttackTrigger = "TriggerAttack";
  static constexpr float HaloHoldTime = 0.5f;  // seconds a halo's reduction holds after its last refresh

  engine::Transform* Transform = nullptr;
  // True: a shot waits for the attack animation's end (_shootAnim); false: it fires at once.
  bool _isShootBaseAnim = true;

  // Stores the row, sets the current cool-down, then OnSetData.
  void SetData(const EngineeringObjData& data);
  // The hero's cool-down halo covers this tower: the reduction holds for 0.5 s from now.
  virtual void RefreshReduceCDHalo(float percentage);
  // AttackTime x (1 - reduction) while the halo holds, else AttackTime.
  float GetCurrentAttackCD() const;

  void EnableUpdate() override;

  const EngineeringObjData* Data() const { return _data; }
  float CurrentAttackCD() const { return _currentAttackCD; }
  float Timer() const { return _timer; }
  bool IsAttacking() const { return _isAttacking; }
  engine::Transform* BestTarget() const { return _bestTarget.Get() ? _bestTarget->transform() : nullptr; }
  // Where projectiles start: the muzzle child, else the tower itself.
  engine::Vec2 MuzzlePosition() const;
  // The shot's end when the animation reports it (also callable directly).
  void CompleteShoot();

  // Template form: { "type": "ShootTower", "muzzle": "Muzzle", "shootBaseAnim": true }; the animator
  // and the completed notifier are found on the object or its children.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  virtual void OnSetData() {}
  virtual void DoShoot(engine::Vec2 targetPos) { (void)targetPos; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  const EngineeringObjData* _data = nullptr;
  engine::Ref<engine::GameObject> _bestTarget;

 private:
  void FindTarget();
  void StartShoot();

  engine::Ref<engine::Animator> _animator;
  engine::Ref<framework::AnimationCompletedHelper> _shootAnim;
  engine::Ref<engine::GameObject> _muzzle;
  std::string _muzzlePath = "Muzzle";
  float _currentAttackCD = 0;
  float _timer = 0;
  bool _isAttacking = false;
  float _reduceCDPercentage = 0;
  float _haloDelayTimer = 0;
  framework::Event<>::Token _shootToken = 0;
};

}  // namespace battle
