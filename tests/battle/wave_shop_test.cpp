// The wave shop's model: quality weights, slot kinds, refills with locks, purchases and limits, the
// weapon bias, pools that run dry, refresh prices and shop prices. Seeded by the engine fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "battle/att_data.h"
#include "battle/att_group.h"
#include "battle/equip_weapon_provider.h"
#include "battle/game_props_data.h"
#include "battle/in_game_shop_model.h"
#include "battle/shop_random_helper.h"
#include "battle/shop_refresh_data.h"
#include "battle/shop_refresh_price.h"
#include "battle/weapon_data.h"
#include "console_capture.h"
#include "engine/random.h"
#include "rules_fixture.h"

namespace {

using battle::CharacterWeaponLimit;
using battle::GamePropsData;
using battle::InGameShopItem;
using battle::InGameShopModel;
using battle::QualityRefreshData;
using battle::ShopRandomHelper;
using battle::ShopWeaponBias;
using battle::WeaponAttackMode;
using battle::WeaponData;

TEST(ShopQualityWeights, GrowWithLevelAndLuck) {
  struct Case {
    int level, luck;
    std::array<int, 4> weights;
  };
  // Each row sums to 10000. The rows fit 600 per level above 1 (at most 6000), 200 per level above
  // 3 (at most 2500) and 23 per level above 7 (at most 800), each raised by luck in percent before
  // its cap; quality 1 takes the rest. Level 10 with luck 25: 5400 x 1.25 is capped at 6000, 1400
  // x 1.25 = 1750, 69 x 1.25 = 86, which leaves 2164.
  const Case cases[] = {
      {1, 0, {10000, 0, 0, 0}},       {2, 0, {9400, 600, 0, 0}},      {4, 0, {8000, 1800, 200, 0}},
      {8, 0, {4777, 4200, 1000, 23}}, {11, 0, {2308, 6000, 1600, 92}}, {16, 0, {1293, 6000, 2500, 207}},
      {42, 0, {700, 6000, 2500, 800}}, {2, 50, {9100, 900, 0, 0}},     {10, 25, {2164, 6000, 1750, 86}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShopRandomHelper::GetDataByLevelD(c.level, c.luck).Weights, c.weights) << c.level << " " << c.luck;
  }
}

TEST(ShopQualityWeights, DrawOnlyQualitiesWithWeight) {
  engine::Random::InitState(7);
  QualityRefreshData data = ShopRandomHelper::GetDataByLevelD(4, 0);  // 8000, 1800, 200, 0
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[ShopRandomHelper::GetRandomQualityIndex(data)];
  // A weight of 0 must rule the quality out altogether, even at the top end of the roll.
  EXPECT_EQ(counts[3], 0);
  EXPECT_NEAR(counts[0] / 4000.0, 0.80, 0.03);
  EXPECT_NEAR(counts[1] / 4000.0, 0.18, 0.03);
  // About 80 of the 4000 draws are expected here (200 in 10000), too few for a tight ratio check.
  EXPECT_GT(counts[2], 0);
  QualityRefreshData first = ShopRandomHelper::GetDataByLevelD(1, 0);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ShopRandomHelper::GetRandomQualityIndex(first), 0);
}

