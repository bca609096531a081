#pragma once
// GotEquipController: every owned piece, worn or not, by key; the key list is stored as a JSON
// record under "EquipSystem_GotEquipItems" in creation order. It also finds the merge groups (sets
// of pieces that can be merged into a better one) and lights their merge dots.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/event.h"
#include "framework/good_type.h"
#include "home/equip_item.h"

namespace home {

class GotEquipController {
 public:
  static constexpr const char* EquipItemKey = "EquipSystem_GotEquipItems";

  // Reads the stored keys and builds a piece for each (unreadable and repeated keys are dropped,
  // logged).
  GotEquipController();

  // A piece enters (true) or leaves (false) the unworn list.
  framework::Event<EquipItem*, bool> OnChangeEquip;
  // Raised by the upgrade and degrade pages after a level change.
  framework::Event<> EquipLevelChange;
  // The owned pieces as of the last merge pass, largest MergeLabel first.
  std::vector<std::shared_ptr<EquipItem>> AllEquipItems;

  // The owned piece of a key, or null.
  std::shared_ptr<EquipItem> GetEquip(const std::string& key) const;
  // Every owned piece in creation order.
  std::vector<std::shared_ptr<EquipItem>> EquipItems() const;
  int Count() const { return static_cast<int>(_allGotEquips.size()); }

  // The id of an equipment row of that quality level drawn uniformly; 0 (logged) when none.
  static int GetRandomEquipByQualityLevel(int level);
  // NormalRandomEquip: a piece "3{slot 0-5}{item 1-8}" at level 1; ExcellentRandomEquip: "4..".
  void AddNewRandomEquip(framework::GoodType kind);
  // A new piece of that id at that level: counted for the equipment achievement, stored, merge
  // groups rebuilt, OnChangeEquip(piece, true). Null for an id without a row (nothing stored).
  std::shared_ptr<EquipItem> AddNewEquip(int id, int level);
  // Rebuilds the merge groups and the merge dots.
  void CreateMergeableGroup();
  // Removes an owned piece (merge materials): OnChangeEquip(piece, false), its stored values go,
  // the key list is stored, merge groups rebuilt. An unknown key: nothing.
  void DestroyEquip(const std::string& key);
  // The piece is worn: IsWear set, OnChangeEquip(piece, false).
  void WearEquip(EquipItem& item);
  // The owned piece of the key is back in the unworn list: IsWear cleared, OnChangeEquip(piece, true).
  void AddEquip(const std::string& key);

 private:
  void StoreKeys() const;

  std::unordered_map<std::string, std::shared_ptr<EquipItem>> _equipItems;
  std::vector<std::string> _allGotEquips;
};

}  // namespace home
