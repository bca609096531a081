#pragma once
// The chapter-box table: per chapter number (InitID, 0 to 33) the boxes earned by reaching given
// waves in that chapter. All boxes form one chain in the order of their Progress (from 1): reaching
// a box makes every box up to its position claimable, and boxes are claimed in chain order.
// Asset: assets/config/ChapterBoxDataConfig.json.
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/reward_data.h"

namespace home {

struct ChapterBox {
  int Progress = 0;     // position in the whole chain, from 1
  int Chapter = 0;      // the chapter number
  int MonsterWave = 0;  // the wave to reach in that chapter
  std::vector<framework::RewardData> RewardDatas;

  CONFIG_FIELDS(Progress, Chapter, MonsterWave, RewardDatas)
};

struct ChapterBoxData : framework::IConfig {
  int InitID = 0;  // the chapter number
  std::string Chapter;
  std::string ChapterName;
  std::vector<ChapterBox> ChapterBoxes;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Chapter, ChapterName, ChapterBoxes)
};

class ChapterBoxDataConfig : public framework::ScriptableConfigGroup<ChapterBoxData, ChapterBoxDataConfig> {
 public:
  // Every box of the game in chain order: the rows' boxes ordered by Progress (element k is the box
  // claimed as the (k + 1)-th). Built on first use.
  const std::vector<ChapterBox>& ChapterBoxes() const;
  // Element `progress` of the chain (the box after `progress` claimed ones), or null past its end.
  const ChapterBox* GetRewardBoxByProgress(int progress) const;
  // The MonsterWave values of the chapter's boxes, in list order; empty without a row (logged).
  std::vector<int> GetDataByChapter(int chapter) const;

 private:
  mutable std::vector<ChapterBox> _chain;
  mutable bool _chainBuilt = false;
};

}  // namespace home