TEST(ShopSlotKinds, FollowTheWave) {
  engine::Random::InitState(3);
  using Flags = std::array<bool, 4>;
  // The arguments are wave and chapter. Wave 1 gives four weapons in chapter 0 but two in chapter
  // 2, and by wave 3 chapter 0 has two as well.
  EXPECT_EQ(ShopRandomHelper::GetRandomWeaponOrProps(1, 0), (Flags{true, true, true, true}));
  EXPECT_EQ(ShopRandomHelper::GetRandomWeaponOrProps(1, 2), (Flags{true, true, false, false}));
  EXPECT_EQ(ShopRandomHelper::GetRandomWeaponOrProps(3, 0), (Flags{true, true, false, false}));
  int weapons4 = 0, weapons7 = 0, firstOf7 = 0;
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    const Flags mid = ShopRandomHelper::GetRandomWeaponOrProps(5, 1);
    EXPECT_TRUE(mid[0]);
    // The flags add up as 0 or 1. Slot 0 is a sure weapon at this wave and is left out, hence the
    // division by 3 x n below; the late wave draws all four slots and divides by 4 x n.
    weapons4 += mid[1] + mid[2] + mid[3];
    const Flags late = ShopRandomHelper::GetRandomWeaponOrProps(9, 1);
    weapons7 += late[0] + late[1] + late[2] + late[3];
    firstOf7 += late[0];
  }
  EXPECT_NEAR(weapons4 / (3.0 * n), 0.35, 0.03);
  EXPECT_NEAR(weapons7 / (4.0 * n), 0.35, 0.03);
  EXPECT_LT(firstOf7, n);  // the first slot is a draw too from wave 7
}

// A run's rows: weapons of families (4 consecutive ids, qualities 1-4) and props.
class WaveShopTest : public battle_test::RulesTest {
 protected:
  // AddWeaponFamily(5, mode) adds ids 5 to 8 with qualities 1 to 4 and prices 10 to 40. A smaller
  // count stops early, leaving the higher qualities without a weapon.
  void AddWeaponFamily(int firstId, WeaponAttackMode mode, int qualities = 4) {
    for (int q = 1; q <= qualities; ++q) {
      WeaponData row;
      row.IntID = firstId + q - 1;
      row.Quality = q;
      row.AttackMode = mode;
      row.BasePrice = 10 * q;
      weapons_.push_back(row);
    }
  }
  // A limit of -1 means the prop can be bought without end. The limit and the shop flag are
  // separate reasons to keep a prop out of the slots.
  void AddProp(int id, int quality, int limit = -1, bool inShop = true) {
    GamePropsData row;
    row.IntID = id;
    row.Quality = quality;
    row.LimitGet = limit;
    row.IsInShop = inShop;
    row.ShopPrice = 5 * quality;
    props_.push_back(row);
  }
  // Call it after the last Add. The model receives the addresses of the rows, and a later
  // push_back could move them.
  void Build() {
    std::vector<const WeaponData*> w;
    for (const WeaponData& row : weapons_) w.push_back(&row);
    std::vector<const GamePropsData*> p;
    for (const GamePropsData& row : props_) p.push_back(&row);
    shop_.InitModel(w, p);
  }
  // Counts the offers waiting in the pools; those on display or drawn out are not included.
  int PoolSize() const {
    size_t n = 0;
    for (const auto& pool : shop_.NoUseQualityToItems) n += pool.size();
    return static_cast<int>(n);
  }
  // Every offer is in exactly one place: a slot or its pool.
  void ExpectEachOfferOncePlaced() const {
    // A multiset, so that an offer held in two places counts 2 and fails the check below; a plain
    // set would hide the duplicate.
    std::multiset<const InGameShopItem*> seen(shop_.DisplayItems.begin(), shop_.DisplayItems.end());
    for (size_t q = 0; q < 4; ++q) {
      for (const InGameShopItem* item : shop_.NoUseQualityToItems[q]) {
        EXPECT_EQ(item->QualityIndex(), static_cast<int>(q));
        seen.insert(item);
      }
    }
    // Goes through every offer the model owns, so a lost one shows up as 0. Props that may not be
    // displayed count too: they must stay in their pool.
    for (const auto& item : shop_.AllItems()) EXPECT_EQ(seen.count(item.get()), 1u) << item->Id();
  }

  // Declared before shop_, so the rows outlive the model that was handed their addresses.
  std::vector<WeaponData> weapons_;
  std::vector<GamePropsData> props_;
  InGameShopModel shop_;
};

