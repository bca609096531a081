// The shop's tables and stored state: the stores' offers, the daily store's once-a-day draw, the
// chest draws with their pity counters, the chest timers and the day change.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "framework/player_data_storage.h"
#include "framework/storage.h"
#include "framework/goods_config.h"
#include "home/chapter_gift_bag_data.h"
#include "home/daily_shop_data.h"
#include "home/equip_data.h"
#include "home/function_open_system.h"
#include "home/offline_time_manager.h"
#include "home/shop_system.h"
#include "home/store_data.h"
#include "home/treasure_chest_data.h"
#include "home_fixture.h"
#include "support/temp_asset_root.h"

namespace {

using framework::RewardData;
using home::PayType;
using home::StoreType;
using home::TreasureType;

// Tests the shop from its tables to its stored state: store offers, the daily draw, chest
// lotteries, pity counters and chest timers. The clock is pinned to a fixed noon so that keys
// containing the date can be predicted. Chest tests feed scripted rolls into the lottery, which
// makes each outcome follow from the table's chances. Pity counters and timers move only while the
// shop is unlocked, so tests that need them call Unlock first. Offers are temporary objects, but
// their purchase counts are stored, and a newly fetched offer sees the earlier purchases.
class Shop : public home_test::HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    // Set after the base SetUp, so every test starts on 10 March 2024 and moves the clock itself
    // when it needs another day.
    SetLocalNow(2024, 3, 10, 12, 0, 0);
  }
  home::ShopSystem& shop() { return System<home::ShopSystem>(); }
  void Unlock() { home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::ShopSystem); }
  static std::vector<int> Goods(const std::vector<home::CommodityData>& offers) {
    std::vector<int> ids;
    for (const auto& offer : offers) ids.push_back(offer.GoodsID);
    return ids;
  }
  static int QualityLevel(const RewardData& reward) {
    const home::EquipData* row = home::EquipDataConfig::Instance().GetConfigByID(reward.GoodsID);
    // Goods without an equipment row give -1, which matches no quality level, so a wrong kind of
    // reward fails the comparison instead of dereferencing null.
    return row ? row->QualityLevel : -1;
  }
  // A roll source that hands out the values in order, then repeats the last one.
  static home::TreasureChestDataConfig::Roll Rolls(std::vector<int> values) {
    // The position is shared, so copies of the returned function continue one sequence instead of
    // each starting over.
    auto next = std::make_shared<size_t>(0);
    // Rolls({300, 0}) yields 300, 0, 0 and so on. The list needs at least one value, because
    // size() - 1 wraps around when it is empty.
    return [values, next] { return values[std::min(values.size() - 1, (*next)++)]; };
  }
};

TEST_F(Shop, StoredStateStartsAtItsDefaults) {
  // The value -1 means that no daily store has been drawn yet.
  EXPECT_EQ(shop().DailyShopRandomID->Value(), -1);
  EXPECT_EQ(shop().GoldenKey->Value(), 1);
  EXPECT_EQ(shop().SilverKey->Value(), 1);
  EXPECT_EQ(shop().FragmentKey->Value(), 0);
  EXPECT_EQ(shop().StoreUnlockProgress->Value(), 0);
  for (TreasureType type : {TreasureType::Silver, TreasureType::Golden, TreasureType::FragmentTen})
    EXPECT_EQ(shop().GetMiniProtectByType(type), 1);
  // Kinds without a pity counter read 0, which sets them apart from a counter at its starting
  // value of 1.
  EXPECT_EQ(shop().GetMiniProtectByType(TreasureType::Normal), 0);
  // Key names and chest names are shifted by one: the silver key opens the Normal chest and the
  // golden key the Silver one. The Golden chest has no key at all.
  EXPECT_EQ(shop().KeyByType(TreasureType::Normal), shop().SilverKey.get());
  EXPECT_EQ(shop().KeyByType(TreasureType::Silver), shop().GoldenKey.get());
  EXPECT_EQ(shop().KeyByType(TreasureType::Golden), nullptr);
}

