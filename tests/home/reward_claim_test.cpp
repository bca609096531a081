// Rewards granted by goods kind: each kind reaches its owner; coins and diamonds are reported to
// analytics before the balance moves; kinds that are not granted stop the claim with the
// "{id}==={kind}" error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/data_folder.h"
#include "engine/sdk/progression_analytics.h"
#include "framework/player_data_storage.h"
#include "home/chapter_system.h"
#include "home/character_system.h"
#include "home/equip_system.h"
#include "home/leaf_system.h"
#include "home/patrol_data.h"
#include "home/player_system.h"
#include "home/reward_claim_handle.h"
#include "home/shop_system.h"
#include "home_fixture.h"

namespace {

using framework::RewardData;
using home::RewardClaimHandle;
using home::RewardGetType;

// Claims rewards through the static claim handler and checks the balance, stock or unlock that
// each goods id should change. A claim walks its list in order and hands each entry to the system
// that owns the kind. Coins and diamonds also leave an analytics record, which the tests read back
// from the recorded file. An entry that cannot be granted throws, and the entries before it keep
// their effect.
class RewardClaim : public home_test::HomeFixture {};

// The currency gains the progression analytics recorded, as "currency amount itemType itemId".
std::vector<std::string> SourcesRecorded() {
  std::vector<std::string> out;
  for (const std::string& line : engine::sdk::DataFolder::ReadLines(engine::sdk::ProgressionAnalytics::kFileName)) {
    // With exceptions turned off, a malformed line becomes a discarded value instead of ending the
    // test with a throw.
    const nlohmann::json r = nlohmann::json::parse(line, nullptr, false);
    // The is_object test must come first, since value() throws on anything that is not an object.
    if (!r.is_object() || r.value("kind", "") != "resource" || r.value("flow", "") != "source") continue;
    // std::to_string prints a double with six decimals, so an amount of 500 reads "500.000000" in
    // the expected strings.
    out.push_back(r.value("currency", "") + " " + std::to_string(r.value("amount", 0.0)) + " " + r.value("itemType", "") + " " +
                  r.value("itemId", ""));
  }
  return out;
}

TEST_F(RewardClaim, CoinsAreReportedToAnalyticsBeforeTheBalanceMoves) {
  std::vector<std::string> order;
  auto& currency = app().CurrencyModel();
  // The callback runs in the middle of the claim, so what the analytics file holds at that moment
  // reveals the order: an empty result would mean the balance moved before the report.
  currency.RegisterCoinChangeAction([&](int, int) {
    order.push_back(SourcesRecorded().empty() ? "coins first" : "coins after analytics");
  });
  const int before = currency.CoinNum();
  RewardClaimHandle::ClaimReward(RewardData(1, 500), RewardGetType::AD, "Patrol");
  EXPECT_EQ(currency.CoinNum(), before + 500);
  // One entry also proves that a single claim raises the coin change once.
  EXPECT_EQ(order, std::vector<std::string>{"coins after analytics"});

  RewardClaimHandle::ClaimReward(RewardData(1, 0), RewardGetType::System, "ShopFree");
  RewardClaimHandle::ClaimReward(RewardData(2, 30), RewardGetType::Buy, "Treasure");
  EXPECT_EQ(SourcesRecorded(), (std::vector<std::string>{"Coin 500.000000 AD Patrol", "Coin 0.000000 System ShopFree",
                                                          "Gem 30.000000 Buy Treasure"}))
      << "a zero reward is still reported; only coins and diamonds are";
}

TEST_F(RewardClaim, EveryGrantedKindReachesItsOwner) {
  auto& currency = app().CurrencyModel();
  auto& leaf = System<home::LeafSystem>();
  auto& shop = System<home::ShopSystem>();
  auto& heroes = System<home::CharacterSystem>();
  auto& equipment = System<home::EquipSystem>();
  auto& player = System<home::PlayerSystem>();
  // Values that may not start at zero are remembered and compared as differences; the shop's
  // golden and silver keys, for example, start at 1. The rest are compared with plain numbers and
  // rely on a fresh player.
  const int diamonds = currency.Diamond();
  const int energy = leaf.LeafValue();
  const int golden = shop.GoldenKey->Value();
  const int silver = shop.SilverKey->Value();
  const int fragmentKeys = shop.FragmentKey->Value();

  // Each pair is a goods id and a count. The counts mostly differ, so a reward that reached the
  // wrong owner would show up as a wrong number: {3, 7} must raise the leaf value by 7 and {102,
  // 5} the coat blueprints by 5.
  const std::vector<RewardData> rewards = {
      {2, 40},    {3, 7},     {4, 20},  {5, 3},    {10, 2},   {16, 4},   {53, 2}, {54, 3},
      {55, 1},    {102, 5},   {1202, 6}, {1103, 2}, {311, 3},  {51, 9},   {52, 1}, {50, 4}, {56, 1}};
  RewardClaimHandle::ClaimReward(rewards, RewardGetType::System, "Test");

  EXPECT_EQ(currency.Diamond(), diamonds + 40);
  EXPECT_EQ(leaf.LeafValue(), energy + 7);
  EXPECT_EQ(player.PlayerExp->Value(), 20);
  EXPECT_EQ(currency.EnergyCore.Value(), 3);
  EXPECT_EQ(currency.ResurrectionCoin(), 2);
  EXPECT_EQ(currency.ADTicket.Value(), 4);
  EXPECT_EQ(shop.SilverKey->Value(), silver + 2);
  EXPECT_EQ(shop.GoldenKey->Value(), golden + 3);
  EXPECT_EQ(shop.FragmentKey->Value(), fragmentKeys + 1);
  EXPECT_EQ(equipment.Blueprint().CoatBlueprintNum.Value(), 5);
  EXPECT_EQ(heroes.GetCharacterItemByName(framework::CharacterName::Ranger)->Fragment.Value(), 6);
  EXPECT_TRUE(heroes.DetectUnlock(framework::CharacterName::Warmonger)) << "a hero reward unlocks the hero";
  // Hero 1 is there from the start, and {1103, 2} adds 3 a single time despite its count of 2.
  EXPECT_EQ(framework::PlayerDataStorage::GetListState(home::CharacterSystem::UnlockCharacterID),
            (std::vector<int>{1, 3}))
      << "once, whatever the count";
  EXPECT_TRUE(app().Model().IsAdRemoved.Value());

  // Pieces: 311 once at level 1 whatever the count, then one of quality level 3 and one of 4.
  const auto pieces = equipment.GotEquip().EquipItems();
  // Stops the test here if a piece is missing, because the lines below index the list.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0]->Database.ID, 311);
  EXPECT_EQ(pieces[0]->Level.Value(), 1);
  EXPECT_EQ(pieces[1]->EquipData->GetQualityLevelID(), 3);
  EXPECT_EQ(pieces[2]->EquipData->GetQualityLevelID(), 4);
  const auto& blue = equipment.Blueprint();
  // The slot for random blueprints is not known in advance, so all six are summed: 5 coat
  // blueprints from {102, 5} plus 4 from {50, 4} make 9, whichever slot was picked.
  EXPECT_EQ(blue.CapBlueprintNum.Value() + blue.CoatBlueprintNum.Value() + blue.NecklaceBlueprintNum.Value() +
                blue.BeltBlueprintNum.Value() + blue.GloveBlueprintNum.Value() + blue.ShoeBlueprintNum.Value(),
            5 + 4)
      << "random blueprints land in one slot";
  // Random blueprints are turned into a concrete slot when claimed and are not kept under their
  // own counter.
  EXPECT_EQ(blue.RandomBlueprintNum.Value(), 0);
}

TEST_F(RewardClaim, PatrolCoinsPayHoursOfTheNextChaptersPatrolRow) {
  System<home::ChapterSystem>().UnlockChapterNumber->Value(4);
  // With 4 chapters unlocked the next one is 5, so row 5 sets the hourly rate.
  const home::PatrolData* row = home::PatrolDataConfig::Instance().GetConfigByID(5);
  ASSERT_NE(row, nullptr);
  home_test::ConsoleLines console;
  const int before = app().CurrencyModel().CoinNum();
  RewardClaimHandle::ClaimReward(RewardData(9, 2), RewardGetType::System, "Patrol");
  // The count is a number of hours: 2 hours pay twice the GoldReward of the row.
  EXPECT_EQ(app().CurrencyModel().CoinNum(), before + 2 * row->GoldReward);
  EXPECT_FALSE(console.Has("Source")) << "patrol coins are not reported";
}

TEST_F(RewardClaim, KindsThatAreNotGrantedStopTheClaim) {
  auto& currency = app().CurrencyModel();
  const int coins = currency.CoinNum();
  const int diamonds = currency.Diamond();
  try {
    // Entries are granted one by one with no rollback: the 100 coins go in, id 7 throws, and the
    // 10 diamonds are never reached.
    RewardClaimHandle::ClaimReward({RewardData(1, 100), RewardData(7, 50), RewardData(2, 10)}, RewardGetType::System,
                                   "PassLevel");
    // Without this a claim that failed to throw would pass through the try block unnoticed.
    FAIL() << "battle experience is not a reward";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "7===GameExp");
  }
  EXPECT_EQ(currency.CoinNum(), coins + 100) << "the entries before the failing one stay granted";
  EXPECT_EQ(currency.Diamond(), diamonds) << "the later ones are not granted";

  home_test::ConsoleLines console;
  // An id outside the goods table is both logged and thrown, while the known id 7 above is refused
  // for its kind.
  EXPECT_THROW(RewardClaimHandle::ClaimReward(RewardData(99999, 1), RewardGetType::System, "x"), std::out_of_range);
  EXPECT_EQ(console.Count("Get not exist goods in CollectionSystemModel id:99999"), 1);

  // After 900 chapters the claim needs row 901, which the patrol table lacks.
  System<home::ChapterSystem>().UnlockChapterNumber->Value(900);
  EXPECT_THROW(RewardClaimHandle::ClaimReward(RewardData(9, 1), RewardGetType::System, "Patrol"), std::out_of_range)
      << "no patrol row for the next chapter";
}

}  // namespace
