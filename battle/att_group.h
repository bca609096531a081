#pragma once
// AttGroup: the hero's attributes for one battle.
//
// [SECTION] Run flags and counters   set by special actions, read by the battle's rules
// [SECTION] Attributes 1 to 52        each a WrapperAdditionData<int>: min(base + addition, cap)
// [SECTION] Effects                   DoEffect / DoReset: every stat change of a run goes here
// [SECTION] Derived values            armour share, supply heal, explosion range, attack speed
//
// One group exists per battle scene (a scene singleton). Effects only accumulate during a run:
// reverting one is applying its negated copy (AttHelper::GetRevertAttEffects).
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/special_action_group.h"
#include "battle/weapon_bond_type.h"
#include "framework/att_effect_data.h"
#include "framework/event.h"
#include "framework/mono_singleton.h"
#include "framework/wrapper_data.h"

namespace battle {

class AttGroup : public framework::MonoSingleton<AttGroup> {
 public:
  using Attribute = framework::WrapperAdditionData<int>;
  using AttEffectData = framework::AttEffectData;

  static constexpr int Dodge_PrecDefault = 60;  // the dodge cap before any talent
  static constexpr int MinAttId = 1;
  static constexpr int MaxAttId = 52;

  // [SECTION] Run flags and counters
  int OutAttack = 0;  // the hero's attack brought into the run; the base of every attack formula
  SpecialActionGroup ActionGroup;
  CharacterWeaponLimit WeaponLimit = CharacterWeaponLimit::Null;
  bool IsEngineeringNear = false;       // towers and mines appear near the hero
  bool IsOpenEngineerFastHalo = false;  // the engineer halo runs in its fast mode
  float ExtendType9WeaponAddAttackSpeed = 0;  // attack-speed fraction for Unarmed weapons
  bool IsLockHP = false;        // MaxHP effects and level-up HP growth are ignored
  bool IsFatalNotDead = false;  // the next fatal hit leaves the hero alive once
  bool CanExecuteKill = false;
  float ExecuteKillPercentage = 0;
  std::map<WeaponBondType, float> BondTypeToAddCritPrec;
  std::map<WeaponBondType, float> BondTypeToAddDamage;
  int TreeDropSupplyDoubleWaveNum = 0;  // waves left with doubled supply drops
  int EndCollectCrystalWaveNum = 0;     // waves left of the end-of-wave crystal collection
  int SlowMonsterMoveSpeedWaveNum = 0;  // waves left with slowed monsters
  int BoxDropAddWaveNum = 0;            // waves left with more box drops
  static constexpr int WeaponSlot_Default = 6;
  int WeaponSlot = WeaponSlot_Default;

  // [SECTION] Attributes 1 to 52 (table units; _Prec ones are percentages)
  Attribute MaxHP{0, 99999};                  // 1
  Attribute HPRegeneration{0, 99999};         // 2  regeneration level
  Attribute Armor{0, 99999};                  // 3
  Attribute Damage_Prec{0, 99999};            // 4
  Attribute MeleeDamage{0, 99999};            // 5
  Attribute RangedDamage{0, 99999};           // 6
  Attribute ElementalDamage{0, 99999};        // 7
  Attribute LifeSteal{0, 99999};              // 8
  Attribute EngineeringDamage{0, 99999};      // 9
  Attribute CritChance_Prec{0, 99999};        // 10
  Attribute CritDamage_Prec{0, 99999};        // 11
  Attribute MoveSpeed{0, 99999};              // 12 bonus on the hero's default speed
  Attribute Dodge_Prec{0, Dodge_PrecDefault};  // 13
  Attribute Tyrants{0, 99999};                // 14
  Attribute AttackCD{0, 99999};               // 15
  Attribute AttackSpeed_Prec{0, 99999};       // 16
  int ExtendAttackSpeed_Prec = 0;             // from the low-health talent; not an attribute
  Attribute MeleeReduction{0, 99999};         // 17
  Attribute RangedReduction{0, 99999};        // 18 flat damage off every monster hit
  Attribute AllReduction{0, 99999};           // 19
  Attribute PickUpRange{20, 99999};           // 20 table units (x 0.004)
  Attribute ExtendEXP_Prec{0, 99999};         // 21
  Attribute ExtendCoin_Prec{0, 99999};        // 22
  Attribute Repel{0, 99999};                  // 23
  Attribute BodySize{1, 99999};               // 24 multiplier of body scale and collider
  Attribute BulletSize{0, 99999};             // 25
  Attribute AttackScope{0, 99999};            // 26 range points added to weapon range
  Attribute BulletShift{0, 99999};            // 27
  Attribute BulletSpeed{0, 99999};            // 28
  Attribute Ballistics{0, 99999};             // 29
  Attribute Diffusion{0, 99999};              // 30
  Attribute Penetrate{0, 99999};              // 31
  Attribute PenetrateReduction_Prec{0, 99999};  // 32
  Attribute Catapult{0, 99999};               // 33
  Attribute Revival{0, 99999};                // 34
  Attribute WallReflection{0, 99999};         // 35
  Attribute Harvesting{0, 99999};             // 36
  Attribute Luck{0, 99999};                   // 37
  Attribute SupplyRecovery_Prec{0, 99999};    // 38
  Attribute ExplodeRange{0, 99999};           // 40 (declared before 39)
  Attribute ExtendEXP_Crystal{0, 99999};      // 39
  Attribute ShopPrice{0, 99999};              // 41
  Attribute DamageInvincible{0, 99999};       // 42 tenths of a second
  Attribute MonsterSpawnNumber_Prec{0, 99999};  // 43
  Attribute MonsterSpawnSpeed{0, 99999};      // 44
  Attribute ExplodeDamage{0, 99999};          // 45
  Attribute TreeSpawnSpeed{0, 99999};         // 46
  Attribute FireDamage{0, 99999};             // 47
  Attribute Attack{0, 99999};                 // 48
  Attribute FixedHP{0, 99999};                // 49
  Attribute FireEffectSpeed{0, 99999};        // 50
  Attribute SwordSpiritRadius{0, 99999};      // 51
  Attribute SwordSpiritRange{0, 99999};       // 52
  Attribute PoisonousEffectSpeed{0, 99999};   // no id: set only by prop type 137

