#pragma once
#include "battle/weapon_data.h"
#include "engine/math.h"
#include "framework/mono_singleton.h"

namespace battle {
class Monster;
}

namespace combat {

class MainPlayer;

// A weapon's equip effects and special actions. The equip side is here: attribute entries (ids
// below 1000) and type-11 rows hold while the weapon is equipped. The hit-side actions come with the
// weapon special actions.
class WeaponSpecialActionControl : public framework::MonoSingleton<WeaponSpecialActionControl> {
 public:
  MainPlayer* _context = nullptr;
  void Init(MainPlayer* hero) { _context = hero; }

  void HandleEquipWeapon(const battle::WeaponData& row);
  void HandleDropWeapon(const battle::WeaponData& row);
  // After every weapon hit (melee, arrow, primary bullet; and each monster of a bomb's blast).
  void TryDoHit(const battle::WeaponData& row, battle::Monster* monster, engine::Vec2 hitPoint) {
    (void)row, (void)monster, (void)hitPoint;
  }
  // After a primary bullet's hit.
  void BulletHit(const battle::WeaponData& row, battle::Monster* monster, engine::Vec2 targetPoint) {
    (void)row, (void)monster, (void)targetPoint;
  }
  // At the end of a Wave swing.
  void WaveWeapon(const battle::WeaponData& row, engine::Vec2 direction, engine::Vec2 weaponPosition) {
    (void)row, (void)direction, (void)weaponPosition;
  }

 private:
  void Walk(const battle::WeaponData& row, bool equip);
};

}  // namespace combat
