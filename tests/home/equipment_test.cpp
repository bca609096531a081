// Equipment: the id digits and merge rules, degrading, owned and worn pieces across restarts,
// merge groups and upgrade dots, blueprints and the run bonus of the worn pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/player_data_storage.h"
#include "home/equip_data.h"
#include "home/equip_system.h"
#include "home/red_dot_manager.h"
#include "home_fixture.h"

namespace {

using framework::EquipType;
using framework::RewardData;

// The id must have a table row, as the returned pointer is dereferenced unchecked.
const home::EquipData& Row(int id) { return *home::EquipDataConfig::Instance().GetConfigByID(id); }

TEST(EquipTables, DigitsMergeRulesAndColours) {
  // The digits of 425 are quality level 4, slot 2 and item 5; merging raises the first digit and
  // keeps the other two.
  const home::EquipData& necklace = Row(425);
  EXPECT_EQ(necklace.GetQualityLevelID(), 4);
  EXPECT_EQ(necklace.GetEquipTypeID(), 2);
  EXPECT_EQ(necklace.GetEquipNameID(), 5);
  EXPECT_EQ(home::EquipHelper::GetMergeTargetID(necklace), 525);
  for (int level : {3, 4, 5, 6, 7, 8, 9}) {
    // Levels 5 and 7 need two pieces, the other levels from 3 to 9 need three.
    EXPECT_EQ(Row(level * 100 + 11).CalculateMergeNumber(), level == 5 || level == 7 ? 2 : 3) << level;
  }
  // Excellent: same slot and item; Rare: same slot; Legend: any slot of the same quality level.
  EXPECT_TRUE(home::EquipHelper::DetectMergeable(Row(425), Row(425)));
  EXPECT_FALSE(home::EquipHelper::DetectMergeable(Row(425), Row(426)));
  EXPECT_TRUE(home::EquipHelper::DetectMergeable(Row(525), Row(527)));
  // Both are of level 5, but the middle digits 2 and 1 are different slots.
  EXPECT_FALSE(home::EquipHelper::DetectMergeable(Row(525), Row(515)));
  // At level 7 the slot no longer matters, yet the next line shows that the level still has to
  // match.
  EXPECT_TRUE(home::EquipHelper::DetectMergeable(Row(725), Row(711)));
  EXPECT_FALSE(home::EquipHelper::DetectMergeable(Row(725), Row(825)));
  EXPECT_THROW(home::EquipDataConfig::GetColorByEquipQuality(framework::GoodsQuality::Max), std::out_of_range);

  home::EquipDatabase key("311_637000000000000000_42");
  // The id is the number before the first underscore, and its middle digit 1 gives the Coat slot.
  EXPECT_EQ(key.ID, 311);
  EXPECT_EQ(key.GetEquipType(), EquipType::Coat);
  EXPECT_EQ(key.ToString(), "311_637000000000000000_42");
  // Text that is no key gives id 0 and does not throw.
  EXPECT_EQ(home::EquipDatabase("garbage").ID, 0);
}

TEST(EquipTables, DegradingGivesBackTheFirstStepInFullAndLaterCoinsAtEightyPercent) {
  const auto& costs = home::EquipUpgradeConsumeDataConfig::Instance();
  // A piece of level 1 has had no upgrade, so there is nothing to give back.
  EXPECT_TRUE(costs.GetConsumeByLevel(EquipType::Cap, 1).empty());
  const auto one = *costs.GetEquipUpgradeConsumeByType(1, EquipType::Cap);
  const auto two = *costs.GetEquipUpgradeConsumeByType(2, EquipType::Cap);
  EXPECT_EQ(costs.GetConsumeByLevel(EquipType::Cap, 2), one);
  const auto three = costs.GetConsumeByLevel(EquipType::Cap, 3);
  ASSERT_EQ(three.size(), 2u);
  // From the second step on, 80% of the coins come back, and the cast drops the fraction.
  EXPECT_EQ(three[0].Count, one[0].Count + static_cast<int>(static_cast<float>(two[0].Count) * 0.8f));
  // The second good, unlike the coins, is returned in full for each step.
  EXPECT_EQ(three[1].Count, one[1].Count + two[1].Count);
  EXPECT_FALSE(costs.GetEquipUpgradeConsumeByType(999, EquipType::Cap).has_value()) << "no row past the last level";
  // The Random slot has a row but no costs: an empty list, where a missing level gives no value at
  // all.
  EXPECT_TRUE(costs.GetEquipUpgradeConsumeByType(1, EquipType::Random)->empty());

  std::vector<RewardData> result = {{1, 100}};
  home::EquipUpgradeConsumeDataConfig::CalculateReturnData(result, {{1, 100}, {103, 5}});
  // 100 + 80% of 100 is 180; good 103 is not in the list so far and is dropped.
  EXPECT_EQ(result, (std::vector<RewardData>{{1, 180}})) << "goods the first step lacks are not given back";
}

class Equipment : public home_test::HomeFixture {
 protected:
  home::EquipSystem& equip() { return System<home::EquipSystem>(); }
  home::RedDotManager& redDots() { return *home::RedDotManager::Instance(); }
};

TEST_F(Equipment, ThreeEqualNormalPiecesFormAMergeGroup) {
  auto& owned = equip().GotEquip();
  auto a = owned.AddNewEquip(311, 1);
  auto b = owned.AddNewEquip(311, 1);
  EXPECT_EQ(redDots().GetValue(a->RedMergePath), 0) << "two are not enough";
  auto c = owned.AddNewEquip(311, 1);
  // The third piece completes the group, and the dot appears on a piece added earlier as well as
  // on the new one.
  EXPECT_EQ(redDots().GetValue(a->RedMergePath), 1);
  EXPECT_EQ(redDots().GetValue(c->RedMergePath), 1);
  // 511 and 512 are different items of one slot, which is enough at this quality.
  auto rare1 = owned.AddNewEquip(511, 1);
  auto rare2 = owned.AddNewEquip(512, 1);
  EXPECT_EQ(redDots().GetValue(rare1->RedMergePath), 1) << "two Rare pieces of level 5 of one slot";
  EXPECT_EQ(owned.AllEquipItems.front()->MergeLabel, 3) << "largest label first";

  owned.DestroyEquip(b->Key());
  // Two pieces of 311 are left, one short of a group, so the dot goes out again.
  EXPECT_EQ(redDots().GetValue(a->RedMergePath), 0);
  EXPECT_EQ(owned.Count(), 4);
  // An unknown key removes nothing.
  owned.DestroyEquip("not_a_key");
  EXPECT_EQ(owned.Count(), 4);
}

TEST_F(Equipment, WearingSwapsPiecesAndBothSidesSeeOneLevelAfterARestart) {
  auto& owned = equip().GotEquip();
  // 301 and 405 both have the middle digit 0, the Cap slot, so wearing one takes off the other.
  auto cap = owned.AddNewEquip(301, 1);
  auto better = owned.AddNewEquip(405, 3);
  equip().SwitchEquip(cap);
  EXPECT_TRUE(cap->IsWear.Value());
  redDots().ChangeValue(cap->RedUpgradePath, 1);
  std::vector<bool> unwornChanges;
  owned.OnChangeEquip.Add([&](home::EquipItem* piece, bool entering) {
    // Only events of the first cap are recorded; the piece being put on may raise its own.
    if (piece == cap.get()) unwornChanges.push_back(entering);
  });
  equip().SwitchEquip(better);
  EXPECT_FALSE(cap->IsWear.Value());
  EXPECT_EQ(unwornChanges, std::vector<bool>{true}) << "the old piece is back in the unworn list";
  EXPECT_EQ(equip().WearEquip().GetWearEquipData(EquipType::Cap), better);

  RestartGame();
  auto& wear = equip().WearEquip();
  // Fetched again by slot, since pointers taken before the restart belong to the earlier objects.
  const auto worn = wear.GetWearEquipData(EquipType::Cap);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->Database.ID, 405);
  // Compares pointers, not contents: the worn list and the owned list must share the object, or a
  // level raised through one would be missing in the other.
  EXPECT_EQ(worn, equip().GotEquip().GetEquip(worn->Key())) << "one object for one piece";
  worn->Level.Value(9);
  EXPECT_EQ(equip().GotEquip().GetEquip(worn->Key())->Level.Value(), 9);

