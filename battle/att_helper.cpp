/*
 * Builds new effect entries from the ones passed in, leaving the inputs untouched and keeping no
 * state between calls. Negating and multiplying keep length and order, so entry i of the result
 * comes from entry i of the input; merging can shorten the list.
 */
#include "battle/att_helper.h"

#include <unordered_map>

namespace battle {

std::vector<framework::AttEffectData> AttHelper::GetRevertAttEffects(const std::vector<AttEffectData>& effects) {
  std::vector<AttEffectData> reverted;
  reverted.reserve(effects.size());
  for (const AttEffectData& effect : effects) reverted.push_back(GetRevertAttEffect(effect));
  return reverted;
}

framework::AttEffectData AttHelper::GetRevertAttEffect(const AttEffectData& effect) {
  return AttEffectData(effect.AttID, -effect.Value, effect.Type);
}

std::vector<framework::AttEffectData> AttHelper::GetMultipleEffect(const std::vector<AttEffectData>& effects,
                                                                   int multiple) {
  std::vector<AttEffectData> multiplied;
  multiplied.reserve(effects.size());
  for (const AttEffectData& effect : effects) {
    multiplied.emplace_back(effect.AttID, effect.Value * static_cast<float>(multiple), effect.Type);
  }
  return multiplied;
}

std::vector<framework::AttEffectData> AttHelper::Merge(const std::vector<AttEffectData>& effects) {
  std::vector<AttEffectData> merged;
  std::unordered_map<int, size_t> indexOfId;
  for (const AttEffectData& effect : effects) {
    // emplace inserts only an unseen id, mapped to the slot that push_back fills next; for a
    // repeated id it returns the earlier slot. Values 3 and 2 become one entry of 5.
    const auto [it, added] = indexOfId.emplace(effect.AttID, merged.size());
    if (added) {
      merged.push_back(effect);
    } else {
      merged[it->second].Value += effect.Value;
    }
  }
  return merged;
}

}  // namespace battle
