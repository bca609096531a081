#pragma once
// The weapon table: one row per weapon and quality. Every number a weapon uses in battle is
// computed from its row and the hero's current attributes (AttGroup) when it is needed, so
// attribute changes take effect at the next computation. The quality variants of one weapon are
// rows with consecutive ids and consecutive qualities.
#include <string>
#include <vector>

#include "battle/damage_shift_data.h"
#include "battle/weapon_bond_type.h"
#include "framework/att_effect_data.h"
#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace battle {

// How a weapon attacks. Shoot is the only ranged mode; every other mode counts as melee.
enum class WeaponAttackMode {
  Wave = 1,
  Stab = 2,
  Shoot = 3,
  SpinCircle = 4,
  CircleRound = 5,
  DropAndHold = 6,
  DropBack = 7,
};

struct WeaponData : framework::IConfig {
  int IntID = 0;
  std::vector<WeaponBondType> Bounds;  // bond types, zero or more
  int Quality = 1;                     // 1 (Normal) to 4 (Legend)
  WeaponAttackMode AttackMode = WeaponAttackMode::Shoot;
  std::string Name;
  std::string NameCN;
  std::string NameTag;
  float AttackRate = 0;      // multiplier of the hero's OutAttack
  float CritPrec = 0;        // base critical chance, a fraction
  float CritDamagePrec = 0;  // base critical multiplier (1.5 = 150 %)
  std::vector<DamageShiftData> DamageShiftInfoList;
  float BulletSize = 0;      // read by nothing
  int BulletShift = 0;       // largest random turn of a shot, degrees
  int BulletSpeed = 0;       // table units (x 0.019 = world units per second)
  int Diffusion = 0;         // degrees between neighbouring bullets of one shot
  int Ballistics = 0;        // bullets per shot
  int Penetrate = 0;         // extra monsters a bullet may strike
  int Catapult = 0;          // bounces to another monster
  int BulletFlyRage = 0;     // flight distance, table range units
  int AttackScope = 0;       // attack range, table range units (x 0.008 = world units)
  int Repel = 0;             // knock-back strength
  float AttackTime = 1;      // base cooldown, seconds
  float LifeSteal = 0;       // base life-steal chance per hit, a fraction
  std::vector<framework::AttEffectData> SpecialEffect;  // attribute effects and weapon special actions
  std::string BulletResources;   // "Bullets/" + name
  std::string WeaponResources;   // "Weapons/" + name
  std::string SpecialEffectText;  // a length above 2 marks that the weapon has a special effect
  std::string SpecialEffectTextCN;
  std::string SpecialEffectTag;  // localised special-effect text with one argument
  int UnlockChapter = 0;  // sold once the highest unlocked chapter number reaches it
  int BasePrice = 0;      // crystals
  std::string Icon;
  bool IsDisplayInShop = true;

  int ID() const override { return IntID; }
  bool IsRanged() const { return AttackMode == WeaponAttackMode::Shoot; }

  // Raw attack: truncate(AttackRate x OutAttack).
  int Attack() const;
  // Final attack of one hit: the shifted raw attack x (1 + Damage_Prec %) x (1 + bond damage bonuses).
  int GetAttack() const;
  // Critical chance (a fraction, at least 0) and multiplier (at least 0).
  float GetCritPrec() const;
  float GetCritDamage() const;
  // Life-steal chance: LifeSteal + the LifeSteal attribute %, not clamped.
  float GetStealPercentage() const;
  // Cooldown: AttackTime / (1 + attack-speed fraction).
  float GetAttackCD() const;
  // Attack range in table units: AttackScope + the attribute (whole for Shoot, half otherwise).
  int GetAttackScope() const;
  // Search radius in world units: 1.5 (Shoot) or 2 (others) x GetAttackScope() x 0.008.
  float GetMonsterFindRange() const;
  int GetBulletFlyRage() const;
  float GetBulletSpeed() const { return static_cast<float>(BulletSpeed) * 0.019f; }
  int GetCatapult(int add) const { return add + Catapult; }
  int GetExplodeEffectID() const;
  // Sell-back price: truncate((waveIndex + 1) / 10 x BasePrice), 5 when below 6.
  int GetRecyclePrice(int waveIndex) const;
  static constexpr const char* kBulletFolder = "Bullets/";  // where BulletResources names a sprite
  std::string BulletResourcePath() const { return kBulletFolder + BulletResources; }
  std::string WeaponResourcePath() const { return "Weapons/" + WeaponResources; }

  // Texts for the battle screens (rich text with colour tags).
  std::string GetName() const;
  std::string GetDes() const;
  std::string GetFullDes() const;
  std::string GetAttackShiftString() const;
  std::string GetBoundString() const;
  std::string GetSpecialEffectText(const std::string& value) const;
  std::string GetSpecialEffectFormatValue() const;
  // Localisation tags of the row's speed and range classes.
  const char* SpeedTag() const;
  const char* RangeTag() const;

  CONFIG_FIELDS(IntID, Bounds, Quality, AttackMode, Name, NameCN, NameTag, AttackRate, CritPrec, CritDamagePrec,
                DamageShiftInfoList, BulletSize, BulletShift, BulletSpeed, Diffusion, Ballistics, Penetrate, Catapult,
                BulletFlyRage, AttackScope, Repel, AttackTime, LifeSteal, SpecialEffect, BulletResources,
                WeaponResources, SpecialEffectText, SpecialEffectTextCN, SpecialEffectTag, UnlockChapter, BasePrice,
                Icon, IsDisplayInShop)
};

class WeaponDataConfig : public framework::ScriptableConfigGroup<WeaponData, WeaponDataConfig> {
 public:
  using Rows = std::vector<const WeaponData*>;

  // Rows with UnlockChapter <= chapter that the shop may offer, in table order.
  Rows GetDatasByChapterNum(int chapter) const;
  // The row of id first, then for k = 1, 2, 3 the row id + k when its quality is k higher, then
  // the row id - k when its quality is k lower. Empty (logged) when id has no row.
  Rows GetAllQualitySameWeapon(int id) const;
  // GetAllQualitySameWeapon of each id, concatenated.
  Rows GetAllQualityWeapons(const std::vector<int>& ids) const;
  // The variant of id's weapon with that quality, else id's own row (null when id has none).
  const WeaponData* GetTargetQualityWeaponBy(int id, int quality) const;
  // The merge target: row IntID + 1 when its quality is one higher; null at the top of a chain.
  const WeaponData* GetHighQualityWeapon(const WeaponData& row) const;
};

}  // namespace battle
