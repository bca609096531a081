#pragma once
// The chest table (asset TreasureChestDataConfig, one row per TreasureType, id = the type's value)
// and the chest draws.
//
// Chance lists hold (x, y) pairs: x an equipment quality level (or, for the fragment chest, a hero
// digit), y its chance as a share of 1. A roll is an integer from 0 to 999; the entries are walked
// from the LAST to the first, entry i covering [low, low + round(y * 1000)) with low starting at 0,
// so chances that add up to 1 cover every roll.
//
//   Normal       one roll: one equipment piece of the matching quality level (or nothing).
//   Silver       one piece, Golden ten: each draw rolls until an entry matches; when the chest's pity
//                counter has reached MinimumTime the draw gives quality level 3 instead; quality 3
//                resets the counter to 1, any other quality raises it.
//   Fragment     30 % a hero-fragment lottery (goods 120x, count from FragmentNumberProbability),
//                else one GoodsNumberProbability entry.
//   FragmentTen  fragment draws (the Fragment row's lists) until ten entries are in; when its pity
//                counter reaches its MinimumTime the entry is 45 fragments of hero 5 instead.
#include <functional>
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/reward_data.h"
#include "home/shop_types.h"
#include "home/vector2_int.h"

namespace home {

// A (value, chance) pair of a chance list.
struct ChanceVector {
  float x = 0;
  float y = 0;

  template <class V>
  void VisitFields(V& v) {
    v("x", x);
    v("y", y);
  }
};

struct TreasureChestData : framework::IConfig {
  int InitID = 0;  // the TreasureType value
  std::string Name;
  std::vector<ChanceVector> Probability;
  std::vector<Vector2Int> FragmentNumberProbability;  // (hero digit, count): fragment lottery candidates
  std::vector<Vector2Int> GoodsNumberProbability;     // (goods id, count): the fragment chest's other outcomes
  int CountDownTime = 0;                              // seconds until the next free ad opening
  Vector2Int ConsumablesGoods;
  Vector2Int ConsumablesCurrency;                     // y: diamonds for one opening
  int MinimumTime = 0;                                // pity threshold
  int MinimumID = 0;
  TreasureType Type = TreasureType::Normal;

  int ID() const override { return InitID; }
  CONFIG_FIELDS(InitID, Name, Probability, FragmentNumberProbability, GoodsNumberProbability, CountDownTime,
                ConsumablesGoods, ConsumablesCurrency, MinimumTime, MinimumID, Type)
};

class TreasureChestDataConfig : public framework::ScriptableConfigGroup<TreasureChestData, TreasureChestDataConfig> {
 public:
  // Rolls are drawn from 0 to RollRange - 1.
  static constexpr int RollRange = 1000;
  // The quality level the pity counters guarantee.
  static constexpr int ProtectQuality = 3;
  // Draws give up after this many rolls per wanted entry (a table whose chances match nothing).
  static constexpr int MaxRollsPerEntry = 100;
  // Returns one roll in [0, RollRange).
  using Roll = std::function<int()>;

  // The row of that kind, or null (logged).
  const TreasureChestData* GetTreasureByType(TreasureType type) const;
  // One opening's goods (empty when the row is missing or nothing matched). The pity counters are
  // the ShopSystem's. With no roll given the engine's generator rolls.
  std::vector<framework::RewardData> GetLotteryGoodsBy(TreasureType type, const Roll& roll = {}) const;

  // The index of the entry whose interval holds the roll, or -1.
  static int MatchChance(const std::vector<ChanceVector>& chances, int roll);

 private:
  std::vector<framework::RewardData> NormalDraw(const TreasureChestData& row, const Roll& roll) const;
  std::vector<framework::RewardData> EquipDraw(const TreasureChestData& row, int entries, const Roll& roll) const;
  std::vector<framework::RewardData> FragmentDraw(const Roll& roll) const;
  std::vector<framework::RewardData> FragmentTenDraw(const TreasureChestData& row, const Roll& roll) const;
};

}  // namespace home
