#pragma once
// InGameIntensifyModel: the level-up option pools of one run, one list per option kind. Each
// level-up (and each refresh of its four cards) draws four options of different kinds among those
// whose attribute is open at the highest unlocked chapter, each at a quality drawn with the wave
// shop's level-and-luck weights. Nothing is remembered between draws.
#include <vector>

#include "battle/upgrade_intensify_data.h"
#include "framework/element_components.h"

namespace battle {

class InGameIntensifyModel : public framework::ElementModel {
 public:
  static constexpr int OptionCount = 4;

  // SumKindNum empty lists, then the rows of UpgradeIntensifyDataConfig.
  InGameIntensifyModel();
  // The same over the given rows and kind count (rows must outlive the model).
  InGameIntensifyModel(const std::vector<UpgradeIntensifyData>& rows, int sumKindNum);

  // List k holds the rows of kind k + 1 in table order.
  std::vector<std::vector<const UpgradeIntensifyData*>> KindToDatas;

  // Appends each row to the list of its kind; a row whose kind is outside 1 to SumKindNum is
  // reported and left out.
  void InitModel(const std::vector<UpgradeIntensifyData>& rows);
  // The four options for a hero level with the hero's Luck and the highest unlocked chapter.
  // Fewer when fewer kinds are open; a drawn quality the kind has no row for takes the kind's
  // highest row.
  std::vector<const UpgradeIntensifyData*> GetRandomFourIntensify_(int level, int luck, int unlockChapter);
  // The kinds (list indexes) whose first row's attribute is open at the highest unlocked chapter.
  std::vector<int> GetOpenedKindList(int unlockChapter) const;
};

}  // namespace battle
