#pragma once
// Damage of the hero-side effects that are not weapons (burning, the poison fog, towers and mines),
// computed from the attribute group, and the coloured damage figure of a special-action entry for
// the prop and weapon descriptions.
#include <string>

#include "battle/special_action_group.h"
#include "framework/att_effect_data.h"

namespace battle {

class DamageHelper {
 public:
  // OutAttack x the row's parameter at GetMinDamageIndex, rounded.
  static int GetBurnDefaultDamage(const SpecialActionItem& item);
  // The row's damage shifts applied to GetBurnDefaultDamage.
  static int GetBurnDamage(const SpecialActionItem& item);
  // OutAttack x the row's parameter 1, rounded.
  static int GetPoisonousFogDefaultDamage(const SpecialActionItem& item);
  // (1 + Damage_Prec %) x (shifted default x EffectNum), rounded; 0 while EffectNum is 0.
  static int GetPoisonousFogDamage(const SpecialActionItem& item);
  // The engineering row's BasicDamage; 0 (logged) for an id without a row.
  static int GetEngineeringObjDefaultDamage(int engineeringId);
  // (1 + Damage_Prec %) x the row's shifts applied to BasicDamage, rounded; 0 without a row.
  static int GetEngineeringObjDamage(int engineeringId);

  // The damage figure of a special-action effect entry: the actual damage as decimal text, green
  // when above the default and red when below. False and "" when the id has no special-action row.
  // (The effect entry's own description operation; the entry record itself is a framework type.)
  static bool TryGetFormatValue(const framework::AttEffectData& effect, std::string& text);
};

}  // namespace battle
