#pragma once
// The hero-regeneration table: the HPRegeneration attribute's value selects a row that gives the
// interval and the size of the hero's heals. A plain table read by the battle (the hero's
// regeneration and the attribute descriptions).
#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace battle {

struct HPRegenerationData : framework::IConfig {
  int IntID = 0;
  int TrueValue = 0;             // the attribute value this row serves
  float CD = 0;                  // seconds between heals
  float RecoverPercentage = 0;   // share of MaxHP per heal
  int RecoverMin = 0;            // least heal

  int ID() const override { return IntID; }
  CONFIG_FIELDS(IntID, TrueValue, CD, RecoverPercentage, RecoverMin)
};

class HPRegenerationDataConfig : public framework::ScriptableConfigGroup<HPRegenerationData, HPRegenerationDataConfig> {
 public:
  // For value 0 or less a row without heals (CD 0, no recovery); otherwise the first row whose
  // TrueValue equals value, or the last row when none does (a zero row when the table is empty).
  HPRegenerationData GetDataByHPRegeneration(int value) const {
    if (value <= 0) return {};
    for (const HPRegenerationData& row : All()) {
      if (row.TrueValue == value) return row;
    }
    return All().empty() ? HPRegenerationData{} : All().back();
  }
};

}  // namespace battle
