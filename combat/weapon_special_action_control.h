#pragma once
// WeaponSpecialActionControl: a weapon row's special effects. Attribute entries (ids below 1000) and
// type-11 rows hold while the weapon is equipped; the other special-action rows act on every hit of
// the weapon, on a hit of its primary bullets, or at the end of a Wave swing. It serves the hero's
// and the companions' weapons alike; what touches the hero (kill counts, life steal, talents) uses
// the hero.
//
// One table of types, by moment (M the struck monster, p the hit point, Shifted(f) the special
// action row's shifts on OutAttack x f):
//   on hit      2 split shards, 3 crystal on a critical kill, 4 burn, 5/6/7 kill-count gains,
//               8 bouncing sparks, 9 chance blast, 12 frost shards and a slowing area, 15 a bouncing
//               bullet on a critical hit, 16 a slowing area
//   bullet hit  14 the bullet passes on with reduced damage
//   swing end   17 the sword spirit
#include "battle/special_action_data.h"
#include "battle/weapon_data.h"
#include "engine/math.h"
#include "framework/mono_singleton.h"

namespace battle {
class AttOnce;
class Monster;
}  // namespace battle

namespace combat {

class MainPlayer;

class WeaponSpecialActionControl : public framework::MonoSingleton<WeaponSpecialActionControl> {
 public:
  static constexpr float SplitFlight = 10;  // split bullets fly 10 units on

  MainPlayer* _context = nullptr;
  void Init(MainPlayer* hero) { _context = hero; }

  void HandleEquipWeapon(const battle::WeaponData& row);
  void HandleDropWeapon(const battle::WeaponData& row);
  // After every weapon hit (melee, arrow, primary bullet; and each monster of a bomb's blast).
  void TryDoHit(const battle::WeaponData& row, battle::Monster* monster, engine::Vec2 hitPoint);
  // After a primary bullet's hit: the pierce of type 14.
  void BulletHit(const battle::WeaponData& row, battle::Monster* monster, engine::Vec2 targetPoint);
  // At the end of a Wave swing: the sword spirit of type 17.
  void WaveWeapon(const battle::WeaponData& row, engine::Vec2 direction, engine::Vec2 weaponPosition);

  // The monsters overlapping the timed area's circle at centre are slowed by its first effect.
  void HandleRangeSlow(int durationId, engine::Vec2 centre);
  // The unit vector from p to the living monster nearest `monster` (on screen first); a random unit
  // direction when there is none.
  static engine::Vec2 GetDirectionToMonster(engine::Vec2 hitPoint, const battle::Monster* monster);
  // One split bullet: a melee-made "DirectBullet" from origin toward target with the row's speed and
  // sprite, skipping the struck monster.
  void ShootUnit(const battle::WeaponData& row, engine::Vec2 origin, engine::Vec2 target, const battle::AttOnce& record,
                 battle::Monster* monster, int catapult);
  // 999 extra pierces with an active type-227 talent, else 0.
  static int HandleType227();
  // The life-steal share of an active type-228 talent (its first effect value %), else 0.
  static float HandleType228();

 private:
  void Walk(const battle::WeaponData& row, bool equip);
  void DoAction(const battle::WeaponData& row, const battle::SpecialActionData& action, battle::Monster* monster,
                engine::Vec2 hitPoint);
  void SplitShards(const battle::WeaponData& row, const battle::SpecialActionData& action, battle::Monster* monster,
                   engine::Vec2 p, bool steal);
  void CountKill(const battle::WeaponData& row, const battle::SpecialActionData& action);
  void AddStealLife(battle::AttOnce& record) const;
};

}  // namespace combat
