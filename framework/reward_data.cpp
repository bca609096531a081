/*
 * Scales reward counts without leaving the int range and converts rewards to and from JSON.
 */
#include "framework/reward_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace framework {

void RewardData::ToneUp(float factor) {
  const float extra = std::ceil(static_cast<float>(Count) * factor);
  // Zero times an infinite factor gives NaN, which std::clamp would let through to an undefined
  // int conversion. An infinite result is fine: it is clamped to the limit.
  if (std::isnan(extra)) return;
  // Kept inside the int range whatever the factor.
  const double result = static_cast<double>(Count) + static_cast<double>(extra);
  Count = static_cast<int>(std::clamp<double>(result, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void to_json(nlohmann::json& json, const RewardData& reward) {
  json = nlohmann::json{{"GoodsID", reward.GoodsID}, {"Count", reward.Count}};
}

void from_json(const nlohmann::json& json, RewardData& reward) {
  // at() throws when a key is missing, so an incomplete record is rejected rather than read as
  // zero.
  reward.GoodsID = json.at("GoodsID").get<int>();
  reward.Count = json.at("Count").get<int>();
}

}  // namespace framework
