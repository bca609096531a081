#pragma once
// The engineering object table (towers, mines): plain rows. The objects' behaviour belongs to the
// monsters' side; the rows sit here because the damage helpers and the special-action
// descriptions of the battle read them.
#include <string>
#include <vector>

#include "battle/damage_shift_data.h"
#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace battle {

enum class ObjType {
  ShootTower = 1,
  Mine = 2,
  CircleMove = 3,
  Follow = 4,
  Medical = 5,
  FollowTower = 6,
  CircleRange = 7,
  RangeTower = 8,
};

// The projectile kind of a shooting tower.
enum class DamageTypeE {
  Normal = 1,
  Explode = 2,
  Burn = 3,
  Poison = 4,
};

struct EngineeringObjData : framework::IConfig {
  int IntID = 0;
  std::string Name;
  ObjType Type = ObjType::ShootTower;
  float BaseAttackShift = 0;  // multiplier of the hero's OutAttack giving the basic damage
  DamageTypeE DamageType = DamageTypeE::Normal;
  std::vector<DamageShiftData> DamageShifts;
  int BulletSpeed = 0;     // table units (x 0.019)
  int Ballistics = 0;
  int Penetrate = 0;
  int BulletFlyRage = 0;   // table range units (x 0.008)
  int AttackScope = 0;     // table range units (x 0.008)
  int Repel = 0;
  float AttackTime = 0;    // seconds between shots
  int UseDurationDataID = 0;
  int MoveSpeed = 0;
  static constexpr const char* kBulletFolder = "Bullets/";  // where BulletResources names a sprite
  std::string BulletResources;
  std::string EngineeringObjResources;

  int ID() const override { return IntID; }

  // BaseAttackShift x the hero's OutAttack, rounded half to even; follows the current attack.
  int BasicDamage() const;
  std::string GetFullEngineeringObjResPath() const { return "EngineeringObj/" + EngineeringObjResources; }

  CONFIG_FIELDS(IntID, Name, Type, BaseAttackShift, DamageType, DamageShifts, BulletSpeed, Ballistics, Penetrate,
                BulletFlyRage, AttackScope, Repel, AttackTime, UseDurationDataID, MoveSpeed, BulletResources,
                EngineeringObjResources)
};

class EngineeringObjConfig : public framework::ScriptableConfigGroup<EngineeringObjData, EngineeringObjConfig> {};

}  // namespace battle
