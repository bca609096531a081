/*
 * Moves offers between the display slots and the quality pools. InitModel fills the pools; a
 * refresh returns unlocked offers, then draws replacements through GetRandomInNoUseOut, which
 * takes its pick out of the pool. RemoveDisplayItems sends a bought offer back. The lists hold
 * plain pointers into _items, so an offer changes place without changing owner.
 */
#include "battle/in_game_shop_model.h"

#include <algorithm>

#include "battle/game_props_data.h"
#include "battle/shop_random_helper.h"
#include "battle/weapon_data.h"
#include "engine/console.h"
#include "engine/random.h"

namespace battle {

// Meant to run once per model: a second call would create new offers for the same rows, and the
// repeat check compares pointers, not ids. Null rows are skipped.
void InGameShopModel::InitModel(const std::vector<const WeaponData*>& weapons,
                                const std::vector<const GamePropsData*>& props) {
  for (const WeaponData* row : weapons) {
    if (!row) continue;
    _items.push_back(std::make_unique<InGameShopItem>(*row));
    AddToNoUseQualityToItems(_items.back().get());
  }
  for (const GamePropsData* row : props) {
    if (!row) continue;
    _items.push_back(std::make_unique<InGameShopItem>(*row));
    AddToNoUseQualityToItems(_items.back().get());
  }
}

void InGameShopModel::AddToNoUseQualityToItems(InGameShopItem* item) {
  if (!item) return;
  std::vector<InGameShopItem*>& pool = NoUseQualityToItems[static_cast<size_t>(item->QualityIndex())];
  // A repeated entry would put one offer in the pool twice, so it could be listed twice for a
  // draw.
  if (std::find(pool.begin(), pool.end(), item) != pool.end()) {
    engine::Console::Error("You want to add InGameShopItem :" + item->Name() + " Repeated");
    return;
  }
  pool.push_back(item);
}

void InGameShopModel::RefreshDisplayItems(int playerLevel, int waveIndex, int chapterNum, bool isPlayingTutorial) {
  std::vector<InGameShopItem*> slots = DisplayItems;
  slots.resize(SlotCount, nullptr);  // a longer list cannot happen; resize also trims one
  // All unlocked offers go back before the first draw, so an offer just shown can be drawn again.
  for (size_t i = slots.size(); i-- > 0;) {
    if (slots[i] && !slots[i]->IsLocked.Value()) {
      AddToNoUseQualityToItems(slots[i]);
      slots[i] = nullptr;
    }
  }
  // Four weapon-or-prop flags, one used up per empty slot. With two locked slots only two flags
  // are taken, and since there are never more than four empty slots the list cannot run out.
  const std::array<bool, 4> drawn = ShopRandomHelper::GetRandomWeaponOrProps(waveIndex, chapterNum);
  std::vector<bool> flags(drawn.begin(), drawn.end());
  const bool tutorialShop = waveIndex == 1 && isPlayingTutorial;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]) continue;
    const int quality = ShopRandomHelper::GetRandomQualityIndex(playerLevel);
    // The tutorial's first shop takes the flags in order instead of at random. Slot 0 uses up its
    // flag too, although its offer is the fixed weapon whatever the flag says.
    const size_t pick = tutorialShop ? 0 : static_cast<size_t>(engine::Random::Range(0, static_cast<int>(flags.size())));
    const bool isWeapon = flags[pick];
    flags.erase(flags.begin() + static_cast<std::ptrdiff_t>(pick));
    slots[i] = (i == 0 && tutorialShop) ? GetFixedWeaponForTutorial() : GetRandomInNoUseOut(isWeapon, quality);
  }
  // Rebuilding the list closes the gaps, so a locked offer may move up a place.
  DisplayItems.clear();
  for (InGameShopItem* item : slots) {
    if (item) DisplayItems.push_back(item);
  }
}

void InGameShopModel::RemoveDisplayItems(InGameShopItem* value) {
  const auto it = std::find(DisplayItems.begin(), DisplayItems.end(), value);
  if (it == DisplayItems.end()) {
    engine::Console::Error("InGameShopModel: the bought offer is not on display");
    return;
  }
  DisplayItems.erase(it);
  AddToNoUseQualityToItems(value);
}

InGameShopItem* InGameShopModel::GetRandomOneProps(int playerLevel) {
  return GetRandomInNoUseOut(false, ShopRandomHelper::GetRandomQualityIndex(playerLevel));
}

InGameShopItem* InGameShopModel::GetRandomInNoUseOut(bool isWeapon, int quality) {
  // SlotCount - 1 serves as the last pool index here, which holds because slots and pools both
  // number four.
  quality = std::clamp(quality, 0, SlotCount - 1);
  InGameShopItem* result = nullptr;
  if (isWeapon) {
    result = ShopRandomHelper::GetRandomWeapon(
        ShopRandomHelper::GetTargetRandomList(NoUseQualityToItems[static_cast<size_t>(quality)], true));
  } else {
    // Quality 2 tries pools 2, 1 and 0 in turn and stops at the first prop found.
    for (int q = quality; q >= 0 && !result; --q) {
      result = ShopRandomHelper::GetRandomProps(
          ShopRandomHelper::GetTargetRandomList(NoUseQualityToItems[static_cast<size_t>(q)], false));
    }
  }
  if (result) RemoveFromPool(result);
  return result;
}

InGameShopItem* InGameShopModel::GetFixedWeaponForTutorial() {
  InGameShopItem* item = ShopRandomHelper::GetTargetWeaponItem(NoUseQualityToItems[0], TutorialWeaponId);
  if (item) RemoveFromPool(item);
  return item;
}

void InGameShopModel::ClearLock() {
  for (InGameShopItem* item : DisplayItems) item->IsLocked.Value(false);
}

void InGameShopModel::CutFreeRefreshTime() { FreeRefreshTime = std::max(0, FreeRefreshTime - 1); }

// Finds the pool from the offer itself, so it is also right after a fallback to a lower quality.
// The order of the others is kept.
void InGameShopModel::RemoveFromPool(InGameShopItem* item) {
  std::vector<InGameShopItem*>& pool = NoUseQualityToItems[static_cast<size_t>(item->QualityIndex())];
  pool.erase(std::remove(pool.begin(), pool.end(), item), pool.end());
}

}  // namespace battle
