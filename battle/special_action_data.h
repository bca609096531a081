#pragma once
// The special-action table: rules a plain attribute cannot express (every tower kill fires
// bullets, no melee weapons, hits set monsters on fire...). A row is identified by its id (1000
// and above, the AttID of the effect entries that grant it) and classified by a type number that
// selects the code implementing it.
#include <cstddef>
#include <string>
#include <vector>

#include "battle/damage_shift_data.h"
#include "framework/att_effect_data.h"
#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace battle {

// The designer's damage kind of a special action; no rule reads it.
enum class DamageType {
  Null = 0,
  Normal = 1,
  Explode = 2,
  Burn = 3,
};

struct SpecialActionData : framework::IConfig {
  static constexpr int MinId = 1000;  // effect ids from here on are special actions

  int IntID = 0;
  std::string Des;             // designer's description
  int SpecialActionType = 0;   // selects the implementing code
  std::vector<float> Parameters;  // P0, P1, P2 ... by index
  std::vector<framework::AttEffectData> AttEffects;  // effects the type applies or reverts
  int UseBuffId = 0;   // timed area-effect row (AttDurationData) used by weapon actions
  int GenerateId = 0;  // engineering object the action makes; 0 when none
  DamageType Damage = DamageType::Null;
  std::vector<DamageShiftData> DamageShiftInfoList;

  int ID() const override { return IntID; }

  // Parameter i; a row without it is a data error: logged, and 0 is used.
  float Param(size_t i) const;
  // The first AttEffects entry; a row without one is a data error: logged, and a zero entry used.
  framework::AttEffectData FirstEffect() const;
  // The index of the parameter holding the action's damage share: 1 for types 2, 9, 12, 17, 101,
  // 105, 118, 126 and 406; 2 for type 111; 0 for the others.
  int GetMinDamageIndex() const;

  CONFIG_FIELDS(IntID, Des, SpecialActionType, Parameters, AttEffects, UseBuffId, GenerateId, Damage,
                DamageShiftInfoList)
};

class SpecialActionConfig : public framework::ScriptableConfigGroup<SpecialActionData, SpecialActionConfig> {};

}  // namespace battle
