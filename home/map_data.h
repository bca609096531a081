#pragma once
// The map table: one row per chapter (InitID = SelectChapterNumber + 1, rows 1 to 34) with the
// chapter's texts and picture and the reward of a finished run. Asset:
// assets/config/MapDataConfig.json.
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/reward_data.h"

namespace home {

// The home's side of a finished run's reward (the battle copies it into its own record).
struct MapRewardData {
  int Coin = 0;
  int Exp = 0;         // player experience
  int DrawingID = 0;   // goods id of the drawings (blueprints)
  int DrawingNum = 0;
  std::vector<int> RewardEquipments;  // equipment ids, one piece each

  bool operator==(const MapRewardData&) const = default;
};

struct MapData : framework::IConfig {
  int InitID = 0;
  std::string Chapter;
  std::string ChapterNameEn;
  std::string ChapterNameTag;
  std::string MapIntroEn;
  std::string MapIntroTag;
  framework::RewardData ChapterExp;   // its Count: player experience of a won run
  framework::RewardData ChapterGold;  // its Count: coins of a won run
  std::vector<int> ChapterEquipQuality;  // quality levels to draw equipment from, one per piece
  int ChapterEquipNumber = 0;            // equipment pieces of a won run
  int ChapterDrwaing = 0;                // goods id of the drawings of a run
  int ChapterDrwaNumber = 0;             // drawings of a won run
  std::string ChapterIcon;
  std::vector<int> UnlockID;      // prop ids shown as unlocked by this chapter (-1 an empty slot)
  std::vector<int> WeapUnlockID;  // weapon ids shown as unlocked by this chapter (-1 an empty slot)

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Chapter, ChapterNameEn, ChapterNameTag, MapIntroEn, MapIntroTag, ChapterExp, ChapterGold,
                ChapterEquipQuality, ChapterEquipNumber, ChapterDrwaing, ChapterDrwaNumber, ChapterIcon, UnlockID,
                WeapUnlockID)
};

class MapDataConfig : public framework::ScriptableConfigGroup<MapData, MapDataConfig> {
 public:
  // The reward of a won run of row chapterNum (the limit-time flag changes nothing): the row's
  // coins, experience and drawings, and ChapterEquipNumber random equipment ids, each of a quality
  // level drawn uniformly from ChapterEquipQuality. An empty reward without a row (logged).
  MapRewardData GetWinReward(int chapterNum, bool isInLimitTime) const;
  // The reward of a lost run that reached `wave` of `totalWave` waves: nothing up to wave 3; then
  // the share wave / totalWave x 2/3 of the win reward, each part rounded down.
  MapRewardData GetFailedReward(int chapterNum, int wave, int totalWave) const;

 private:
  static std::vector<int> DrawEquipments(const MapData& row, int count);
};

}  // namespace home
