#pragma once
// MonsterData: the monster row as the battle reads it (the monsters' own code reads the rest of the
// row), and MonsterDataConfig, the two-variant monster table whose Instance always reads the B
// asset (config/MonsterDataConfig_B.json).
//
//   const MonsterData* row = MonsterDataConfig::Instance().GetChapterMonster(chapter, subId);
#include <string>
#include <vector>

#include "framework/config_group.h"

namespace battle {

enum class MonsterType {
  Normal = 1,
  Boss = 2,
  Tree = 3,
};

struct MonsterData : framework::IConfig {
  int IntID = 0;          // row id; also the key of the row's monster pool
  int Chapter = 0;        // the monster chapter the row belongs to
  int ChapterSubID = 0;   // the row's number within its chapter; the spawning pipelines name it
  MonsterType Type = MonsterType::Normal;
  std::string TemplateName;  // loaded from "Monsters/" + TemplateName

  int ID() const override { return IntID; }
  bool IsBoss() const { return Type == MonsterType::Boss; }
  bool IsTree() const { return Type == MonsterType::Tree; }
  // The resource path of the row's template.
  std::string TemplatePath() const { return "Monsters/" + TemplateName; }

  CONFIG_FIELDS(IntID, Chapter, ChapterSubID, Type, TemplateName)
};

class MonsterDataConfig : public framework::ScriptableABConfigGroup<MonsterData, MonsterDataConfig> {
 public:
  static const MonsterDataConfig& Instance() { return GetInstance(true); }

  // Every row of that monster chapter, in table order (empty when none).
  std::vector<const MonsterData*> GetDataByChapter(int chapter) const;
  // The first row with that chapter and sub id, or null.
  const MonsterData* GetChapterMonster(int chapter, int subId) const;
};

}  // namespace battle
