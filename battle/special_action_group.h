#pragma once
// The hero's special actions for one battle: one item per special-action row, inactive until an
// effect entry grants it; each further grant raises its count. Nothing deactivates an item during
// a run. Hooks ask for the active items of their type; the lookup goes through a type map, so it
// walks only the few rows of that type.
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/special_action_data.h"

namespace battle {

struct SpecialActionItem {
  explicit SpecialActionItem(const SpecialActionData& row) : Data(&row) {}

  bool IsActive = false;
  const SpecialActionData* Data;  // the row; rows live as long as the table
  int EffectNum = 0;              // times granted; stacking types multiply by it

  void DoEffect() {
    IsActive = true;
    ++EffectNum;
  }
};

class SpecialActionGroup {
 public:
  // One inactive item per row of SpecialActionConfig, in table order.
  SpecialActionGroup();
  // The same over the given rows (they must outlive the group).
  explicit SpecialActionGroup(const std::vector<SpecialActionData>& rows);
  SpecialActionGroup(SpecialActionGroup&&) = default;
  SpecialActionGroup& operator=(SpecialActionGroup&&) = default;

  // True and the item when a row has this id; false and null otherwise.
  bool TryGetItem(int id, SpecialActionItem*& item) const;
  SpecialActionItem* GetItemByID(int id) const;
  // The active items of a type, in table order; empty for a type without rows or active items.
  std::vector<SpecialActionItem*> GetActiveTypeItems(int type) const;
  // The same as a count and a list.
  int TryGetActiveTypeItems(int type, std::vector<SpecialActionItem*>& items) const;
  // The sum of EffectNum over the active items of a type (0 when none).
  int SumActiveEffectNum(int type) const;

 private:
  void Build(const std::vector<SpecialActionData>& rows);

  std::vector<std::unique_ptr<SpecialActionItem>> _items;  // owns the items; pointers stay valid
  std::map<int, std::vector<SpecialActionItem*>> _typeToItems;
  std::unordered_map<int, SpecialActionItem*> _idToItem;
};

}  // namespace battle
