#pragma once
// Timed area effects (a slow field, a halo), referred to by id from special actions and towers.
#include <string>
#include <vector>

#include "framework/att_effect_data.h"
#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace battle {

struct AttDurationData : framework::IConfig {
  int IntID = 0;
  std::string Name;
  int Type = 0;          // designer's kind number; no rule reads it
  std::string Des;
  bool IsToEnemy = false;  // no rule reads it
  int EffectRange = 0;   // radius in table units (AttHelper::GetTrueScope)
  float Duration = 0;    // seconds the effect lasts on each target
  int Time = 0;          // designer's count; no rule reads it
  std::vector<framework::AttEffectData> EffectDatas;  // the first entry's Value is the strength in percent

  int ID() const override { return IntID; }

  CONFIG_FIELDS(IntID, Name, Type, Des, IsToEnemy, EffectRange, Duration, Time, EffectDatas)
};

class AttDurationDataConfig : public framework::ScriptableConfigGroup<AttDurationData, AttDurationDataConfig> {};

}  // namespace battle