  // Raised after every DoEffect, before the achievement report: the prop actions' attribute
  // conversions (types 125 and 135) run here.
  framework::Event<> OnEffectApplied;

  // The scene's group, for rules that run only while a scene is live: without one (the engine has
  // no context or is shutting down) it stops with a clear message instead of reading freed memory.
  static AttGroup& Require();

  // Builds the run's values: a new special-action registry and every attribute at its base and
  // cap, all flags cleared.
  void HandleAwake() override;

  // The attribute of an id 1 to 52; null for any other id, special-action ids included.
  Attribute* GetVariable(int id);
  const Attribute* GetVariable(int id) const;

  // [SECTION] Effects
  void DoEffect(const AttEffectData& effect);
  void DoEffect(const std::vector<AttEffectData>& effects);
  // Sets an attribute's base to the value (truncated), or activates a special action; no hooks.
  void DoReset(const AttEffectData& effect);
  void DoReset(const std::vector<AttEffectData>& effects);

  // Run-start set-up with the hero's resolved rows: fixedAtt (the base row's attributes and
  // innate special actions) as bases, the outer attack and health, then the talents of levels 1 to
  // the hero's level in level order, then the talent handlers' run-start step.
  void Install(int outAttack, int outHp, const std::string& baseName, const std::vector<AttEffectData>& fixedAtt,
               const std::vector<AttEffectData>& talents);

  // False while IsLockHP; otherwise MaxHP's base grows by addHp.
  bool HandleLevelUpGrowHP(int addHp);

  // [SECTION] Derived values
  // Share of a hit removed by armour: A / (A + 15) above 0, A / (A - 15) at or below 0.
  float GetArmorReducePrec() const;
  // OutAttack x shift, rounded half to even.
  int GetMinAttackUseShift(float shift) const;
  float GetDamage_PrecFloat() const { return static_cast<float>(Damage_Prec.Value()) * 0.01f; }
  // MaxHP x SupplyRecovery_Prec %, rounded, at least 20.
  int GetSupplyRecoveryValue() const;
  // (1 - ExplodeRange %) x 1.5: a positive value makes blasts smaller.
  float GetTrueExplodeRange() const;
  // Attack-speed fraction of a weapon with these bonds.
  float GetAttackSpeed_Prec(const std::vector<WeaponBondType>& bonds) const;
  int GetFreeAddBoxNum() const { return BoxDropAddWaveNum > 0 ? 2 : 0; }

  void SetWeaponLimit(CharacterWeaponLimit limit) { WeaponLimit = limit; }
  void SetExecuteKill(float percentage);
  void SetBondTypeCritPrec(WeaponBondType type, float fraction) { BondTypeToAddCritPrec[type] += fraction; }
  void SetBondTypeAddDamage(WeaponBondType type, float fraction) { BondTypeToAddDamage[type] += fraction; }
  void CutTreeDropSupplyDoubleWaveNum() { Cut(TreeDropSupplyDoubleWaveNum); }
  void CutEndCollectCrystalWaveNum() { Cut(EndCollectCrystalWaveNum); }
  void CutSlowMonsterMoveSpeedWaveNum() { Cut(SlowMonsterMoveSpeedWaveNum); }
  void CutBoxDropAddWaveNum() { Cut(BoxDropAddWaveNum); }

  // Reports attack speed, regeneration, harvesting, dodge and move speed to the daily achievements.
  void OnVariableChangeHandleAchievement();

 private:
  static void Cut(int& counter) { counter = counter > 0 ? counter - 1 : 0; }
  // Activates the special action of id; false when there is no such row.
  bool TryActivateAction(int id);
};

}  // namespace battle
