#pragma once
// Conversions from the designers' table units to world units and seconds, and helpers that negate,
// multiply and merge lists of effect entries. All single precision.
#include <vector>

#include "framework/att_effect_data.h"

namespace battle {

class AttHelper {
 public:
  using AttEffectData = framework::AttEffectData;

  // Table speed -> world units per second (x 0.019): 100 -> 1.9.
  static float GetTrueMoveSpeed(float speed) { return speed * 0.019f; }
  // Table range -> world units (x 0.008): 250 -> 2.
  static float GetTrueScope(int range) { return static_cast<float>(range) * 0.008f; }
  // Tenths of a second -> seconds: 5 -> 0.5.
  static float GetTrueDamageInvincibleTime(int tenths) { return static_cast<float>(tenths) * 0.1f; }
  // Pickup range -> world units (x 0.004): 20 -> 0.08.
  static float GetTruePickupScope(int range) { return static_cast<float>(range) * 0.004f; }
  // Table bullet size -> scale (x 0.1).
  static float GetTrueBulletSize(float size) { return size * 0.1f; }
  // Knock-back strength -> world units (/ 10): 15 -> 1.5.
  static float GetRepelDis(int repel) { return static_cast<float>(repel) / 10.0f; }

  // A new entry per entry, same id and type, value negated.
  static std::vector<AttEffectData> GetRevertAttEffects(const std::vector<AttEffectData>& effects);
  static AttEffectData GetRevertAttEffect(const AttEffectData& effect);
  // A new entry per entry with the value times multiple.
  static std::vector<AttEffectData> GetMultipleEffect(const std::vector<AttEffectData>& effects, int multiple);
  // One entry per distinct id, in order of first occurrence: the first entry's copy with the values
  // of the later entries of that id added.
  static std::vector<AttEffectData> Merge(const std::vector<AttEffectData>& effects);
};

}  // namespace battle