TEST_F(WaveShopTest, AtLevelOneEverySlotIsQualityOne) {
  AddWeaponFamily(1, WeaponAttackMode::Shoot);
  AddWeaponFamily(5, WeaponAttackMode::Wave);
  // Qualities 1 to 4 take turns, giving four props of each, so a wrong quality draw would have
  // something to show.
  for (int i = 0; i < 16; ++i) AddProp(100 + i, 1 + i % 4);
  Build();
  for (int wave : {1, 2, 5, 9}) {
    shop_.RefreshDisplayItems(1, wave, 1, false);
    ASSERT_EQ(shop_.DisplayItems.size(), 4u);
    for (const InGameShopItem* item : shop_.DisplayItems) EXPECT_EQ(item->Quality, 1) << wave;
    ExpectEachOfferOncePlaced();
  }
}

TEST_F(WaveShopTest, WaveTwoHoldsTwoWeaponsAndTwoPropsInARandomOrder) {
  AddWeaponFamily(1, WeaponAttackMode::Shoot);
  AddWeaponFamily(5, WeaponAttackMode::Stab);
  AddWeaponFamily(9, WeaponAttackMode::Wave);
  for (int i = 0; i < 6; ++i) AddProp(100 + i, 1);
  Build();
  // Holds each distinct pattern of weapon and prop slots. Two weapons in four slots can be
  // arranged in six ways, and seeing at least three of them in 40 visits rules out a fixed order.
  std::set<std::vector<bool>> orders;
  for (int visit = 0; visit < 40; ++visit) {
    shop_.RefreshDisplayItems(1, 2, 1, false);
    ASSERT_EQ(shop_.DisplayItems.size(), 4u);
    std::vector<bool> kinds;
    for (const InGameShopItem* item : shop_.DisplayItems) kinds.push_back(item->IsWeapon);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), true), 2);
    orders.insert(kinds);
  }
  EXPECT_GT(orders.size(), 2u);
}

TEST_F(WaveShopTest, TheTutorialsFirstShopOffersWeaponOneFirstAndFollowsTheFlags) {
  AddWeaponFamily(1, WeaponAttackMode::Shoot);
  AddWeaponFamily(5, WeaponAttackMode::Stab);
  for (int i = 0; i < 4; ++i) AddProp(100 + i, 1);
  Build();
  // Level 1, wave 1, chapter 2, tutorial on. Here the slots keep the order of the flags, two
  // weapons and then two props, so each position can be checked by itself.
  shop_.RefreshDisplayItems(1, 1, 2, true);
  ASSERT_EQ(shop_.DisplayItems.size(), 4u);
  EXPECT_EQ(shop_.DisplayItems[0]->Id(), InGameShopModel::TutorialWeaponId);
  EXPECT_TRUE(shop_.DisplayItems[1]->IsWeapon);
  EXPECT_FALSE(shop_.DisplayItems[2]->IsWeapon);
  EXPECT_FALSE(shop_.DisplayItems[3]->IsWeapon);
  // Chapter 0's first shop (the first battle ever) is all weapons.
  shop_.RefreshDisplayItems(1, 1, 0, false);
  // The loop checks kinds and not a count of four, because the two families hold just two weapons
  // of quality 1 between them.
  for (const InGameShopItem* item : shop_.DisplayItems) EXPECT_TRUE(item->IsWeapon);
  ExpectEachOfferOncePlaced();
}

