#pragma once
// The companion table: heroes that fight beside the player (rescued from cages) and the fixed
// set-ups of trial play. Plain rows; the companions themselves belong to the monsters' side.
#include <string>
#include <vector>

#include "framework/character_name.h"
#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace battle {

enum class AuxiliaryType {
  Trail = 1,  // a trial-play set-up
  AI = 2,     // a companion
};

struct AuxiliaryCombatData : framework::IConfig {
  int IntID = 0;
  framework::CharacterName Character = framework::CharacterName::Normal;
  std::string Name;  // designer's name, logged when a companion is made
  AuxiliaryType Type = AuxiliaryType::AI;
  int PlayerLevel = 1;
  std::vector<int> EquipWeapon;  // weapon row ids
  std::vector<int> EquipProps;   // prop row ids
  int WaveNum = 0;               // waves a companion stays

  int ID() const override { return IntID; }
  CONFIG_FIELDS(IntID, Character, Name, Type, PlayerLevel, EquipWeapon, EquipProps, WaveNum)
};

class AuxiliaryCombatDataConfig : public framework::ScriptableConfigGroup<AuxiliaryCombatData, AuxiliaryCombatDataConfig> {
 public:
  // The first row, in table order, of that hero and type; null when none.
  const AuxiliaryCombatData* GetDataByCharacterName(framework::CharacterName name, AuxiliaryType type) const {
    for (const AuxiliaryCombatData& row : All()) {
      if (row.Character == name && row.Type == type) return &row;
    }
    return nullptr;
  }
  // One of the rows of type AI, drawn uniformly; null (logged) when the table has none.
  const AuxiliaryCombatData* GetRandomAIData() const;
};

}  // namespace battle
