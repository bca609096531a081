/*
 * Files the upgrade rows into one list per kind and draws level-up options from them. The
 * constructors size the lists before InitModel fills them with pointers to the rows. A draw first
 * picks distinct open kinds, then rolls a quality for each, and leaves the lists unchanged.
 */
#include "battle/in_game_intensify_model.h"

#include <algorithm>
#include <string>

#include "battle/att_data.h"
#include "battle/shop_random_helper.h"
#include "engine/console.h"
#include "engine/random.h"

namespace battle {

InGameIntensifyModel::InGameIntensifyModel() {
  const UpgradeIntensifyDataConfig& table = UpgradeIntensifyDataConfig::Instance();
  // A negative count would become a huge size once cast, so it is raised to 0. InitModel takes its
  // valid range of kinds from this size.
  KindToDatas.resize(static_cast<size_t>(std::max(0, table.SumKindNum)));
  InitModel(table.All());
}

InGameIntensifyModel::InGameIntensifyModel(const std::vector<UpgradeIntensifyData>& rows, int sumKindNum) {
  KindToDatas.resize(static_cast<size_t>(std::max(0, sumKindNum)));
  InitModel(rows);
}

void InGameIntensifyModel::InitModel(const std::vector<UpgradeIntensifyData>& rows) {
  for (const UpgradeIntensifyData& row : rows) {
    // Kinds count from 1 and lists from 0: with 5 lists, kind 5 goes to index 4 and kind 6 is
    // reported.
    if (row.Kind < 1 || row.Kind > static_cast<int>(KindToDatas.size())) {
      engine::Console::Error("UpgradeIntensifyData " + std::to_string(row.IntID) + " has kind " +
                             std::to_string(row.Kind) + " outside 1 to " + std::to_string(KindToDatas.size()));
      continue;
    }
    KindToDatas[static_cast<size_t>(row.Kind - 1)].push_back(&row);
  }
}

std::vector<int> InGameIntensifyModel::GetOpenedKindList(int unlockChapter) const {
  const std::vector<int> opened = AttDataConfig::Instance().GetOpenedAttIds(unlockChapter);
  std::vector<int> kinds;
  for (size_t k = 0; k < KindToDatas.size(); ++k) {
    // An empty list has no first row to read below.
    if (KindToDatas[k].empty()) continue;
    if (std::find(opened.begin(), opened.end(), KindToDatas[k].front()->Att.AttID) != opened.end()) {
      kinds.push_back(static_cast<int>(k));
    }
  }
  return kinds;
}

std::vector<const UpgradeIntensifyData*> InGameIntensifyModel::GetRandomFourIntensify_(int level, int luck,
                                                                                     int unlockChapter) {
  std::vector<int> kinds = GetOpenedKindList(unlockChapter);
  std::vector<int> chosen;
  for (int i = 0; i < OptionCount && !kinds.empty(); ++i) {
    const size_t index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())));
    chosen.push_back(kinds[index]);
    // Removing the drawn kind prevents repeats: index 1 of {0, 2, 5} takes 2 and leaves {0, 5}.
    kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(index));
  }
  std::vector<const UpgradeIntensifyData*> options;
  for (int kind : chosen) {
    QualityRefreshData weights = ShopRandomHelper::GetDataByLevelD(level, luck);
    const int quality = ShopRandomHelper::GetRandomQualityIndex(weights);
    const std::vector<const UpgradeIntensifyData*>& rows = KindToDatas[static_cast<size_t>(kind)];
    // Quality index 3 on a kind with 3 rows takes row 2. The list has at least one row, since
    // GetOpenedKindList leaves out empty kinds.
    options.push_back(rows[static_cast<size_t>(std::min(quality, static_cast<int>(rows.size()) - 1))]);
  }
  return options;
}

}  // namespace battle