TEST_F(WaveShopTest, ALockCarriesAnOfferOverOneRefill) {
  AddWeaponFamily(1, WeaponAttackMode::Shoot);
  AddWeaponFamily(5, WeaponAttackMode::Stab);
  AddWeaponFamily(9, WeaponAttackMode::Wave);
  for (int i = 0; i < 10; ++i) AddProp(100 + i, 1);
  Build();
  shop_.RefreshDisplayItems(1, 3, 1, false);
  // The slot number matters as well as the offer: a locked offer has to stay at index 2 while the
  // slots around it are refilled.
  InGameShopItem* kept = shop_.DisplayItems[2];
  kept->IsLocked.Value(true);
  // A refresh inside the visit keeps the lock and the offer.
  for (int i = 0; i < 5; ++i) {
    shop_.RefreshDisplayItems(1, 3, 1, false);
    EXPECT_EQ(shop_.DisplayItems[2], kept);
    ExpectEachOfferOncePlaced();
  }
  // The next opening refills (the locked offer stays once more), then clears every lock...
  shop_.RefreshDisplayItems(1, 4, 1, false);
  EXPECT_EQ(shop_.DisplayItems[2], kept);
  shop_.ClearLock();
  EXPECT_FALSE(kept->IsLocked.Value());
  // ...so the offer is free to go back at the following refill.
  bool left = false;
  // One refill is not enough to prove it, since an unlocked offer can be drawn again straight
  // away. The loop ends at the first refill without it.
  for (int i = 0; i < 20 && !left; ++i) {
    shop_.RefreshDisplayItems(1, 4, 1, false);
    left = std::find(shop_.DisplayItems.begin(), shop_.DisplayItems.end(), kept) == shop_.DisplayItems.end();
  }
  EXPECT_TRUE(left);
}

TEST_F(WaveShopTest, APurchaseReturnsTheOfferToItsPoolAndLimitsHold) {
  AddProp(100, 1, 2);    // LimitGet 2
  AddProp(101, 1, -1);   // never limited
  AddProp(102, 1, 1, false);  // not in the shop at all
  Build();
  // With no weapons in the run, the items follow the order in which the props were added.
  InGameShopItem* limited = shop_.AllItems()[0].get();
  InGameShopItem* free = shop_.AllItems()[1].get();
  InGameShopItem* hidden = shop_.AllItems()[2].get();
  EXPECT_FALSE(hidden->CanDisplayInShop());
  // This follows from the limit of 1, not from the shop flag: 0 + 1 < 1 is false.
  EXPECT_FALSE(hidden->CanDoubleGet());

  EXPECT_TRUE(limited->CanDoubleGet());  // 0 + 1 < 2
  for (int purchase = 1; purchase <= 2; ++purchase) {
    // Just two props may be displayed and there are two prop slots, so the limited one is sure to
    // appear whatever the draw.
    shop_.RefreshDisplayItems(1, 2, 1, false);  // two weapon slots find no weapon: props only
    ASSERT_NE(std::find(shop_.DisplayItems.begin(), shop_.DisplayItems.end(), limited), shop_.DisplayItems.end());
    // Locked on purpose: a purchase has to clear the lock, or the offer would return to its pool
    // still marked.
    limited->IsLocked.Value(true);
    // The offer leaves its slot before it is bought. After both calls it must sit in its pool and
    // nowhere else.
    shop_.RemoveDisplayItems(limited);
    limited->Buy();
    EXPECT_FALSE(limited->IsLocked.Value());
    EXPECT_EQ(limited->PurchaseTime, purchase);
    ExpectEachOfferOncePlaced();  // back in its pool at once
  }
  // Two purchases have reached the limit of 2. The offer still lies in its pool, so the refills
  // below must pass over it each time.
  EXPECT_FALSE(limited->CanDisplayInShop());
  EXPECT_FALSE(limited->CanDoubleGet());
  for (int i = 0; i < 10; ++i) {
    shop_.RefreshDisplayItems(1, 2, 1, false);
    for (const InGameShopItem* item : shop_.DisplayItems) {
      EXPECT_NE(item, limited);
      EXPECT_NE(item, hidden);
    }
  }
  for (int i = 0; i < 30; ++i) free->Buy();
  EXPECT_TRUE(free->CanDisplayInShop());
  EXPECT_TRUE(free->CanDoubleGet());
}