  equip().DropEquip(EquipType::Cap);
  EXPECT_EQ(wear.GetWearEquipData(EquipType::Cap), nullptr);
  EXPECT_FALSE(worn->IsWear.Value());
  equip().DropEquip(EquipType::Cap);  // empty: nothing
  RestartGame();
  EXPECT_EQ(equip().WearEquip().CalculateWearEquip(), 0);
  // Taking a piece off does not destroy it; both caps are still owned after the restart.
  EXPECT_EQ(equip().GotEquip().Count(), 2);
}

// A stored list naming one piece twice, once with a leading zero, holds it once.
TEST_F(Equipment, APieceStoredUnderTwoSpellingsOfItsKeyIsOnePiece) {
  // Written straight to storage and read at the next start. 0311 and 311 parse to the same id, so
  // the first two entries are one piece.
  framework::PlayerDataStorage::SaveDataBase(std::vector<std::string>{"311_100_5", "0311_100_5", "405_100_6"},
                                             home::GotEquipController::EquipItemKey);
  // Has to exist before the restart, because the warning is printed while the list is loaded.
  home_test::ConsoleLines console;
  RestartGame();
  auto& owned = equip().GotEquip();
  EXPECT_EQ(owned.Count(), 2);
  EXPECT_EQ(owned.EquipItems().size(), 2u);
  // The warning names the key as it was stored, with its leading zero.
  EXPECT_EQ(console.Count("Equipment key listed twice: 0311_100_5"), 1);
}

