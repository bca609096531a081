/*
 * Turns a chapter's table row into the reward of a finished run, in full for a win and scaled down
 * for a loss. Both paths draw equipment through DrawEquipments, so two calls for the same run can
 * differ; take the reward once and pass that result on.
 */
#include "home/map_data.h"

#include <cmath>

#include "framework/ldebug.h"
#include "framework/math_helpers.h"
#include "framework/runa_extension.h"
#include "home/got_equip_controller.h"

namespace home {

std::vector<int> MapDataConfig::DrawEquipments(const MapData& row, int count) {
  std::vector<int> ids;
  if (count <= 0) return ids;
  if (row.ChapterEquipQuality.empty()) {
    framework::LDebug::LogError("MapDataConfig", "Map " + std::to_string(row.InitID) + " has no equipment quality");
    return ids;
  }
  for (int i = 0; i < count; ++i) {
    const int level = framework::RunaExtension::GetRandomValue(row.ChapterEquipQuality);
    // An id of 0 is left out, so the list can be shorter than count.
    if (const int id = GotEquipController::GetRandomEquipByQualityLevel(level); id != 0) ids.push_back(id);
  }
  return ids;
}

MapRewardData MapDataConfig::GetWinReward(int chapterNum, bool isInLimitTime) const {
  (void)isInLimitTime;
  MapRewardData reward;
  const MapData* row = GetConfigByID(chapterNum);
  if (!row) return reward;
  reward.Coin = row->ChapterGold.Count;
  reward.Exp = row->ChapterExp.Count;
  reward.DrawingID = row->ChapterDrwaing;
  reward.DrawingNum = row->ChapterDrwaNumber;
  reward.RewardEquipments = DrawEquipments(*row, row->ChapterEquipNumber);
  return reward;
}

MapRewardData MapDataConfig::GetFailedReward(int chapterNum, int wave, int totalWave) const {
  MapRewardData reward;
  // Comes before the row lookup, so an early loss returns empty even for a chapter without a row.
  if (wave <= 3) return reward;
  const MapData* row = GetConfigByID(chapterNum);
  if (!row) return reward;
  if (totalWave <= 0) {
    framework::LDebug::LogError("MapDataConfig", "A lost run without waves gets no reward");
    return reward;
  }
  // The casts prevent integer division, which would turn 10 / 20 into 0. Wave 10 of 20 gives a
  // share of about 0.333: 100 coins become 33, and 2 pieces of equipment become 0, for which
  // DrawEquipments returns an empty list.
  const float share = static_cast<float>(wave) / static_cast<float>(totalWave) * 0.6666667f;
  const auto part = [share](int whole) {
    return framework::MathHelpers::TruncateToInt(std::floor(share * static_cast<float>(whole)));
  };
  reward.Coin = part(row->ChapterGold.Count);
  reward.Exp = part(row->ChapterExp.Count);
  reward.DrawingID = row->ChapterDrwaing;
  reward.DrawingNum = part(row->ChapterDrwaNumber);
  reward.RewardEquipments = DrawEquipments(*row, part(row->ChapterEquipNumber));
  return reward;
}

}  // namespace home
