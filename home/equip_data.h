#pragma once
// The equipment tables. A piece's id has three digits: the quality level (3 to 9), the slot index
// (EquipType - 1, 0 to 5) and the item within its slot and level (1 to 8): 425 is quality level 4,
// a necklace, item 5. Quality classes by level: 3 Normal, 4 Excellent, 5-6 Rare, 7-9 Legend.
//
//   EquipDataConfig            every piece (key IntID)
//   EquipUpgradeDataConfig     a slot and quality level's stat growth (stat at level 1, per level)
//   EquipUpgradeConsumeDataConfig  the cost of each upgrade step by slot, and what degrading returns
//   EquipMergeDataConfig, EquipQualityDataConfig, BlueprintDataConfig: carried rows
// Assets under assets/config/, named after the tables.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "framework/att_effect_data.h"
#include "framework/config_group.h"
#include "framework/good_type.h"
#include "framework/reward_data.h"

namespace home {

enum class EquipEffectType {
  Health = 1,
  Attack = 2,
};

struct EquipData : framework::IConfig {
  std::string Name;
  std::string NameTag;
  std::string Describe;
  std::string DescribeTag;
  framework::GoodsQuality Quality = framework::GoodsQuality::Normal;
  framework::EquipType Type = framework::EquipType::Cap;
  int QualityLevel = 0;  // the id's first digit
  EquipEffectType EffectType = EquipEffectType::Health;  // carried: the growth row decides the stat
  std::vector<framework::AttEffectData> EquipProperty;   // entry 0's Value: percentage bonus on the stat
  std::vector<std::string> EquipSkill;
  std::string EquipSkillTag;
  std::string Icon;
  int IntID = 0;

  int ID() const override { return IntID; }
  CONFIG_FIELDS(Name, NameTag, Describe, DescribeTag, Quality, Type, QualityLevel, EffectType, EquipProperty,
                EquipSkill, EquipSkillTag, Icon, IntID)

  int CurrentQualityLevel() const { return QualityLevel - static_cast<int>(Quality); }
  // The id's first, second and third digit.
  int GetQualityLevelID() const;
  int GetEquipTypeID() const;
  int GetEquipNameID() const;
  // Pieces a merge group needs: 2 for quality levels 5 and 7, otherwise 3.
  int CalculateMergeNumber() const { return QualityLevel == 5 || QualityLevel == 7 ? 2 : 3; }
};

class EquipDataConfig : public framework::ScriptableConfigGroup<EquipData, EquipDataConfig> {
 public:
  std::vector<const EquipData*> GetEquipsByQuality(int qualityLevel) const;
  // A row of that quality level drawn uniformly; null (logged) when there is none.
  const EquipData* RandomEquipByQuality(int qualityLevel) const;
  // The colour of a quality class; Max and unknown values throw std::out_of_range ("quality").
  static engine::Color GetColorByEquipQuality(framework::GoodsQuality quality);
};

struct EquipUpgradeData : framework::IConfig {
  int InitID = 0;
  int SubID = 0;  // the quality level this row serves
  EquipEffectType Type = EquipEffectType::Health;  // Health adds to health, any other value to attack
  framework::EquipType EquipType = framework::EquipType::Cap;
  int Initial = 0;   // stat at level 1
  int Grow = 0;      // stat per further level
  int MaxLevel = 0;  // the upgrade page stops here

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, SubID, Type, EquipType, Initial, Grow, MaxLevel)
};

class EquipUpgradeDataConfig : public framework::ScriptableConfigGroup<EquipUpgradeData, EquipUpgradeDataConfig> {
 public:
  // The first row of that slot and quality level; null when none.
  const EquipUpgradeData* GetDataByTypeAndQualityID(framework::EquipType type, int subId) const;
};

struct EquipUpgradeConsumeData : framework::IConfig {
  int InitID = 0;
  int Level = 0;  // the piece's level before the step
  // Per slot: entry 0 the coins (goods 1), entry 1 the blueprints (goods id and count).
  std::vector<framework::RewardData> CapConsume;
  std::vector<framework::RewardData> CoatConsume;
  std::vector<framework::RewardData> NecklaceConsume;
  std::vector<framework::RewardData> BeltConsume;
  std::vector<framework::RewardData> GloveConsume;
  std::vector<framework::RewardData> ShoeConsume;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Level, CapConsume, CoatConsume, NecklaceConsume, BeltConsume, GloveConsume, ShoeConsume)

  // The list of slot 1 to 6; null for another value.
  const std::vector<framework::RewardData>* ConsumeOf(framework::EquipType type) const;
};

class EquipUpgradeConsumeDataConfig
    : public framework::ScriptableConfigGroup<EquipUpgradeConsumeData, EquipUpgradeConsumeDataConfig> {
 public:
  // The slot's cost of the first row of that level: nothing when no row has the level (the last
  // level), an empty list for a type outside 1 to 6.
  std::optional<std::vector<framework::RewardData>> GetEquipUpgradeConsumeByType(int level, framework::EquipType type) const;
  // What degrading a piece of the slot at the level gives back: the first cost row below the level
  // in full, then each further one's coins at 80% (truncated) and its other goods in full, for goods
  // the first row has.
  std::vector<framework::RewardData> GetConsumeByLevel(framework::EquipType type, int level) const;
  static void CalculateReturnData(std::vector<framework::RewardData>& target,
                                  const std::vector<framework::RewardData>& list);
};

struct EquipMergeData : framework::IConfig {
  int InitID = 0;
  int QualityLevel = 0;
  int NeedMatQuality = 0;
  int NeedMatNum = 0;
  bool IsSame = false;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, QualityLevel, NeedMatQuality, NeedMatNum, IsSame)
};

class EquipMergeDataConfig : public framework::ScriptableConfigGroup<EquipMergeData, EquipMergeDataConfig> {
 public:
  const EquipMergeData* GetMergeDataByQualityLevel(int qualityLevel) const;
};

struct EquipQualityData : framework::IConfig {
  int InitID = 0;
  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID)
};

class EquipQualityDataConfig : public framework::ScriptableConfigGroup<EquipQualityData, EquipQualityDataConfig> {};

struct BlueprintData : framework::IConfig {
  framework::EquipType Type = framework::EquipType::Cap;
  std::string Name;
  std::string NameTag;
  std::string Describe;
  std::string DescribeTag;
  std::string Icon;
  int InitID = 0;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(Type, Name, NameTag, Describe, DescribeTag, Icon, InitID)
};

class BlueprintDataConfig : public framework::ScriptableConfigGroup<BlueprintData, BlueprintDataConfig> {};

// The stored identity of an owned piece: "{ID}_{time}_{random}".
struct IDataBase {
  int ID = 0;
};

struct EquipDatabase : IDataBase {
  int64_t _time = 0;  // creation time in 100-nanosecond ticks since 0001-01-01
  int _random = 0;    // 0 to 9998

  EquipDatabase() = default;
  // Parses "{ID}_{time}_{random}"; an empty or unreadable text leaves all three at 0 (logged).
  explicit EquipDatabase(std::string_view key);
  std::string ToString() const;
  // The id's second digit plus 1.
  framework::EquipType GetEquipType() const;
};

class EquipHelper {
 public:
  // Same quality-level digit; a Legend target needs nothing more; otherwise the same slot, and
  // unless the target is Rare the same item digit too.
  static bool DetectMergeable(const EquipData& target, const EquipData& material);
  // The material's id with its quality-level digit one higher (425 -> 525).
  static int GetMergeTargetID(const EquipData& material);
};

}  // namespace home
