/*
 * Provides guarded reads of one special-action row and builds the battle's items from all rows.
 * Build makes an item for each row and files it under its id and its type; id lookups use the
 * first index, type queries the second. Both indexes hold plain pointers into the list that owns
 * the items, so a grant made through one lookup is seen by the other.
 */
#include "battle/special_action_group.h"

#include <string>

#include "framework/ldebug.h"

namespace battle {

// An index past the row's parameters is logged with the row's id and type and reads as 0, so the
// caller carries on with a neutral number.
float SpecialActionData::Param(size_t i) const {
  if (i < Parameters.size()) return Parameters[i];
  framework::LDebug::LogError("SpecialAction", "Row " + std::to_string(IntID) + " (type " +
                                                   std::to_string(SpecialActionType) + ") has no parameter " +
                                                   std::to_string(i));
  return 0;
}

framework::AttEffectData SpecialActionData::FirstEffect() const {
  if (!AttEffects.empty()) return AttEffects.front();
  framework::LDebug::LogError("SpecialAction", "Row " + std::to_string(IntID) + " (type " +
                                                   std::to_string(SpecialActionType) + ") has no effect entry");
  return {};
}

int SpecialActionData::GetMinDamageIndex() const {
  switch (SpecialActionType) {
    case 2:
    case 9:
    case 12:
    case 17:
    case 101:
    case 105:
    case 118:
    case 126:
    case 406:
      return 1;
    case 111:
      return 2;
    default:
      return 0;
  }
}

SpecialActionGroup::SpecialActionGroup() { Build(SpecialActionConfig::Instance().All()); }

SpecialActionGroup::SpecialActionGroup(const std::vector<SpecialActionData>& rows) { Build(rows); }

void SpecialActionGroup::Build(const std::vector<SpecialActionData>& rows) {
  _items.reserve(rows.size());
  for (const SpecialActionData& row : rows) {
    auto item = std::make_unique<SpecialActionItem>(row);
    // The table already refuses repeated ids, so each id has one item.
    _idToItem.emplace(row.IntID, item.get());
    _typeToItems[row.SpecialActionType].push_back(item.get());
    // Moved last, because item is null after the move; the object itself stays where it is on the
    // heap, so the pointers just filed remain valid.
    _items.push_back(std::move(item));
  }
}

bool SpecialActionGroup::TryGetItem(int id, SpecialActionItem*& item) const {
  const auto it = _idToItem.find(id);
  item = it == _idToItem.end() ? nullptr : it->second;
  return item != nullptr;
}

SpecialActionItem* SpecialActionGroup::GetItemByID(int id) const {
  SpecialActionItem* item = nullptr;
  TryGetItem(id, item);
  return item;
}

// The list is a copy made at this moment: an item granted later appears only in the next call's
// list.
std::vector<SpecialActionItem*> SpecialActionGroup::GetActiveTypeItems(int type) const {
  std::vector<SpecialActionItem*> active;
  const auto it = _typeToItems.find(type);
  if (it == _typeToItems.end()) return active;
  for (SpecialActionItem* item : it->second) {
    if (item->IsActive) active.push_back(item);
  }
  return active;
}

int SpecialActionGroup::TryGetActiveTypeItems(int type, std::vector<SpecialActionItem*>& items) const {
  items = GetActiveTypeItems(type);
  return static_cast<int>(items.size());
}

// Two active items granted 2 and 3 times give 5.
int SpecialActionGroup::SumActiveEffectNum(int type) const {
  int sum = 0;
  const auto it = _typeToItems.find(type);
  if (it == _typeToItems.end()) return 0;
  for (const SpecialActionItem* item : it->second) {
    if (item->IsActive) sum += item->EffectNum;
  }
  return sum;
}

}  // namespace battle
