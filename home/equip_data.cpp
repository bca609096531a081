/*
 * Holds the lookups and rules for equipment: reading an id's digits, finding table rows, pricing
 * upgrades and refunds, and deciding merges. Much of it rests on the three-digit id, which DigitOf
 * takes apart and GetMergeTargetID puts together again. EquipDatabase carries that id in a stored
 * key along with a time and a random number. Row lookups return pointers into the tables, while
 * the cost methods return copies.
 */
#include "home/equip_data.h"

#include <charconv>
#include <stdexcept>

#include "framework/ldebug.h"
#include "framework/runa_extension.h"

namespace home {
namespace {

// Character `index` of the id's decimal text as a number; 0 when the text is shorter.
int DigitOf(int id, size_t index) {
  // For 425 the indexes 0, 1 and 2 give 4, 2 and 5. A minus sign counts as a character and reads
  // as 0.
  const std::string text = std::to_string(id);
  if (index >= text.size() || text[index] < '0' || text[index] > '9') return 0;
  return text[index] - '0';
}

}  // namespace

int EquipData::GetQualityLevelID() const { return DigitOf(IntID, 0); }
int EquipData::GetEquipTypeID() const { return DigitOf(IntID, 1); }
int EquipData::GetEquipNameID() const { return DigitOf(IntID, 2); }

std::vector<const EquipData*> EquipDataConfig::GetEquipsByQuality(int qualityLevel) const {
  std::vector<const EquipData*> rows;
  for (const EquipData& row : All()) {
    if (row.QualityLevel == qualityLevel) rows.push_back(&row);
  }
  return rows;
}

const EquipData* EquipDataConfig::RandomEquipByQuality(int qualityLevel) const {
  const std::vector<const EquipData*> rows = GetEquipsByQuality(qualityLevel);
  if (rows.empty()) {
    framework::LDebug::LogError("EquipDataConfig", "No equipment of quality level " + std::to_string(qualityLevel));
    return nullptr;
  }
  return framework::RunaExtension::GetRandomValue(rows);
}

engine::Color EquipDataConfig::GetColorByEquipQuality(framework::GoodsQuality quality) {
  switch (quality) {
    case framework::GoodsQuality::Normal: return {0.49f, 0.56f, 0.59f, 1};
    case framework::GoodsQuality::Excellent: return {0.11f, 0.49f, 0.59f, 1};
    case framework::GoodsQuality::Rare: return {0.49f, 0.26f, 0.69f, 1};
    case framework::GoodsQuality::Legend: return {0.56f, 0.05f, 0.13f, 1};
    default: throw std::out_of_range("quality");
  }
}

const EquipUpgradeData* EquipUpgradeDataConfig::GetDataByTypeAndQualityID(framework::EquipType type, int subId) const {
  for (const EquipUpgradeData& row : All()) {
    if (row.SubID == subId && row.EquipType == type) return &row;
  }
  return nullptr;
}

const std::vector<framework::RewardData>* EquipUpgradeConsumeData::ConsumeOf(framework::EquipType type) const {
  switch (type) {
    case framework::EquipType::Cap: return &CapConsume;
    case framework::EquipType::Coat: return &CoatConsume;
    case framework::EquipType::Necklace: return &NecklaceConsume;
    case framework::EquipType::Belt: return &BeltConsume;
    case framework::EquipType::Glove: return &GloveConsume;
    case framework::EquipType::Shoe: return &ShoeConsume;
    default: return nullptr;
  }
}

std::optional<std::vector<framework::RewardData>> EquipUpgradeConsumeDataConfig::GetEquipUpgradeConsumeByType(
    int level, framework::EquipType type) const {
  for (const EquipUpgradeConsumeData& row : All()) {
    if (row.Level != level) continue;
    const std::vector<framework::RewardData>* list = row.ConsumeOf(type);
    // The first row of the level settles the answer, so an empty list means the level exists but
    // the slot has no costs.
    return list ? *list : std::vector<framework::RewardData>{};
  }
  return std::nullopt;
}

std::vector<framework::RewardData> EquipUpgradeConsumeDataConfig::GetConsumeByLevel(framework::EquipType type,
                                                                                    int level) const {
  std::vector<framework::RewardData> result;
  for (const EquipUpgradeConsumeData& row : All()) {
    // Stops at the first row that is not below the level, so the rows have to be in ascending
    // level order; a lower level placed after it would be left out.
    if (row.Level >= level) break;
    // Example for level 3: steps of 100 and 200 coins return 100 + 160 = 260, and steps of 1 and 2
    // blueprints return 3.
    if (const std::vector<framework::RewardData>* list = row.ConsumeOf(type)) CalculateReturnData(result, *list);
  }
  return result;
}

void EquipUpgradeConsumeDataConfig::CalculateReturnData(std::vector<framework::RewardData>& target,
                                                        const std::vector<framework::RewardData>& list) {
  // The first non-empty list is copied in full and fixes which goods can be returned; later goods
  // that it lacks are dropped below.
  if (target.empty()) {
    target = list;
    return;
  }
  for (framework::RewardData& entry : target) {
    for (const framework::RewardData& cost : list) {
      if (cost.GoodsID != entry.GoodsID) continue;
      // Goods 1 are the coins. The cast drops the fraction of each step on its own: 99 coins add
      // 79.
      entry.Count += cost.GoodsID == 1 ? static_cast<int>(static_cast<float>(cost.Count) * 0.8f) : cost.Count;
    }
  }
}

const EquipMergeData* EquipMergeDataConfig::GetMergeDataByQualityLevel(int qualityLevel) const {
  for (const EquipMergeData& row : All()) {
    // Matches on InitID, not on the row's own QualityLevel field.
    if (row.InitID == qualityLevel) return &row;
  }
  return nullptr;
}

EquipDatabase::EquipDatabase(std::string_view key) {
  if (key.empty()) return;
  const size_t first = key.find('_');
  const size_t second = first == std::string_view::npos ? std::string_view::npos : key.find('_', first + 1);
  int id = 0;
  int64_t time = 0;
  int random = 0;
  const auto parse = [](std::string_view text, auto& out) {
    // The number must fill its whole part, so an empty part, a space or trailing characters make
    // the key unreadable.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
  };
  // The test for the second underscore comes first, because the part lengths after it are computed
  // from both positions.
  if (second == std::string_view::npos || !parse(key.substr(0, first), id) ||
      !parse(key.substr(first + 1, second - first - 1), time) || !parse(key.substr(second + 1), random)) {
    framework::LDebug::LogError("EquipDatabase", "Unreadable equipment key: " + std::string(key));
    return;
  }
  // Assigned only after all three parts have parsed, so a bad key never leaves a half-filled
  // identity.
  ID = id;
  _time = time;
  _random = random;
}

std::string EquipDatabase::ToString() const {
  return std::to_string(ID) + "_" + std::to_string(_time) + "_" + std::to_string(_random);
}

// 425 has slot digit 2 and gives type value 3, the necklace. The default ID 0 gives type value 1.
framework::EquipType EquipDatabase::GetEquipType() const { return static_cast<framework::EquipType>(DigitOf(ID, 1) + 1); }

bool EquipHelper::DetectMergeable(const EquipData& target, const EquipData& material) {
  if (target.GetQualityLevelID() != material.GetQualityLevelID()) return false;
  // Comes before the slot test, so a Legend target accepts any slot of its level.
  if (target.Quality == framework::GoodsQuality::Legend) return true;
  if (target.Type != material.Type) return false;
  // A Rare 523 accepts 527, while an Excellent 425 accepts only another 425. Quality is read from
  // the target alone.
  return target.Quality == framework::GoodsQuality::Rare || target.GetEquipNameID() == material.GetEquipNameID();
}

int EquipHelper::GetMergeTargetID(const EquipData& material) {
  // Only computes the id; whether the table has such a piece is for the caller to look up.
  return (material.GetQualityLevelID() + 1) * 100 + material.GetEquipTypeID() * 10 + material.GetEquipNameID();
}

}  // namespace home
