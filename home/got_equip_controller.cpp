/*
 * Holds the owned pieces in two containers that must stay in step: a map from key to piece for
 * lookup, and a key vector that keeps creation order and is what gets stored. Adding or destroying
 * a piece changes both, stores the keys and rebuilds the merge groups. Wearing and unwearing only
 * flip the piece's flag and raise the change event, as ownership stays the same. The merge pass
 * fills AllEquipItems, which is empty after construction until the first pass.
 */
#include "home/got_equip_controller.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "framework/app.h"
#include "framework/data_formater.h"
#include "framework/ldebug.h"
#include "framework/player_data_storage.h"
#include "framework/runa_extension.h"
#include "home/achievement_system.h"

namespace home {
namespace {

// Ticks (100 ns) from 0001-01-01 00:00 to 1970-01-01 00:00.
constexpr int64_t kTicksAt1970 = 621355968000000000;

int64_t NowTicks() {
  const auto local = framework::DataFormater::Now().time_since_epoch();
  // A tick is 100 ns, so one millisecond is 10000 ticks.
  return kTicksAt1970 + std::chrono::duration_cast<std::chrono::milliseconds>(local).count() * 10000;
}

}  // namespace

GotEquipController::GotEquipController() {
  const auto keys = framework::PlayerDataStorage::QueryDataBase<std::vector<std::string>>(EquipItemKey, {});
  for (const std::string& key : keys) {
    if (_equipItems.count(key) != 0) {
      framework::LDebug::LogError("GotEquipController", "Equipment key listed twice: " + key);
      continue;
    }
    EquipDatabase database(key);
    if (database.ID == 0) continue;  // unreadable, logged by the key's parser
    auto item = std::make_shared<EquipItem>(database);
    // The stored key may differ from its normalised text ("0311_..."); the piece keeps its own, and
    // two stored keys of one piece are one piece (kept twice, it was listed twice).
    if (_equipItems.count(item->Key()) != 0) {
      framework::LDebug::LogError("GotEquipController", "Equipment key listed twice: " + key);
      continue;
    }
    _allGotEquips.push_back(item->Key());
    // std::move only casts here; the pointer is emptied inside emplace, after item->Key() has been
    // evaluated.
    _equipItems.emplace(item->Key(), std::move(item));
  }
}

std::shared_ptr<EquipItem> GotEquipController::GetEquip(const std::string& key) const {
  const auto it = _equipItems.find(key);
  return it == _equipItems.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<EquipItem>> GotEquipController::EquipItems() const {
  std::vector<std::shared_ptr<EquipItem>> items;
  items.reserve(_allGotEquips.size());
  // at() throws for a key without a piece, so this depends on the vector and the map holding the
  // same keys.
  for (const std::string& key : _allGotEquips) items.push_back(_equipItems.at(key));
  return items;
}

void GotEquipController::StoreKeys() const { framework::PlayerDataStorage::SaveDataBase(_allGotEquips, EquipItemKey); }

int GotEquipController::GetRandomEquipByQualityLevel(int level) {
  std::vector<int> ids;
  for (const EquipData& row : EquipDataConfig::Instance().All()) {
    if (row.QualityLevel == level) ids.push_back(row.IntID);
  }
  if (ids.empty()) {
    framework::LDebug::LogError("GotEquipController", "Get random candidate length 0");
    return 0;
  }
  return framework::RunaExtension::GetRandomValue(ids);
}

void GotEquipController::AddNewRandomEquip(framework::GoodType kind) {
  int level = 0;
  if (kind == framework::GoodType::NormalRandomEquip) {
    level = 3;
  } else if (kind == framework::GoodType::ExcellentRandomEquip) {
    level = 4;
  } else {
    return;
  }
  const int slot = engine::Random::Range(0, 6);
  const int item = engine::Random::Range(1, 9);
  // The digits of the id are level, slot and item: level 3, slot 2 and item 5 give 325.
  AddNewEquip(level * 100 + slot * 10 + item, 1);
}

std::shared_ptr<EquipItem> GotEquipController::AddNewEquip(int id, int level) {
  // Checked first so that an unknown id neither advances the achievement nor reaches storage.
  if (!EquipDataConfig::Instance().GetConfigByID(id)) return nullptr;  // logged by the table
  framework::App::Instance().GetSystem<AchievementSystem>().ExecuteAchievement(AchievementName::NumberOfEquip, 1, true);
  EquipDatabase database;
  database.ID = id;
  database._time = NowTicks();
  // Two pieces made in one millisecond must still get two keys.
  do {
    database._random = engine::Random::Range(0, 9999);
  } while (_equipItems.count(database.ToString()) != 0);
  auto item = std::make_shared<EquipItem>(database);
  item->Level.Value(level);
  const std::string key = item->Key();
  _equipItems.emplace(key, item);
  _allGotEquips.push_back(key);
  StoreKeys();
  CreateMergeableGroup();
  // Raised last, so subscribers find the piece owned, its key handed to storage and the merge pass
  // done.
  OnChangeEquip.Invoke(item.get(), true);
  return item;
}

void GotEquipController::CreateMergeableGroup() {
  AllEquipItems = EquipItems();
  // Old labels and dots are cleared up front, because the loop below skips labelled pieces and a
  // piece that lost its partners must go dark.
  for (const auto& piece : AllEquipItems) {
    piece->MergeLabel = 0;
    piece->SetMergeState(false);
  }
  const int count = static_cast<int>(AllEquipItems.size());
  std::vector<EquipItem*> group;
  for (int i = 0; i < count; ++i) {
    EquipItem& target = *AllEquipItems[i];
    group.clear();
    if (target.MergeLabel > 0 || !target.EquipData) continue;
    for (int j = 0; j < count; ++j) {
      EquipItem& other = *AllEquipItems[j];
      if (j == i || !other.EquipData) continue;
      if (!EquipHelper::DetectMergeable(*target.EquipData, *other.EquipData)) continue;
      // The target joins only with its first match, so a piece without a match leaves the group
      // empty.
      if (group.empty()) group.push_back(&target);
      group.push_back(&other);
    }
    // The target itself counts: for a merge number of 3, two matching pieces are enough.
    if (static_cast<int>(group.size()) >= target.EquipData->CalculateMergeNumber()) {
      for (EquipItem* member : group) {
        member->MergeLabel = i;
        member->SetMergeState(true);
      }
    } else {
      for (EquipItem* member : group) member->MergeLabel = 0;
    }
  }
  // Sorting waits until the loops are done because i and j index this list. A stable sort keeps
  // creation order within equal labels.
  std::stable_sort(AllEquipItems.begin(), AllEquipItems.end(),
                   [](const auto& a, const auto& b) { return a->MergeLabel > b->MergeLabel; });
}

void GotEquipController::DestroyEquip(const std::string& key) {
  const auto it = _equipItems.find(key);
  if (it == _equipItems.end()) return;
  // This copy keeps the piece alive while the map drops its own pointer.
  std::shared_ptr<EquipItem> piece = it->second;
  // Subscribers are told while the piece is still owned and before its stored values are deleted.
  OnChangeEquip.Invoke(piece.get(), false);
  piece->Destroy();
  std::erase(_allGotEquips, key);
  _equipItems.erase(key);
  StoreKeys();
  CreateMergeableGroup();
}

void GotEquipController::WearEquip(EquipItem& item) {
  item.IsWear.Value(true);
  OnChangeEquip.Invoke(&item, false);
}

void GotEquipController::AddEquip(const std::string& key) {
  const std::shared_ptr<EquipItem> piece = GetEquip(key);
  if (!piece) return;
  // Cleared before the event so that subscribers read the new state.
  piece->IsWear.Value(false);
  OnChangeEquip.Invoke(piece.get(), true);
}

}  // namespace home