TEST_F(Shop, StoreOffersFollowTheirRowsAndCounters) {
  const auto& table = home::StoreDataConfig::Instance();
  const auto coins = table.GetStoreDataByType(StoreType::Coin);
  ASSERT_FALSE(coins.empty());
  // An offer is traced back to its row by goods id and count, so two coin rows sharing both could
  // not be told apart here.
  for (const auto& offer : coins) {
    const home::StoreData* row = nullptr;
    for (const auto& r : table.All())
      if (r.Type == StoreType::Coin && r.Commodity.front().GoodsID == offer.GoodsID && r.Commodity.front().Count == offer.Number)
        row = &r;
    ASSERT_NE(row, nullptr);
    if (row->InitID == home::StoreDataConfig::FreeRowID) {
      EXPECT_EQ(offer.PayType, PayType::Free);
      EXPECT_EQ(offer.BuyTimes, 2);
    } else {
      EXPECT_EQ(offer.PayType, PayType::Diamond) << "coins cost PriceCoin.y diamonds";
      EXPECT_EQ(offer.Price, static_cast<float>(row->PriceCoin.y));
    }
  }
  for (const auto& offer : table.GetStoreDataByType(StoreType::Diamond)) {
    EXPECT_EQ(offer.PayType, PayType::Cash);
    EXPECT_FALSE(offer.StoreID.empty());
  }
  for (const auto& offer : table.GetStoreDataByType(StoreType::RefreshTicket)) EXPECT_EQ(offer.GoodsID, 10);

  // A store row's counter never resets; the first purchase of a doubling row doubles.
  auto diamonds = table.GetStoreDataByType(StoreType::Diamond);
  ASSERT_TRUE(diamonds.front().IsDouble());
  // The offer is a copy, but the purchase is written to storage; that is why the offer fetched a
  // day later still reports 1.
  diamonds.front().AddBuyCount();
  EXPECT_FALSE(diamonds.front().IsDouble());
  SetLocalNow(2024, 3, 11, 12, 0, 0);
  EXPECT_EQ(table.GetStoreDataByType(StoreType::Diamond).front().BuyCount(), 1);
}

TEST_F(Shop, TheFreeStoreRowCountsPerDay) {
  // Fetches the offer anew on each call, so its count is read for the date the clock shows at that
  // moment.
  auto freeOffer = [] {
    for (auto& offer : home::StoreDataConfig::Instance().GetStoreDataByType(StoreType::Coin))
      if (offer.PayType == PayType::Free) return offer;
    ADD_FAILURE() << "no free offer";
    // ADD_FAILURE records the problem without leaving the lambda, so an offer still has to be
    // returned.
    return home::CommodityData(0);
  };
  freeOffer().AddBuyCount();
  freeOffer().AddBuyCount();
  EXPECT_EQ(freeOffer().BuyCount(), 2);
  // The date at the end of the key is what makes the count daily: nothing is reset at midnight, a
  // different key is simply read.
  EXPECT_TRUE(framework::Storage::Instance().HasKey("PersistenceData_System.Int32_IsDiamondBuyLabel_7_20240310"));
  SetLocalNow(2024, 3, 11, 0, 0, 1);
  EXPECT_EQ(freeOffer().BuyCount(), 0) << "a new day, a new key";
}

TEST_F(Shop, DayKeysOfDifferentDatesNeverMeet) {
  // Month and day need two digits each. Unpadded, both dates would give 2027111; padded, they are
  // 20270111 and 20271101.
  SetLocalNow(2027, 1, 11, 12, 0, 0);
  home::CommodityData(3).AddBuyCount();
  SetLocalNow(2027, 11, 1, 12, 0, 0);
  EXPECT_EQ(home::CommodityData(3).BuyCount(), 0) << "the 11th of January and the 1st of November are two days";
  EXPECT_EQ(home::CommodityData::TodayKey(), "20271101");
}

