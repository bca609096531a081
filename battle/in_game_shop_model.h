#pragma once
// InGameShopModel: the wave shop's four slots and the pools of the offers not on display, one pool
// per quality. Built once per run from the weapon and prop rows of the highest unlocked chapter.
//
// An offer is always in exactly one place: a slot or its quality pool (a prop drawn for a box leaves
// the pools for good). A refill returns every unlocked slot's offer to its pool and draws new ones;
// locked slots keep theirs. A slot for which no offer is left is dropped from the display, so the
// shop shows fewer offers rather than an empty one.
#include <array>
#include <memory>
#include <vector>

#include "battle/in_game_shop_item.h"
#include "framework/element_components.h"

namespace battle {

struct GamePropsData;
struct WeaponData;

class InGameShopModel : public framework::ElementModel {
 public:
  static constexpr int TutorialWeaponId = 1;  // the first slot of the tutorial's first shop
  static constexpr int SlotCount = 4;

  // Refreshes that cost nothing: set from the type-112 special actions at each wave start and take
  // phase, used up one per free refresh.
  int FreeRefreshTime = 0;
  int AdPurchases = 0;  // offers of this run taken for an ad (or an ad ticket)
  // The slots in screen order: at most four offers, never null.
  std::vector<InGameShopItem*> DisplayItems;
  // The offers not on display, by quality index 0 to 3.
  std::array<std::vector<InGameShopItem*>, 4> NoUseQualityToItems;

  // One offer per weapon row, then per prop row, each into its pool. Rows must outlive the model
  // (config tables are kept for the process).
  void InitModel(const std::vector<const WeaponData*>& weapons, const std::vector<const GamePropsData*>& props);
  // Appends the offer to its quality pool; an offer already there is refused with an error.
  void AddToNoUseQualityToItems(InGameShopItem* item);
  // Refills the slots for the hero's level and the fight flow's wave index (see the header note),
  // with the run's chapter id and whether the in-battle tutorial is playing.
  void RefreshDisplayItems(int playerLevel, int waveIndex, int chapterNum, bool isPlayingTutorial);
  // A bought offer leaves the slots (the later ones move up) and returns to its pool.
  void RemoveDisplayItems(InGameShopItem* value);
  // A prop for an opened box, of a quality drawn for the hero's level; it leaves the pools for good.
  // Null when no prop is left at that quality or below.
  InGameShopItem* GetRandomOneProps(int playerLevel);
  // Draws one offer of that kind from pool `quality` (0 to 3) and removes it. A prop pool that runs
  // dry falls back to the lower qualities; a weapon pool does not. Null when nothing fits.
  InGameShopItem* GetRandomInNoUseOut(bool isWeapon, int quality);
  // Removes and returns the weapon offer of TutorialWeaponId from pool 0; null when absent.
  InGameShopItem* GetFixedWeaponForTutorial();
  // Unlocks every slot.
  void ClearLock();
  void CutFreeRefreshTime();

  // Every offer of the run, weapons first, in row order.
  const std::vector<std::unique_ptr<InGameShopItem>>& AllItems() const { return _items; }

 private:
  void RemoveFromPool(InGameShopItem* item);

  std::vector<std::unique_ptr<InGameShopItem>> _items;  // owns every offer
};

}  // namespace battle
