/*
 * Combines a weapon row's own figures with the hero's current attributes, builds the descriptions
 * shown for the weapon, and looks up rows by chapter and quality. The figures are computed afresh
 * at each call from the hero's AttGroup, so they follow attribute changes and need that group to
 * exist. GetFullDes shows the combined figures and colours those the hero's attributes alter,
 * while GetDes mostly describes the row itself. The quality lookups rely on the qualities of one
 * weapon having consecutive ids.
 */
#include "battle/weapon_data.h"

#include <algorithm>

#include "battle/att_group.h"
#include "battle/damage_helper.h"
#include "framework/composite_format.h"
#include "framework/localization_manager.h"
#include "framework/math_helpers.h"
#include "framework/text_str_helper.h"

namespace battle {

using framework::MathHelpers;

namespace {

const AttGroup& Group() { return AttGroup::Require(); }

std::string T(std::string_view tag, const framework::FormatArgs& args = {}) {
  return framework::LocalizationManager::Instance().GetTextByTag(tag, args);
}

// "<color=#E1A736>" + T(tag) + ":</color>"
std::string Label(std::string_view tag) { return "<color=#E1A736>" + T(tag) + ":</color>"; }

// A format that cannot be applied is shown as it stands instead of leaving the text blank.
std::string Format(std::string_view format, const framework::FormatArgs& args) {
  return framework::CompositeFormat(format, args).value_or(std::string(format));
}

// A bond without a bonus adds nothing, and a bond listed twice counts twice. With Gun at 0.1 and
// Heavy at 0.05, a weapon of both gets 0.15.
float SumBonds(const std::map<WeaponBondType, float>& bonus, const std::vector<WeaponBondType>& bonds) {
  float sum = 0;
  for (WeaponBondType bond : bonds) {
    const auto it = bonus.find(bond);
    if (it != bonus.end()) sum += it->second;
  }
  return sum;
}

}  // namespace

// The fraction is dropped: a rate of 0.5 on an OutAttack of 25 gives 12.
int WeaponData::Attack() const {
  return MathHelpers::TruncateToInt(AttackRate * static_cast<float>(Group().OutAttack));
}

int WeaponData::GetAttack() const {
  const int shifted = DamageShiftData::GetAttack(DamageShiftInfoList, Attack());
  const float p = static_cast<float>(Group().Damage_Prec.Value()) * 0.01f;
  const float b = 1.0f + SumBonds(Group().BondTypeToAddDamage, Bounds);
  return MathHelpers::RoundToInt((p + 1.0f) * static_cast<float>(shifted) * b);
}

// The row and bond values are fractions while the hero's attribute is in percent: 0.05 from the
// row, 0.05 from bonds and 10 from the hero make 0.2. A negative sum becomes 0; no upper bound is
// applied here.
float WeaponData::GetCritPrec() const {
  const float chance = SumBonds(Group().BondTypeToAddCritPrec, Bounds) + CritPrec +
                       static_cast<float>(Group().CritChance_Prec.Value()) * 0.01f;
  return chance <= 0 ? 0.0f : chance;
}

float WeaponData::GetCritDamage() const {
  const float multiple = CritDamagePrec + static_cast<float>(Group().CritDamage_Prec.Value()) * 0.01f;
  return multiple <= 0 ? 0.0f : multiple;
}

float WeaponData::GetStealPercentage() const {
  return LifeSteal + static_cast<float>(Group().LifeSteal.Value()) * 0.01f;
}

float WeaponData::GetAttackCD() const { return AttackTime / (1.0f + Group().GetAttackSpeed_Prec(Bounds)); }

int WeaponData::GetAttackScope() const {
  const int r = Group().AttackScope.Value();
  // Weapons that are not ranged take half the hero's bonus by integer division, so a bonus of 25
  // adds 12.
  return AttackScope + (IsRanged() ? r : r / 2);
}

// With a scope of 300 a ranged weapon gets 1.5 * 300 * 0.008 = 3.6 and any other 4.8.
float WeaponData::GetMonsterFindRange() const {
  const float factor = IsRanged() ? 1.5f : 2.0f;
  return factor * static_cast<float>(GetAttackScope()) * 0.008f;
}

// The hero's scope bonus counts in full here, unlike in GetAttackScope, where it can be halved.
int WeaponData::GetBulletFlyRage() const { return BulletFlyRage + Group().AttackScope.Value(); }

int WeaponData::GetExplodeEffectID() const {
  if (IntID >= 27 && IntID <= 30) return 1;
  if (IntID >= 58 && IntID <= 61) return 3;
  if (IntID >= 83 && IntID <= 86) return 2;
  return 1;
}

// The price grows by a tenth of BasePrice per wave and never falls below 5. With a BasePrice of
// 25, wave index 4 gives 12.5, cut to 12; index 0 gives 2, raised to 5.
int WeaponData::GetRecyclePrice(int waveIndex) const {
  const int price =
      MathHelpers::TruncateToInt(static_cast<float>(waveIndex + 1) / 10.0f * static_cast<float>(BasePrice));
  return price < 6 ? 5 : price;
}

// Judged by the row's own time, so the hero's attack speed does not change the word. The limits
// are exclusive: exactly 1.0 is already "slow".
const char* WeaponData::SpeedTag() const {
  if (AttackTime < 0.5f) return "very_fast";
  if (AttackTime < 1.0f) return "fast";
  if (AttackTime < 1.5f) return "slow";
  return "very_slow";
}

// The limits are inclusive: 250 is "close" and 251 is "middle". As with speed, hero bonuses play
// no part.
const char* WeaponData::RangeTag() const {
  if (AttackScope <= 150) return "very_close";
  if (AttackScope <= 250) return "close";
  if (AttackScope <= 350) return "middle";
  if (AttackScope <= 450) return "far";
  return "very_far";
}

std::string WeaponData::GetName() const { return T(NameTag); }

// A share of 0.5 reads "50%" followed by its type's localised text. A weapon without shares gives
// an empty string, by which GetFullDes knows to leave out the brackets.
std::string WeaponData::GetAttackShiftString() const {
  std::string text;
  for (size_t i = 0; i < DamageShiftInfoList.size(); ++i) {
    const DamageShiftData& shift = DamageShiftInfoList[i];
    if (i > 0) text += " + ";
    text += std::to_string(MathHelpers::TruncateToInt(shift.Percentage * 100.0f)) + "%" +
            DamageShiftTypeExtend::GetLocalizationString(shift.Type);
  }
  return text;
}

// The names come straight from WeaponBondTypeName and are not localised.
std::string WeaponData::GetBoundString() const {
  std::string text;
  for (size_t i = 0; i < Bounds.size(); ++i) {
    if (i > 0) text += " | ";
    text += WeaponBondTypeName(Bounds[i]);
  }
  return text;
}

std::string WeaponData::GetSpecialEffectText(const std::string& value) const {
  // An effect without a figure to show reads without the empty brackets its text holds for one.
  if (value.empty()) return framework::TextStrHelper::DropEmptyBrackets(T(SpecialEffectTag, {value}));
  return T(SpecialEffectTag, {value});
}

// The first effect that yields a figure wins; when none does, the empty result makes
// GetSpecialEffectText drop the brackets.
std::string WeaponData::GetSpecialEffectFormatValue() const {
  for (const framework::AttEffectData& effect : SpecialEffect) {
    std::string text;
    if (DamageHelper::TryGetFormatValue(effect, text)) return text;
  }
  return {};
}

std::string WeaponData::GetDes() const {
  // Shows the attack before damage shares and percentage bonuses; GetFullDes shows the final one.
  std::string text = Format("<color=#E1A736>{0}:</color>{1}", {T("weapon_damage"), Attack()});
  text += " " + Label("attack_speed") + T(SpeedTag());
  text += " " + Label("range") + T(RangeTag());
  text += "\n";
  // A text of two bytes or fewer counts as no special effect.
  if (SpecialEffectText.size() > 2) {
    text += framework::TextStrHelper::HandleSpecial(GetSpecialEffectText(GetSpecialEffectFormatValue()));
  }
  return text;
}

std::string WeaponData::GetFullDes() const {
  using framework::TextStrHelper;
  const AttGroup& group = Group();
  std::string text;

  const int raw = Attack();
  const int final = GetAttack();
  std::string damage = std::to_string(final);
  // Coloured only when the shares and bonuses change the figure; the flag marks a gain when the
  // final attack is higher than the raw one.
  if (final != raw) damage = TextStrHelper::IncludeColor(damage, raw < final);
  // The shares of the damage in brackets, when the weapon has any.
  const std::string shares = GetAttackShiftString();
  text += Label("weapon_damage") + damage + (shares.empty() ? "" : " (" + shares + ")") + "\n";

  // Multiples and chances are fractions, so 1.5 reads "150%".
  std::string multiple = std::to_string(MathHelpers::RoundToInt(GetCritDamage() * 100.0f)) + "%";
  if (group.CritDamage_Prec.Value() != 0) multiple = TextStrHelper::IncludeColor(multiple, group.CritDamage_Prec.Value() > 0);
  std::string chance = T("x_chance", {MathHelpers::RoundToInt(GetCritPrec() * 100.0f)});
  if (group.CritChance_Prec.Value() != 0) chance = TextStrHelper::IncludeColor(chance, group.CritChance_Prec.Value() > 0);
  text += Label("critical") + multiple + " (" + chance + ")\n";

  const float cooldown = GetAttackCD();
  std::string cd = Format("{0:0.00}S", {cooldown});
  if (group.ExtendType9WeaponAddAttackSpeed != 0 || group.AttackSpeed_Prec.Value() != 0) {
    // A shorter cooldown is the gain, so this comparison runs the opposite way to the one for
    // damage.
    cd = TextStrHelper::IncludeColor(cd, cooldown < AttackTime);
  }
  text += Label("cooldown") + cd + "\n";

  std::string range = std::to_string(GetAttackScope());
  if (group.AttackScope.Value() != 0) range = TextStrHelper::IncludeColor(range, group.AttackScope.Value() > 0);
  text += Label("range") + range + " (" + T(IsRanged() ? "ranged" : "melee") + ")\n";

  // Depends on the row's own value: the hero's life steal alone does not bring up this line.
  if (LifeSteal > 0) {
    std::string steal = std::to_string(MathHelpers::RoundToInt(GetStealPercentage() * 100.0f)) + "%";
    if (group.LifeSteal.Value() != 0) steal = TextStrHelper::IncludeColor(steal, group.LifeSteal.Value() > 0);
    text += Label("life_steal") + steal + "\n";
  }

  if (SpecialEffectText.size() > 2) {
    text += TextStrHelper::HandleSpecial(GetSpecialEffectText(GetSpecialEffectFormatValue()));
  }
  return text;
}

// The chapter is inclusive: a row unlocked at chapter 3 is listed for chapter 3 and later.
WeaponDataConfig::Rows WeaponDataConfig::GetDatasByChapterNum(int chapter) const {
  Rows rows;
  for (const WeaponData& row : All()) {
    if (row.UnlockChapter <= chapter && row.IsDisplayInShop) rows.push_back(&row);
  }
  return rows;
}

WeaponDataConfig::Rows WeaponDataConfig::GetAllQualitySameWeapon(int id) const {
  Rows rows;
  const WeaponData* origin = GetConfigByID(id);
  if (!origin) return rows;
  rows.push_back(origin);
  // A neighbouring id counts only if its quality differs by the same step, which keeps out the
  // next weapon's rows. From id 12 at quality 2 with siblings 11 to 14, the order is 12, 13, 11,
  // 14: the asked row first, then the nearest ones.
  for (int k = 1; k <= 3; ++k) {
    const WeaponData* row = nullptr;
    if (TryGetConfigByID(id + k, row) && row->Quality == origin->Quality + k) rows.push_back(row);
    if (TryGetConfigByID(id - k, row) && row->Quality == origin->Quality - k) rows.push_back(row);
  }
  return rows;
}

// Ids that belong to the same weapon repeat its rows in the result.
WeaponDataConfig::Rows WeaponDataConfig::GetAllQualityWeapons(const std::vector<int>& ids) const {
  Rows rows;
  for (int id : ids) {
    const Rows same = GetAllQualitySameWeapon(id);
    rows.insert(rows.end(), same.begin(), same.end());
  }
  return rows;
}

const WeaponData* WeaponDataConfig::GetTargetQualityWeaponBy(int id, int quality) const {
  const Rows same = GetAllQualitySameWeapon(id);
  for (const WeaponData* row : same) {
    if (row->Quality == quality) return row;
  }
  // When the quality is not found, the asked row itself is returned, as it heads the list; null
  // means the id is unknown.
  return same.empty() ? nullptr : same.front();
}

const WeaponData* WeaponDataConfig::GetHighQualityWeapon(const WeaponData& row) const {
  const WeaponData* next = nullptr;
  // At a weapon's top quality the next id is absent or belongs to a row whose quality does not
  // continue the sequence, so the result is null.
  if (TryGetConfigByID(row.IntID + 1, next) && next->Quality == row.Quality + 1) return next;
  return nullptr;
}

// The views point at string literals, so they stay valid for the whole run. A new member needs its
// own case here, or it falls through to the empty name.
std::string_view WeaponBondTypeName(WeaponBondType type) {
  switch (type) {
    case WeaponBondType::Gun: return "Gun";
    case WeaponBondType::Heavy: return "Heavy";
    case WeaponBondType::Original: return "Original";
    case WeaponBondType::Medical: return "Medical";
    case WeaponBondType::Precise: return "Precise";
    case WeaponBondType::Auxiliary: return "Auxiliary";
    case WeaponBondType::Blunt: return "Blunt";
    case WeaponBondType::Tool: return "Tool";
    case WeaponBondType::Unarmed: return "Unarmed";
    case WeaponBondType::Ethereal: return "Ethereal";
    case WeaponBondType::Element: return "Element";
    case WeaponBondType::Explode: return "Explode";
  }
  return "";
}

}  // namespace battle