TEST_F(WaveShopTest, ADrawThatFindsNothingShowsFewerOffersNeverAnEmptySlot) {
  AddWeaponFamily(1, WeaponAttackMode::Shoot, 1);  // one weapon of quality 1
  AddProp(100, 1);
  Build();
  shop_.RefreshDisplayItems(1, 2, 1, false);  // wants 2 weapons and 2 props
  // Each kind has a single offer, so one of its two slots stays unfilled and is dropped: 1 weapon
  // + 1 prop = 2.
  ASSERT_EQ(shop_.DisplayItems.size(), 2u);
  for (const InGameShopItem* item : shop_.DisplayItems) EXPECT_NE(item, nullptr);
  ExpectEachOfferOncePlaced();

  InGameShopModel empty;
  // InitModel was not called on this model, so every pool is empty. High level and wave numbers
  // must still lead to no offers and null results, not to a failed draw.
  empty.RefreshDisplayItems(20, 8, 1, false);
  EXPECT_TRUE(empty.DisplayItems.empty());
  EXPECT_EQ(empty.GetRandomOneProps(5), nullptr);
  EXPECT_EQ(empty.GetFixedWeaponForTutorial(), nullptr);
}

TEST_F(WaveShopTest, PropPoolsFallBackToLowerQualitiesWeaponPoolsDoNot) {
  AddWeaponFamily(1, WeaponAttackMode::Shoot, 1);
  AddProp(100, 1);
  AddProp(101, 2);
  Build();
  // The run's one weapon has quality 1. A weapon request at 3 does not step down to it, whereas
  // the same request for a prop does.
  EXPECT_EQ(shop_.GetRandomInNoUseOut(true, 3), nullptr);
  InGameShopItem* high = shop_.GetRandomInNoUseOut(false, 3);  // pools 3 and 2... 2 has 101
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(high->Id(), 101);
  // The first call took 101 out of its pool, so the same request now falls one step further, to
  // the quality 1 prop. A third call finds no prop left.
  InGameShopItem* low = shop_.GetRandomInNoUseOut(false, 3);
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(low->Id(), 100);
  EXPECT_EQ(shop_.GetRandomInNoUseOut(false, 3), nullptr);
  EXPECT_EQ(PoolSize(), 1);  // the drawn props are out; the weapon stays
}

TEST_F(WaveShopTest, ABoxPropLeavesThePoolsForGood) {
  for (int i = 0; i < 3; ++i) AddProp(100 + i, 1);
  Build();
  std::set<int> ids;
  for (int i = 0; i < 3; ++i) {
    // The drawn prop goes neither to a slot nor back to a pool. Three calls therefore give three
    // different ids, and a fourth has nothing to return.
    InGameShopItem* prop = shop_.GetRandomOneProps(1);
    ASSERT_NE(prop, nullptr);
    ids.insert(prop->Id());
  }
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(shop_.GetRandomOneProps(1), nullptr);
  EXPECT_EQ(PoolSize(), 0);
}

TEST_F(WaveShopTest, AnOfferAddedTwiceIsRefused) {
  AddProp(100, 2);
  Build();
  battle_test::ConsoleCapture console;
  // Build has already put this prop in its pool, so a second add must be reported and leave the
  // pool at one entry. Otherwise the same offer could fill two slots.
  shop_.AddToNoUseQualityToItems(shop_.AllItems()[0].get());
  EXPECT_EQ(console.Count("You want to add InGameShopItem :"), 1);
  EXPECT_EQ(console.Count(" Repeated"), 1);
  EXPECT_EQ(shop_.NoUseQualityToItems[1].size(), 1u);
}

