#pragma once
// Chapter rows: one battle each, with its monster chapter, the crystals a normal run starts with and
// its waves. Each wave lasts Time seconds on the wave clock and is filled by its pipelines: uniform
// ones place a group around the hero at a fixed period, heap ones spread a total over the wave.
//
// Three tables hold chapter rows: the normal chapters (ChapterDataConfig, taken by list position)
// and the chapters of the daily challenge and of trial play (taken by id).
#include <string>
#include <string_view>
#include <vector>

#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace battle {

struct ChapterUniformMonster {
  int MonsterID = 0;         // the monster's ChapterSubID among the run's monster rows
  float SpawnDuration = 1;   // seconds between two groups; also the wait before the first
  int Num = 0;               // monsters per group
  CONFIG_FIELDS(MonsterID, SpawnDuration, Num)
};

struct ChapterHeapMonster {
  float CD = 1;       // seconds between two batches; also the wait before the first
  int MonsterID = 0;  // ChapterSubID, as above
  int Num = 0;        // total monsters of the pipeline in the wave
  CONFIG_FIELDS(CD, MonsterID, Num)
};

struct WaveData {
  int Time = 0;  // seconds
  std::vector<ChapterUniformMonster> Uniform;
  std::vector<ChapterHeapMonster> Heap;

  // The Num of every uniform and heap pipeline, each counted once.
  int GetTotalMonsterNum() const;

  CONFIG_FIELDS(Time, Uniform, Heap)
};

struct ChapterData : framework::IConfig {
  int IntID = 0;             // the run's chapter number
  int MonsterChapterID = 0;  // selects the run's monster rows; the stage id of the stage events
  std::vector<WaveData> Waves;
  int StartCrystal = 0;      // crystals of a normal run's start

  int ID() const override { return IntID; }

  CONFIG_FIELDS(IntID, MonsterChapterID, Waves, StartCrystal)
};

// The most monsters one pipeline row may send (a uniform group, or a heap's wave total); a larger
// Num is clamped when the table loads, with an error naming the table and the row.
constexpr int kMaxPipelineMonsters = 1000;

// Checks a chapter table as it loads: an empty table and a chapter without waves are warned about,
// a Num beyond kMaxPipelineMonsters (or below 0) is clamped with an error.
void CheckChapterRows(std::string_view table, std::vector<ChapterData>& rows);

// The normal chapters; Instance is the B asset.
class ChapterDataConfig : public framework::ScriptableABConfigGroup<ChapterData, ChapterDataConfig> {
 public:
  static const ChapterDataConfig& Instance() { return GetInstance(true); }
  // The row at list position index, clamped into the table: a selection past the last chapter
  // plays the last chapter. Null (logged) only when the table has no rows.
  const ChapterData* GetByPosition(int index) const;

 protected:
  void OnLoaded(std::string_view table, std::vector<ChapterData>& rows) override { CheckChapterRows(table, rows); }
};

// The chapters of the daily challenge, by the challenge level's id.
class DailyChallengeChapterConfig
    : public framework::ScriptableConfigGroup<ChapterData, DailyChallengeChapterConfig> {
 protected:
  void OnLoaded(std::string_view table, std::vector<ChapterData>& rows) override { CheckChapterRows(table, rows); }
};

// The chapters of trial play, by id (trial runs enter row 1).
class TrailPlayChapterConfig : public framework::ScriptableConfigGroup<ChapterData, TrailPlayChapterConfig> {
 protected:
  void OnLoaded(std::string_view table, std::vector<ChapterData>& rows) override { CheckChapterRows(table, rows); }
};

// Grouped spawns: a table that no part of the battle reads.
enum class GroupType { DispersionSmall = 0, DispersionBig = 1, CloseSmall = 2, CloseBig = 3 };

struct IntRange {
  int Min = 0;
  int Max = 0;
  CONFIG_FIELDS(Min, Max)
};

struct MonsterGroupData : framework::IConfig {
  int IntID = 0;
  GroupType Type = GroupType::DispersionSmall;
  int Place = 0;  // MonsterSpawnPosition flags
  std::string Des;
  IntRange Number;
  float CD = 0;
  float ShrinkCDPrec = 0;
  int ID() const override { return IntID; }
  CONFIG_FIELDS(IntID, Type, Place, Des, Number, CD, ShrinkCDPrec)
};

class MonsterGroupDataConfig : public framework::ScriptableConfigGroup<MonsterGroupData, MonsterGroupDataConfig> {};

}  // namespace battle