TEST_F(Shop, TheDailyStoreIsDrawnOnceADayAndKeptAcrossRestarts) {
  Unlock();
  const auto& daily = home::DailyShopDataConfig::Instance();
  // The position is drawn among the first five rows, so the table must hold at least that many for
  // the index below.
  ASSERT_GE(daily.All().size(), 5u);
  const auto first = daily.GetDailyShopData();
  // Read after the first request, because that request makes the draw and stores the position.
  const int position = shop().DailyShopRandomID->Value();
  ASSERT_GE(position, 0);
  ASSERT_LT(position, 5);
  const auto& row = daily.All()[static_cast<size_t>(position)];
  // The free offer comes first, followed by one offer for each daily item; item k is therefore
  // offer k + 1.
  ASSERT_EQ(first.size(), row.DailyDatas.size() + 1);
  EXPECT_EQ(first[0].PayType, PayType::Free);
  EXPECT_EQ(first[0].GoodsID, row.ADPos.x);
  EXPECT_EQ(first[0].Number, row.ADPos.y);
  EXPECT_EQ(first[0].BuyTimes, row.AdLook);
  for (size_t k = 0; k < row.DailyDatas.size(); ++k) {
    const auto& item = row.DailyDatas[k];
    EXPECT_EQ(first[k + 1].ID, static_cast<int>(k) + 1);
    EXPECT_EQ(first[k + 1].PayType, item.PayType);
    EXPECT_EQ(first[k + 1].Price, static_cast<float>(item.Price));
    // One of the item's candidate goods was picked at random, so the test checks membership and
    // not a particular id.
    EXPECT_NE(std::find(item.RandomGoodsID.begin(), item.RandomGoodsID.end(), first[k + 1].GoodsID),
              item.RandomGoodsID.end());
  }
  // Comparing goods and not only the row position shows that the random pick within each item is
  // stored as well.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Goods(daily.GetDailyShopData()), Goods(first));
  RestartGame();
  // The table is asked for again through Instance after the restart, instead of through the
  // reference taken before it.
  EXPECT_EQ(Goods(home::DailyShopDataConfig::Instance().GetDailyShopData()), Goods(first)) << "kept over a restart";

  // Midnight draws anew: over a few days the row or goods change at least once.
  std::set<std::vector<int>> seen{Goods(first)};
  // The loop variable only counts nine rounds; the clock stays put and CrossDayHandle is what
  // discards the draw.
  for (int day = 11; day < 20; ++day) {
    System<home::ShopSystem>().CrossDayHandle();
    EXPECT_EQ(System<home::ShopSystem>().DailyShopRandomID->Value(), -1);
    seen.insert(Goods(home::DailyShopDataConfig::Instance().GetDailyShopData()));
  }
  // Two days may happen to draw the same store, so only one difference over all the rounds is
  // required.
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(Shop, ADamagedDailyDrawIsDrawnAgain) {
  Unlock();
  const auto& daily = home::DailyShopDataConfig::Instance();
  daily.GetDailyShopData();
  // 42 lies outside the five positions a draw can give, so the stored draw has to be replaced and
  // the replacement logged.
  shop().DailyShopRandomID->Value(42);
  home_test::ConsoleLines console;
  const auto offers = daily.GetDailyShopData();
  EXPECT_GT(offers.size(), 1u);
  EXPECT_LT(shop().DailyShopRandomID->Value(), 5);
  EXPECT_TRUE(console.Has("outside the table"));
  // Now the position is valid but the stored goods are not: a single entry, 999. The offers must
  // still name real goods.
  framework::PlayerDataStorage::SetDailyStoreRandoms({999});
  const auto again = daily.GetDailyShopData();
  // Starts at 1 because offer 0 takes its goods from the row itself and not from the stored list.
  for (size_t k = 1; k < again.size(); ++k) EXPECT_NE(again[k].GoodsID, 0);
}

TEST_F(Shop, ChanceIntervalsWalkTheListFromItsEnd) {
  using Config = home::TreasureChestDataConfig;
  // The last entry takes the lowest rolls: its share of 0.1 covers 0 to 99, and the 0.9 before it
  // covers 100 to 999. A roll of 1000 is past both and gives -1.
  const std::vector<home::ChanceVector> chances = {{3, 0.9f}, {4, 0.1f}};
  struct Case {
    int roll, index;
  };
  for (const Case& c : {Case{0, 1}, Case{99, 1}, Case{100, 0}, Case{999, 0}, Case{1000, -1}})
    EXPECT_EQ(Config::MatchChance(chances, c.roll), c.index) << c.roll;
  // 0.35 and 0.55 are not exact floats; their shares still add up to the whole range.
  const std::vector<home::ChanceVector> uneven = {{3, 0.55f}, {4, 0.35f}, {5, 0.10f}};
  // A share rounded down would leave a gap at the top of the range, where a roll such as 999 would
  // match nothing. ASSERT stops at the first such roll instead of reporting hundreds.
  for (int roll = 0; roll < Config::RollRange; ++roll) ASSERT_GE(Config::MatchChance(uneven, roll), 0) << roll;
  EXPECT_EQ(Config::MatchChance({}, 0), -1);
}

TEST_F(Shop, TheNormalChestGivesOnePieceOfTheRolledQuality) {
  const auto& chests = home::TreasureChestDataConfig::Instance();
  const auto* row = chests.GetTreasureByType(TreasureType::Normal);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->Probability.size(), 2u);
  const auto low = chests.GetLotteryGoodsBy(TreasureType::Normal, Rolls({0}));
  ASSERT_EQ(low.size(), 1u);
  EXPECT_EQ(QualityLevel(low[0]), static_cast<int>(row->Probability.back().x)) << "roll 0 is the last entry's";
  EXPECT_EQ(low[0].Count, 1);
  // 999 is the highest roll, so it lands in the first entry, the last one the walk reaches.
  const auto high = chests.GetLotteryGoodsBy(TreasureType::Normal, Rolls({999}));
  ASSERT_EQ(high.size(), 1u);
  EXPECT_EQ(QualityLevel(high[0]), static_cast<int>(row->Probability.front().x));
}