TEST_F(WaveShopTest, TheWeaponBiasFavoursWhatTheHeroHolds) {
  AddWeaponFamily(1, WeaponAttackMode::Shoot);  // 1-4
  AddWeaponFamily(5, WeaponAttackMode::Stab);   // 5-8
  AddWeaponFamily(9, WeaponAttackMode::Wave);   // 9-12
  Build();
  // A copy of the quality 1 pool. The draws below choose from this list without taking anything
  // out, so all 3000 see the same three weapons.
  const ShopRandomHelper::Items pool0 = shop_.NoUseQualityToItems[0];  // ids 1, 5, 9
  const int n = 3000;
  // Equipped family 5 (melee) with the NoMelee limit: the first two steps do not filter by it.
  ShopWeaponBias bias;
  // The equipped family step hits in 35 % of the draws and gives 5, the one id here that is in the
  // pool. The other 65 % reach the limit step, where NoMelee leaves just weapon 1.
  bias.SameTypeWeaponIds = {5, 6, 7, 8};
  bias.Limit = CharacterWeaponLimit::NoMelee;
  std::map<int, int> counts;
  for (int i = 0; i < n; ++i) ++counts[ShopRandomHelper::GetRandomWeapon(pool0, bias)->Id()];
  EXPECT_EQ(counts[9], 0);  // Wave weapons come only through the bias, and none is held
  EXPECT_NEAR(counts[5] / double(n), 0.35, 0.03);
  EXPECT_NEAR(counts[1] / double(n), 0.65, 0.03);
  // The hero's own weapons.
  bias = {};
  bias.HeroWeaponIds = {9};
  counts.clear();
  for (int i = 0; i < n; ++i) ++counts[ShopRandomHelper::GetRandomWeapon(pool0, bias)->Id()];
  // The hero's step gives 9 outright in 20 % of the draws, and the remaining 80 % spread evenly
  // over three weapons: 0.2 + 0.267 = 0.467.
  const double own = 0.2 + 0.8 / 3;  // no equipped weapon: the 35 % step always falls through
  EXPECT_NEAR(counts[9] / double(n), own, 0.03);
  // No equipped family of this quality: the 35 % step falls through.
  bias = {};
  // Ids 2 and 6 are the quality 2 versions, which a pool of quality 1 does not contain. The choice
  // is then even, a third for each weapon.
  bias.SameTypeWeaponIds = {2, 6};
  counts.clear();
  for (int i = 0; i < n; ++i) ++counts[ShopRandomHelper::GetRandomWeapon(pool0, bias)->Id()];
  for (int id : {1, 5, 9}) EXPECT_NEAR(counts[id] / double(n), 1 / 3.0, 0.03) << id;
  // Limits of the last step.
  using Limit = CharacterWeaponLimit;
  const auto ids = [](const ShopRandomHelper::Items& items) {
    std::set<int> r;
    for (const InGameShopItem* item : items) r.insert(item->Id());
    return r;
  };
  // NoMelee keeps the Shoot weapon alone, while NoRange keeps both Stab and Wave. Null and a value
  // outside the named limits filter nothing.
  EXPECT_EQ(ids(ShopRandomHelper::GetTargetWeaponByWeaponLimit(pool0, Limit::NoMelee)), (std::set<int>{1}));
  EXPECT_EQ(ids(ShopRandomHelper::GetTargetWeaponByWeaponLimit(pool0, Limit::NoRange)), (std::set<int>{5, 9}));
  EXPECT_EQ(ids(ShopRandomHelper::GetTargetWeaponByWeaponLimit(pool0, Limit::Null)), (std::set<int>{1, 5, 9}));
  EXPECT_EQ(ids(ShopRandomHelper::GetTargetWeaponByWeaponLimit(pool0, static_cast<Limit>(7))), (std::set<int>{1, 5, 9}));
  EXPECT_EQ(ShopRandomHelper::GetRandomWeapon({}, bias), nullptr);
}

