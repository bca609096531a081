#pragma once
// The hero's and the companions' weapons.
//   GameWeapon              a weapon object beside its owner: finds the nearest monster, turns to
//                           it, waits out its cooldown and attacks by its row's mode
//   PlayerWeaponControl     the hero's weapons on their slots (creates, removes, places, steps)
//   GameWeaponLocator       the owner's slot positions for 1 to 6 weapons
//   GameWeaponShootControl  the Shoot mode's fan of bullets
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/monster.h"
#include "battle/weapon_data.h"
#include "engine/math.h"
#include "framework/element_components.h"

namespace battle {
class AttOnce;
class Monster;
}  // namespace battle

namespace combat {

// Table attack-scope units to world units.
constexpr float kScopeToWorld = 0.008f;

class GameMeleeWeaponAttack;
class GameWeaponAnim;
class GameWeaponEffect;
class GameWeaponShootControl;
class MainPlayer;

class GameWeapon : public engine::Component {
 public:
  engine::Ref<engine::GameObject> AttackTarget;  // the owner: origin of the arrow and the spin
  MainPlayer* Player = nullptr;                  // null for a companion's weapon
  bool IsMeleeAttacking = false;
  bool NeedFixIntoPlayer = false;
  GameWeaponEffect* Effect = nullptr;

  void Init(MainPlayer* player, const battle::WeaponData& row, engine::Transform* attackTarget);
  // The per-frame step (the owner's controller calls it).
  void EnableUpdate();
  void Reset();
  void SetWeaponColliderEnable(bool on);

  const battle::WeaponData* Data() const { return _data; }
  bool IsPlayerWeapon() const { return Player != nullptr; }
  bool HaveMonsterInAttackRange() const;
  battle::Monster* BestTarget() const;
  float AttackCD() const { return _attackCD; }
  float Tick() const { return _tick; }
  int Attacks() const { return _attacks; }
  GameMeleeWeaponAttack* MeleeAttack() const { return _meleeAttack; }
  GameWeaponAnim* Anim() const { return _anim; }
  engine::Transform* AttackTargetTransform() const;

 private:
  void Turn(battle::Monster* target);
  void FaceMoveDirection();
  void DoAttack(battle::Monster* target);
  void DropAndExplode();
  void ShootArrow();

  battle::WeaponAttackMode _attackMode = battle::WeaponAttackMode::Shoot;
  float _attackCD = 1;
  GameWeaponAnim* _anim = nullptr;
  GameMeleeWeaponAttack* _meleeAttack = nullptr;
  GameWeaponShootControl* _shootControl = nullptr;
  const battle::WeaponData* _data = nullptr;
  engine::Ref<battle::Monster> _bestTarget;
  float _tick = 0;
  int _attacks = 0;
};

class GameWeaponLocator : public engine::Component {
 public:
  // List n holds the slots for n weapons; the sixth serves six and more. Slots are local positions
  // around the owner.
  std::vector<engine::Vec2> _locators[6];

  const std::vector<engine::Vec2>& GetLocatorByNum(int n) const;
  // A ring of slots around the owner for each count, when the template gives none.
  void MakeDefaultSlots(float radius);
  void Deserialize(const nlohmann::json& data) override;
};

class PlayerWeaponControl : public framework::ElementBehavior<MainPlayer> {
 public:
  // index -1 appends; the template "Weapons/" + WeaponResources must exist (else the error
  // "Error add weapon DataID:{0}" and nothing is added or applied).
  void AddWeapon(const battle::WeaponData& row, int index);
  void RemoveWeapon(int index);
  void RefreshWeaponPos();
  void EnableUpdate();
  void ResetAll();
  const std::vector<GameWeapon*>& Weapons() const { return _weapons; }

 protected:
  void OnInit() override;

 private:
  std::vector<GameWeapon*> _weapons;
  GameWeaponLocator* _locator = nullptr;
};

class GameWeaponShootControl : public engine::Component {
 public:
  void Init(GameWeapon* weapon, const battle::WeaponData& row);
  // The fan of bullets from the muzzle at the target (center is not used).
  void Shoot(engine::Vec2 center, battle::Monster* target);
  // 0, +D, -D, +2D, -2D ... until `ballistics` angles (at least the 0 one).
  static std::vector<float> GetAllBulletOffset(int ballistics, int diffusion);
  // The i-th of those angles.
  static float BulletOffset(int i, int diffusion);
  void ShootUnit(engine::Vec2 origin, engine::Vec2 targetPoint, const battle::AttOnce& hit);
  engine::Transform* Muzzle() const;

 private:
  GameWeapon* _context = nullptr;
  const battle::WeaponData* _weaponData = nullptr;
};

}  // namespace combat