TEST_F(Shop, SilverAndGoldenPityCounters) {
  Unlock();
  const auto& chests = home::TreasureChestDataConfig::Instance();
  const auto* silver = chests.GetTreasureByType(TreasureType::Silver);
  const auto* golden = chests.GetTreasureByType(TreasureType::Golden);
  ASSERT_TRUE(silver && golden);
  // Roll 0 falls in the last entry (a quality above 3): the counter rises.
  auto result = chests.GetLotteryGoodsBy(TreasureType::Silver, Rolls({0}));
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(QualityLevel(result[0]), static_cast<int>(silver->Probability.back().x));
  // The counter goes from 1 to 2 because this draw missed quality 3.
  EXPECT_EQ(shop().GetMiniProtectByType(TreasureType::Silver), 2);
  // Roll 999 falls in the first entry, quality 3: back to 1.
  result = chests.GetLotteryGoodsBy(TreasureType::Silver, Rolls({999}));
  EXPECT_EQ(QualityLevel(result[0]), 3);
  EXPECT_EQ(shop().GetMiniProtectByType(TreasureType::Silver), 1);

  // A golden chest whose counter has reached MinimumTime gives the guaranteed piece first, then
  // draws as usual from a counter of 1.
  for (int i = 1; i < golden->MinimumTime; ++i) shop().SetMiniProtectByType(TreasureType::Golden, false);
  // Starting from 1, MinimumTime - 1 misses bring the counter exactly to MinimumTime, the value at
  // which the next draw is guaranteed.
  ASSERT_EQ(shop().GetMiniProtectByType(TreasureType::Golden), golden->MinimumTime);
  result = chests.GetLotteryGoodsBy(TreasureType::Golden, Rolls({0}));
  ASSERT_EQ(result.size(), 10u);
  EXPECT_EQ(QualityLevel(result[0]), home::TreasureChestDataConfig::ProtectQuality);
  for (size_t i = 1; i < result.size(); ++i)
    EXPECT_EQ(QualityLevel(result[i]), static_cast<int>(golden->Probability.back().x)) << i;
  // The guaranteed piece sets the counter to 1, and the nine draws after it each miss and add one:
  // 1 + 9 = 10.
  EXPECT_EQ(shop().GetMiniProtectByType(TreasureType::Golden), 10);

  // Other kinds have no counter; a locked shop changes none.
  shop().SetMiniProtectByType(TreasureType::Normal, false);
  EXPECT_EQ(shop().GetMiniProtectByType(TreasureType::Normal), 0);
}

TEST_F(Shop, PityCountersStandStillWhileTheShopIsLocked) {
  // The same roll raises the counter to 2 in an unlocked shop, so the 1 below shows that the lock
  // held it.
  home::TreasureChestDataConfig::Instance().GetLotteryGoodsBy(TreasureType::Silver, Rolls({0}));
  EXPECT_EQ(shop().GetMiniProtectByType(TreasureType::Silver), 1);
}