TEST_F(WaveShopTest, ASeededRunOffersTheSameSlots) {
  AddWeaponFamily(1, WeaponAttackMode::Shoot);
  AddWeaponFamily(5, WeaponAttackMode::Stab);
  for (int i = 0; i < 12; ++i) AddProp(100 + i, 1 + i % 4);
  Build();
  // Seeds first and then builds a model of its own, so neither earlier draws nor offers left on
  // display can affect the ids it returns.
  const auto play = [&](uint32_t seed) {
    engine::Random::InitState(seed);
    InGameShopModel shop;
    std::vector<const WeaponData*> w;
    for (const WeaponData& row : weapons_) w.push_back(&row);
    std::vector<const GamePropsData*> p;
    for (const GamePropsData& row : props_) p.push_back(&row);
    shop.InitModel(w, p);
    std::vector<int> seen;
    for (int wave = 1; wave <= 10; ++wave) {
      // The level rises with the wave, so the ten visits also pass through the changing quality
      // weights and slot kinds.
      shop.RefreshDisplayItems(wave, wave, 1, false);
      for (const InGameShopItem* item : shop.DisplayItems) seen.push_back(item->Id());
    }
    return seen;
  };
  EXPECT_EQ(play(99), play(99));
  EXPECT_NE(play(99), play(100));
}

TEST(ShopRefreshPrice, GrowsWithPaidRefreshesAndUsesFreeOnesFirst) {
  battle::ShopRefreshData row;
  row.StartPrice = 4;
  row.Accumulate = 2;
  InGameShopModel shop;
  // The price reads and lowers this counter through the pointer given to Start, which is why it
  // stands at 0 after two refreshes.
  shop.FreeRefreshTime = 2;
  battle::ShopRefreshPrice price;
  price.Start(row, &shop);
  int cost = -1;
  EXPECT_EQ(price.DisplayPrice(), 0);
  EXPECT_TRUE(price.TryRefresh(0, cost));  // free, even without crystals
  EXPECT_EQ(cost, 0);
  EXPECT_TRUE(price.TryRefresh(0, cost));
  EXPECT_EQ(shop.FreeRefreshTime, 0);
  EXPECT_EQ(price.DisplayPrice(), 4);  // the free ones did not raise the price
  // 3 crystals do not cover the price of 4. A refused refresh reports a cost of 0 and leaves the
  // price where it was, so the next call still costs 4.
  EXPECT_FALSE(price.TryRefresh(3, cost));
  EXPECT_EQ(cost, 0);
  // Having exactly the price is enough. TryRefresh just reports the cost; taking the crystals is
  // left to the caller.
  EXPECT_TRUE(price.TryRefresh(4, cost));
  EXPECT_EQ(cost, 4);
  EXPECT_TRUE(price.TryRefresh(100, cost));
  EXPECT_EQ(cost, 6);
  EXPECT_EQ(price.DisplayPrice(), 8);
  // The level-up screen has no free refreshes.
  battle::ShopRefreshPrice levelUp;
  shop.FreeRefreshTime = 3;
  // Without a shop the free refreshes are not consulted: the price is 4 at once although the shop
  // has 3 of them.
  levelUp.Start(row, nullptr);
  EXPECT_EQ(levelUp.DisplayPrice(), 4);
}

TEST(ShopPrices, ScaleWithTheWaveAndTheShopPriceAttribute) {
  struct Case {
    int price, wave, attr, expected;
  };
  // The rows fit (1 + price / 10) x (wave - 1) + price, then changed by the attribute in percent,
  // and rounded at the end with halves going to the even number. The first wave adds nothing
  // because its factor is 0.
  const Case cases[] = {
      {10, 1, 0, 10},   // the first shop asks the base price
      {10, 2, 0, 12},   // (1 + 1) x 1 + 10
      {12, 5, 0, 21},   // 2.2 x 4 + 12 = 20.8
      {15, 3, 0, 20},   // 2.5 x 2 + 15 = 20, exact
      {10, 2, -50, 6},  // 12 x 0.5
      {25, 2, 0, 28},   // 3.5 + 25 = 28.5 rounds to even
  };
  for (const Case& c : cases) EXPECT_EQ(InGameShopItem::GetShopPrice(c.price, c.wave, c.attr), c.expected) << c.price;
}

}  // namespace

