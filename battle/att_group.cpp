/*
 * Holds the hero's attributes for one battle and applies each effect to them. An id from 1 to 52
 * leads through a table of member pointers to an attribute, and other ids are tried as special
 * actions. HandleAwake puts everything at its starting value, Install then layers the hero's data
 * on top, and DoEffect makes the later changes, followed by the event and the achievement report.
 * The getters at the end derive battle numbers from the current values without storing them.
 */
#include "battle/att_group.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "battle/att_data.h"
#include "battle/battle_bridge.h"
#include "battle/character_special_action_handler.h"
#include "framework/ldebug.h"
#include "framework/math_helpers.h"

namespace battle {

namespace {

using Member = AttGroup::Attribute AttGroup::*;

// The attribute of each id, index = id (0 unused).
constexpr std::array<Member, AttGroup::MaxAttId + 1> kById = {
    nullptr,
    &AttGroup::MaxHP,
    &AttGroup::HPRegeneration,
    &AttGroup::Armor,
    &AttGroup::Damage_Prec,
    &AttGroup::MeleeDamage,
    &AttGroup::RangedDamage,
    &AttGroup::ElementalDamage,
    &AttGroup::LifeSteal,
    &AttGroup::EngineeringDamage,
    &AttGroup::CritChance_Prec,
    &AttGroup::CritDamage_Prec,
    &AttGroup::MoveSpeed,
    &AttGroup::Dodge_Prec,
    &AttGroup::Tyrants,
    &AttGroup::AttackCD,
    &AttGroup::AttackSpeed_Prec,
    &AttGroup::MeleeReduction,
    &AttGroup::RangedReduction,
    &AttGroup::AllReduction,
    &AttGroup::PickUpRange,
    &AttGroup::ExtendEXP_Prec,
    &AttGroup::ExtendCoin_Prec,
    &AttGroup::Repel,
    &AttGroup::BodySize,
    &AttGroup::BulletSize,
    &AttGroup::AttackScope,
    &AttGroup::BulletShift,
    &AttGroup::BulletSpeed,
    &AttGroup::Ballistics,
    &AttGroup::Diffusion,
    &AttGroup::Penetrate,
    &AttGroup::PenetrateReduction_Prec,
    &AttGroup::Catapult,
    &AttGroup::Revival,
    &AttGroup::WallReflection,
    &AttGroup::Harvesting,
    &AttGroup::Luck,
    &AttGroup::SupplyRecovery_Prec,
    &AttGroup::ExtendEXP_Crystal,
    &AttGroup::ExplodeRange,
    &AttGroup::ShopPrice,
    &AttGroup::DamageInvincible,
    &AttGroup::MonsterSpawnNumber_Prec,
    &AttGroup::MonsterSpawnSpeed,
    &AttGroup::ExplodeDamage,
    &AttGroup::TreeSpawnSpeed,
    &AttGroup::FireDamage,
    &AttGroup::Attack,
    &AttGroup::FixedHP,
    &AttGroup::FireEffectSpeed,
    &AttGroup::SwordSpiritRadius,
    &AttGroup::SwordSpiritRange,
};

void ReportNoVariable(int id) {
  framework::LDebug::LogError("AttGroup", "DoEffect ID:" + std::to_string(id) + " not get right att variable.");
}

}  // namespace

AttGroup& AttGroup::Require() {
  AttGroup* group = Instance();
  if (!group) throw std::logic_error("AttGroup is not available: no live scene");
  return *group;
}

void AttGroup::HandleAwake() {
  // A new registry replaces the old one, so item pointers obtained from it earlier must not be
  // kept across this call.
  ActionGroup = SpecialActionGroup();
  OutAttack = 0;
  WeaponLimit = CharacterWeaponLimit::Null;
  IsEngineeringNear = false;
  IsOpenEngineerFastHalo = false;
  ExtendType9WeaponAddAttackSpeed = 0;
  IsLockHP = false;
  IsFatalNotDead = false;
  CanExecuteKill = false;
  ExecuteKillPercentage = 0;
  BondTypeToAddCritPrec.clear();
  BondTypeToAddDamage.clear();
  TreeDropSupplyDoubleWaveNum = EndCollectCrystalWaveNum = SlowMonsterMoveSpeedWaveNum = BoxDropAddWaveNum = 0;
  WeaponSlot = WeaponSlot_Default;
  ExtendAttackSpeed_Prec = 0;
  for (int id = MinAttId; id <= MaxAttId; ++id) {
    // Pick-up range starts at 20 and body size, a multiplier, at 1; only dodge has the lower cap.
    // These numbers repeat the initialisers in the header, so change both together. Assigning a
    // whole Attribute also discards a cap that was changed during the run.
    const int base = id == 20 ? 20 : (id == 24 ? 1 : 0);
    const int cap = id == 13 ? Dodge_PrecDefault : 99999;
    this->*kById[static_cast<size_t>(id)] = Attribute(base, cap);
  }
  // It has no id, so the loop above does not reach it.
  PoisonousEffectSpeed = Attribute(0, 99999);
}

AttGroup::Attribute* AttGroup::GetVariable(int id) {
  // The check must come before the indexing: slot 0 holds a null member pointer, and dereferencing
  // that is undefined.
  if (id < MinAttId || id > MaxAttId) return nullptr;
  return &(this->*kById[static_cast<size_t>(id)]);
}

const AttGroup::Attribute* AttGroup::GetVariable(int id) const {
  if (id < MinAttId || id > MaxAttId) return nullptr;
  return &(this->*kById[static_cast<size_t>(id)]);
}

// Only the id counts here; the Value of the effect is not passed on to the action.
bool AttGroup::TryActivateAction(int id) {
  SpecialActionItem* item = nullptr;
  if (!ActionGroup.TryGetItem(id, item)) return false;
  item->DoEffect();
  return true;
}

// An id with an attribute but no table row changes nothing, and an unknown id is only logged; in
// both cases the two notifications below still run.
void AttGroup::DoEffect(const AttEffectData& effect) {
  const int id = effect.AttID;
  if (id == 1 && IsLockHP) return;  // MaxHP is frozen: dropped, hooks included
  if (Attribute* attribute = GetVariable(id)) {
    if (const AttData* row = AttDataConfig::Instance().GetConfigByID(id)) row->DoEffect(*attribute, effect.Value);
  } else if (!TryActivateAction(id)) {
    ReportNoVariable(id);
  }
  // The event comes first so that attribute conversions made by its handlers are included in the
  // achievement report. A handler that calls DoEffect raises the event again, so it needs its own
  // stopping condition.
  OnEffectApplied.Invoke();
  OnVariableChangeHandleAchievement();
}

void AttGroup::DoEffect(const std::vector<AttEffectData>& effects) {
  // Effects apply one after another, so percentages compound: two of 10 % on a base of 100 give
  // 110, then 121.
  for (const AttEffectData& effect : effects) DoEffect(effect);
}

// Writes the base directly, whatever the row's PlusType says, and does not look at IsLockHP. The
// addition and the cap are not assigned here.
void AttGroup::DoReset(const AttEffectData& effect) {
  if (Attribute* attribute = GetVariable(effect.AttID)) {
    attribute->Base(framework::MathHelpers::TruncateToInt(effect.Value));
  } else if (!TryActivateAction(effect.AttID)) {
    ReportNoVariable(effect.AttID);
  }
}

void AttGroup::DoReset(const std::vector<AttEffectData>& effects) {
  for (const AttEffectData& effect : effects) DoReset(effect);
}

void AttGroup::Install(int outAttack, int outHp, const std::string& baseName,
                       const std::vector<AttEffectData>& fixedAtt, const std::vector<AttEffectData>& talents) {
  framework::LDebug::Log("Use " + baseName + " base data");
  DoReset(fixedAtt);
  OutAttack = outAttack;
  // Set before the talents so that they work on the outer health. An innate action in fixedAtt
  // that sets IsLockHP does not stop this line, but it does make DoEffect drop the MaxHP talents
  // that follow.
  MaxHP.ResetValue(outHp);
  DoEffect(talents);
  if (CharacterSpecialActionHandler* handler = CharacterSpecialActionHandler::Instance()) handler->EnterGameHandleTalent();
}

// Bypasses DoEffect, so level-up growth raises neither the event nor the achievement report.
bool AttGroup::HandleLevelUpGrowHP(int addHp) {
  if (IsLockHP) return false;
  const int64_t grown = int64_t{MaxHP.Base()} + addHp;
  MaxHP.Base(static_cast<int>(std::clamp<int64_t>(grown, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max())));
  return true;
}

// The divisor is at least 15 in size, so it cannot be zero. The result carries no sign: armour of
// 5 and of -5 both give 0.25, and a caller that needs the direction must look at Armor itself.
float AttGroup::GetArmorReducePrec() const {
  const float armor = static_cast<float>(Armor.Value());
  if (armor > 0) return armor / (armor + 15.0f);
  return armor / (armor - 15.0f);
}

// Built on OutAttack, not on attribute 48: an OutAttack of 25 with a shift of 0.5 is 12.5, which
// rounds to 12.
int AttGroup::GetMinAttackUseShift(float shift) const {
  return framework::MathHelpers::RoundToInt(static_cast<float>(OutAttack) * shift);
}

int AttGroup::GetSupplyRecoveryValue() const {
  // The product is taken in 64 bits so that large values cannot wrap around.
  const int64_t product = int64_t{MaxHP.Value()} * SupplyRecovery_Prec.Value();
  // With 250 MaxHP and 10 % this is 25; with 100 MaxHP it is 10, which the next line raises to 20.
  const int r = framework::MathHelpers::RoundToInt(static_cast<float>(product) * 0.01f);
  return r > 20 ? r : 20;
}

// At 0 the range is 1.5; at 20 it is 0.8 x 1.5 = 1.2.
float AttGroup::GetTrueExplodeRange() const {
  return (1.0f - static_cast<float>(ExplodeRange.Value()) * 0.01f) * 1.5f;
}

// Mixes units: the two _Prec values are percentages and the Unarmed bonus is already a fraction.
// 30, a bonus of 0.2 and 10 give 0.3 + 0.2 + 0.1 = 0.6. The break makes the bonus count once even
// if the bond is listed twice.
float AttGroup::GetAttackSpeed_Prec(const std::vector<WeaponBondType>& bonds) const {
  float speed = static_cast<float>(AttackSpeed_Prec.Value()) * 0.01f;
  for (WeaponBondType bond : bonds) {
    if (bond == WeaponBondType::Unarmed) {
      speed += ExtendType9WeaponAddAttackSpeed;
      break;
    }
  }
  return speed + static_cast<float>(ExtendAttackSpeed_Prec) * 0.01f;
}

// A second call replaces the percentage, unlike the per-bond setters, which add up.
void AttGroup::SetExecuteKill(float percentage) {
  CanExecuteKill = true;
  ExecuteKillPercentage = percentage;
}

}  // namespace battle

namespace battle {

void AttGroup::OnVariableChangeHandleAchievement() {
  // The daily achievements InGameAttackSpeed (20) to InGameMoveSpeed (24) keep the largest value
  // reached (no adding up).
  BattleBridge& bridge = BattleBridge::Current();
  // DoEffect reports all five values whichever attribute changed; repeating one does no harm
  // because only the largest is kept. Value() includes the addition and the cap, so dodge is
  // reported no higher than its cap.
  bridge.ExecuteDailyAchievement(20, AttackSpeed_Prec.Value(), false);
  bridge.ExecuteDailyAchievement(21, HPRegeneration.Value(), false);
  bridge.ExecuteDailyAchievement(22, Harvesting.Value(), false);
  bridge.ExecuteDailyAchievement(23, Dodge_Prec.Value(), false);
  bridge.ExecuteDailyAchievement(24, MoveSpeed.Value(), false);
}

}  // namespace battle