TEST_F(Shop, FragmentDraws) {
  Unlock();
  const auto& chests = home::TreasureChestDataConfig::Instance();
  const auto* fragment = chests.GetTreasureByType(TreasureType::Fragment);
  ASSERT_NE(fragment, nullptr);
  // a <= 300: the fragment lottery; roll 0 falls in the last digit's interval.
  auto result = chests.GetLotteryGoodsBy(TreasureType::Fragment, Rolls({300, 0}));
  ASSERT_EQ(result.size(), 1u);
  // In a fragment row, x of a Probability entry is the last part of a goods id and not a quality
  // level: 2 stands for goods 1202.
  const int digit = static_cast<int>(fragment->Probability.back().x);
  EXPECT_EQ(result[0].GoodsID, 1200 + digit);
  bool candidate = false;
  // Several counts may be listed for one digit, so any count paired with the drawn digit is
  // accepted.
  for (const auto& c : fragment->FragmentNumberProbability) candidate |= c.x == digit && c.y == result[0].Count;
  EXPECT_TRUE(candidate);
  // Otherwise one of the ordinary outcomes.
  result = chests.GetLotteryGoodsBy(TreasureType::Fragment, Rolls({301, 0}));
  // 301 is the first roll past the limit of 300, so this and the draw above cover both sides of
  // the boundary.
  ASSERT_EQ(result.size(), 1u);
  bool ordinary = false;
  for (const auto& g : fragment->GoodsNumberProbability) ordinary |= g.x == result[0].GoodsID && g.y == result[0].Count;
  EXPECT_TRUE(ordinary);

  // Ten fragments: the guaranteed 45 of goods 1205 when the counter reaches MinimumTime.
  const auto* ten = chests.GetTreasureByType(TreasureType::FragmentTen);
  ASSERT_NE(ten, nullptr);
  // The loop takes the counter from 1 to MinimumTime - 3. Three ordinary draws then raise it to
  // MinimumTime, so the guarantee falls on the fourth draw, index 3.
  for (int i = 1; i < ten->MinimumTime - 3; ++i) shop().SetMiniProtectByType(TreasureType::FragmentTen, false);
  result = chests.GetLotteryGoodsBy(TreasureType::FragmentTen, Rolls({301, 0}));
  ASSERT_EQ(result.size(), 10u);
  EXPECT_EQ(result[3], RewardData(1205, 45));
  EXPECT_EQ(shop().GetMiniProtectByType(TreasureType::FragmentTen), 7) << "1 after the guarantee, then six draws";
}

// A fragment digit whose goods id ("120" and the digit) would not fit an int draws nothing, with an
// error, instead of throwing out of the chest opening.
TEST_F(Shop, AFragmentDigitPastEveryGoodsIdDrawsNothing) {
  Unlock();
  {
    test_support::TempAssetRoot root;
    // The id is built by putting the digit after "120", which gives 1201000000000 here, far above
    // the int limit of 2147483647.
    root.Write("config/TreasureChestDataConfig.json", R"([{"InitID": 4, "Name": "Fragment", "Type": 4,
        "Probability": [{"x": 1000000000, "y": 1}], "FragmentNumberProbability": [{"x": 1000000000, "y": 3}]}])");
    // The table is a cached singleton; it must be freed after the file is written so that the next
    // Instance call loads the temporary one.
    home::TreasureChestDataConfig::FreeInstance();
    home_test::ConsoleLines console;
    // Roll 300 picks the fragment lottery and roll 0 its only entry, the one whose id is too
    // large.
    EXPECT_TRUE(home::TreasureChestDataConfig::Instance().GetLotteryGoodsBy(TreasureType::Fragment, Rolls({300, 0})).empty());
    EXPECT_EQ(console.Count("No fragment goods 1201000000000"), 1);
  }
  // Freed again once the temporary root is gone, otherwise later tests would go on reading the
  // one-row table.
  home::TreasureChestDataConfig::FreeInstance();
}

TEST_F(Shop, EveryOpeningOfEveryChestGivesItsEntries) {
  Unlock();
  // A fixed seed makes the unscripted draws below repeat from run to run, so a failure can be
  // reproduced.
  engine::Random::InitState(11);
  const auto& chests = home::TreasureChestDataConfig::Instance();
  struct Case {
    TreasureType type;
    size_t entries;
  };
  for (const Case& c : {Case{TreasureType::Normal, 1}, Case{TreasureType::Silver, 1}, Case{TreasureType::Golden, 10},
                        Case{TreasureType::Fragment, 1}, Case{TreasureType::FragmentTen, 10}}) {
    // Pity counters carry over from one opening to the next, so the number of entries is checked
    // at changing counter values and not just at the start.
    for (int i = 0; i < 60; ++i) {
      const auto result = chests.GetLotteryGoodsBy(c.type);
      ASSERT_EQ(result.size(), c.entries) << home::ToString(c.type);
      for (const auto& reward : result) {
        const framework::GoodsData* goods = nullptr;
        EXPECT_TRUE(framework::GoodsConfig::Instance().TryGetConfigByID(reward.GoodsID, goods)) << reward.GoodsID;
        EXPECT_GT(reward.Count, 0);
      }
    }
  }
}