namespace {

TEST(GamePropsData, RecyclePrices) {
  struct Case {
    int wave, price, expected;
  };
  // Four of the rows equal price x (wave + 1) / 10: 30 x 0.5 = 15, 7 x 1 = 7, 100 x 0.1 = 10 and 3
  // x 2 = 6. For wave 1 that product is 4, but 5 is expected.
  for (const Case& c : {Case{1, 20, 5}, Case{4, 30, 15}, Case{9, 7, 7}, Case{0, 100, 10}, Case{19, 3, 6}}) {
    GamePropsData row;
    row.ShopPrice = c.price;
    EXPECT_EQ(row.GetRecyclePrice(c.wave), c.expected) << c.wave << " " << c.price;
  }
}

TEST(GamePropsData, APropWithAnAttributeNotYetOpenIsNotOffered) {
  // Attribute 7 (elemental damage) opens at chapter 1; 3 (armour) at 0; 1101 is a special action.
  GamePropsData open, later, special;
  open.EffectDatas = {framework::AttEffectData(3, 1)};
  later.EffectDatas = {framework::AttEffectData(3, 1), framework::AttEffectData(7, 2)};
  special.EffectDatas = {framework::AttEffectData(1101, 0)};
  const std::vector<int> chapter0 = battle::AttDataConfig::Instance().GetOpenedAttIds(0);
  const std::vector<int> chapter1 = battle::AttDataConfig::Instance().GetOpenedAttIds(1);
  EXPECT_TRUE(battle::GamePropsDataConfig::IsAllPropsDataAttOpened(open, chapter0));
  // One closed attribute is enough to hold the prop back, even though its other one, 3, is open.
  EXPECT_FALSE(battle::GamePropsDataConfig::IsAllPropsDataAttOpened(later, chapter0));
  EXPECT_TRUE(battle::GamePropsDataConfig::IsAllPropsDataAttOpened(later, chapter1));
  // 1101 is accepted at chapter 0 because a special action does not have to be opened like an
  // attribute.
  EXPECT_TRUE(battle::GamePropsDataConfig::IsAllPropsDataAttOpened(special, chapter0));
  // The shipped table: every row offered at a chapter is unlocked there and fully open.
  for (int chapter : {0, 1, 5}) {
    for (const GamePropsData* row : battle::GamePropsDataConfig::Instance().GetDatasByChapterNum(chapter)) {
      EXPECT_LE(row->UnlockChapter, chapter);
    }
  }
  // Shows that the chapter filter really removes rows; the loop above would also pass if it let
  // the same rows through at each chapter.
  EXPECT_LT(battle::GamePropsDataConfig::Instance().GetDatasByChapterNum(0).size(),
            battle::GamePropsDataConfig::Instance().GetDatasByChapterNum(5).size());
}

TEST(EquipWeaponProvider, GivesEveryVersionOfTheEquippedWeaponsOnce) {
  auto& provider = battle::EquipWeaponProvider::Instance();
  const auto& table = battle::WeaponDataConfig::Instance();
  // Weapons 2 and 1 belong to the same family, so its four ids must appear once and not twice.
  battle::EquipWeaponProvider::WeaponList equipped = {table.GetConfigByID(2), table.GetConfigByID(5),
                                                       table.GetConfigByID(1)};
  provider.Init(&equipped);
  // The order starts from each equipped weapon: 2, its neighbours 3 and 1, then 4. Weapon 5 brings
  // 5 to 8, and weapon 1 adds nothing new.
  EXPECT_EQ(provider.GetSameTypeWeaponIds(), (std::vector<int>{2, 3, 1, 4, 5, 6, 7, 8}));
  equipped.clear();  // the provider sees the list itself, not a copy
  EXPECT_TRUE(provider.GetSameTypeWeaponIds().empty());
  // The provider is a shared instance and holds a pointer to the local list. Clearing it here
  // keeps it from pointing at a list that is gone once the test ends, and checks that null gives
  // an empty result.
  provider.Init(nullptr);
  EXPECT_TRUE(provider.GetSameTypeWeaponIds().empty());
}

}  // namespace