TEST_F(Equipment, WornPiecesGiveTheirOwnStatAndTheirPropertiesToARun) {
  auto& owned = equip().GotEquip();
  auto coat = owned.AddNewEquip(311, 4);      // health
  auto necklace = owned.AddNewEquip(321, 2);  // attack
  equip().SwitchEquip(coat);
  equip().SwitchEquip(necklace);
  // Computes the expected stat from the table: a base that grows with each level after the first,
  // plus a percentage rounded up. With Initial 10, Grow 2, level 4 and 5 percent, the base is 16,
  // the share ceil(0.8) = 1 and the result 17.
  const auto value = [](const home::EquipItem& piece) {
    const home::EquipUpgradeData& growth = *piece.GetEquipOfProperty();
    const int base = growth.Initial + growth.Grow * (piece.Level.Value() - 1);
    return base + static_cast<int>(std::ceil(piece.EquipData->EquipProperty[0].Value * base / 100.0f));
  };
  const home::IntegratedPropertyData bonus = equip().CalculateIntegratedData();
  // The coat adds to health alone and the necklace to attack alone, so neither sum holds the
  // other's share.
  EXPECT_EQ(bonus.HealthToneUp, value(*coat));
  EXPECT_EQ(bonus.AttackToneUp, value(*necklace));
  EXPECT_EQ(equip().WearEquip().GetWearEquipProperty().size(), 2u);
  // Counts by upgrade level and not by quality: both pieces start with digit 3, but only the coat,
  // at level 4, reaches 3.
  EXPECT_EQ(equip().WearEquip().CalculateWearEquipNumberByLevel(3), 1);
}

TEST_F(Equipment, BlueprintsPayTheUpgradeDotOfWornPieces) {
  auto cap = equip().GotEquip().AddNewEquip(301, 1);
  equip().SwitchEquip(cap);
  // More than enough coins, so that blueprints alone decide about the dot.
  app().CurrencyModel().AddCoin(100000);
  equip().SetRedPoint();
  EXPECT_EQ(redDots().GetValue(cap->RedUpgradePath), 0);
  equip().Blueprint().AddNewBlueprint(101, 50);
  // Adding blueprints refreshes the dot by itself; SetRedPoint is not called again.
  EXPECT_EQ(redDots().GetValue(cap->RedUpgradePath), 1);
  // A negative number takes blueprints away and refreshes the dot in the same way.
  equip().Blueprint().AddNewBlueprint(101, -50);
  EXPECT_EQ(redDots().GetValue(cap->RedUpgradePath), 0);
  cap->Level.Value(999);
  // Changing the blueprints makes the dot be worked out again, now for level 999.
  equip().Blueprint().AddNewBlueprint(101, 50);
  EXPECT_EQ(redDots().GetValue(cap->RedUpgradePath), 0) << "no cost row past the last level";

  equip().Blueprint().AddNewBlueprint(107, 3);  // a blueprint of the Random slot
  // Summed over the six slots, because the test does not fix which of them the three Random
  // blueprints go to.
  int slots = 0;
  for (EquipType type : {EquipType::Cap, EquipType::Coat, EquipType::Necklace, EquipType::Belt, EquipType::Glove,
                         EquipType::Shoe})
    slots += *equip().Blueprint().GetBlueprintNum(type);
  EXPECT_EQ(slots, 50 + 3);
  // The Random count is used up once its blueprints are handed to real slots.
  EXPECT_EQ(equip().Blueprint().RandomBlueprintNum.Value(), 0);
  EXPECT_FALSE(equip().Blueprint().GetBlueprintNum(EquipType::Random).has_value());
}

}  // namespace