TEST_F(Shop, ChestTimersCountDownOnlyOnceMadeAndWhileUnlocked) {
  // The shop does not create this timer itself; it is handed in. Both sides share the object, so
  // the countdown can be read here directly.
  auto timer = std::make_shared<home::ShopSystem::Counter>("TreasureChestStrip_Normal_times", 0);
  shop().SetTimerByType(TreasureType::Normal, timer);
  timer->Value(3);
  shop().CountDown();
  EXPECT_EQ(timer->Value(), 3) << "locked";
  Unlock();
  // Five ticks from 3 give 2, 1, 0 and then two more that must leave it at 0.
  for (int i = 0; i < 5; ++i) shop().CountDown();
  EXPECT_EQ(timer->Value(), 0) << "never below 0";
  // No timer was set for this kind, so the ticks above also had to pass over an empty slot.
  EXPECT_EQ(shop().TimerByType(TreasureType::Silver), nullptr);

  int raised = 0;
  shop().OnCrossDay.Add([&] { ++raised; });
  // Any value other than -1 will do; it makes the reset below visible.
  shop().DailyShopRandomID->Value(2);
  shop().CrossDayHandle();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(shop().DailyShopRandomID->Value(), -1);
}

TEST_F(Shop, TheGiftBagTableHasABagForEveryChapter) {
  const auto& bags = home::ChapterGiftBagDataConfig::Instance().All();
  // The loop alone would accept a shorter table, so the minimum size is checked separately.
  ASSERT_GE(bags.size(), 34u);
  for (size_t i = 0; i < bags.size(); ++i) {
    EXPECT_EQ(bags[i].InitID, static_cast<int>(i) + 1);
    // Chapters count from 0 while ids count from 1: the first row has InitID 1 and belongs to
    // chapter 0. Rows must stay in order and without gaps.
    EXPECT_EQ(bags[i].Chapter, static_cast<int>(i));
    EXPECT_FALSE(bags[i].Goods.empty());
    EXPECT_FALSE(bags[i].StoreID.empty());
  }
}

}  // namespace

namespace {

TEST_F(Shop, EveryGoodsTheShopTablesNameExists) {
  // Ids from all four tables are gathered first and then checked against the goods table in one
  // pass, so a typo in any of them shows up here before a player draws it.
  std::vector<int> ids;
  for (const auto& row : home::StoreDataConfig::Instance().All())
    for (const auto& r : row.Commodity) ids.push_back(r.GoodsID);
  for (const auto& row : home::DailyShopDataConfig::Instance().All()) {
    ids.push_back(row.ADPos.x);
    for (const auto& item : row.DailyDatas) ids.insert(ids.end(), item.RandomGoodsID.begin(), item.RandomGoodsID.end());
  }
  for (const auto& row : home::TreasureChestDataConfig::Instance().All()) {
    for (const auto& g : row.GoodsNumberProbability) ids.push_back(g.x);
    // Fragment entries hold only the digit, so the goods id is rebuilt the way the draw does it:
    // digit 5 becomes 1205.
    for (const auto& f : row.FragmentNumberProbability) ids.push_back(1200 + f.x);
    for (const auto& c : row.Probability) {
      // Fragment rows are left out because their x is a digit of a goods id; for the others it is
      // a quality level, which needs at least one piece of equipment to draw from.
      if (row.Type != TreasureType::Fragment) {
        EXPECT_NE(home::EquipDataConfig::Instance().RandomEquipByQuality(static_cast<int>(c.x)), nullptr);
      }
    }
  }
  for (const auto& row : home::ChapterGiftBagDataConfig::Instance().All())
    for (const auto& r : row.Goods) ids.push_back(r.GoodsID);
  // These two are not taken from a table row; 1205 is the goods of the ten-fragment guarantee.
  ids.push_back(341);
  ids.push_back(1205);
  for (int id : ids) {
    const framework::GoodsData* goods = nullptr;
    // EXPECT keeps the loop going, so one run lists every missing id.
    EXPECT_TRUE(framework::GoodsConfig::Instance().TryGetConfigByID(id, goods)) << id;
  }
}

}  // namespace
