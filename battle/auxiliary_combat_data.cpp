/*
 * Picks a random companion by first collecting pointers to the matching rows, so rows of other
 * types don't affect the odds.
 */
#include "battle/auxiliary_combat_data.h"

#include "engine/console.h"
#include "engine/random.h"

namespace battle {

const AuxiliaryCombatData* AuxiliaryCombatDataConfig::GetRandomAIData() const {
  std::vector<const AuxiliaryCombatData*> candidates;
  for (const AuxiliaryCombatData& row : All())
    if (row.Type == AuxiliaryType::AI) candidates.push_back(&row);
  if (candidates.empty()) {
    engine::Console::Error("AuxiliaryCombatDataConfig has no companion row (Type 2)");
    return nullptr;
  }
  // Range excludes its upper bound, so the index stays below size(); the empty case has to return
  // before this.
  return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace battle
