// The account level rises one level per check; features unlock once, at the thresholds of the
// feature table.
#include <gtest/gtest.h>

#include "framework/player_data_storage.h"
#include "battle/monster_data.h"
#include "home/function_open_system.h"
#include "home/monster_system.h"
#include "home/player_level_data.h"
#include "home/player_system.h"
#include "home_fixture.h"

namespace {

using home::FunctionOpenSystem;
using home::SystemName;

// Drives account levelling, feature unlocking and the monster codex through the running home
// systems and their loaded tables. The player system is fetched anew on each use, so no reference
// is held across RestartGame. Level costs are read from the level table, which lets the data
// change without breaking the arithmetic. The unlock tests do fix ids, such as 8 for the shop, and
// therefore depend on the rows of the feature table.
class PlayerLevel : public home_test::HomeFixture {
 protected:
  home::PlayerSystem& player() { return System<home::PlayerSystem>(); }
  // The level must have a row in the table, because the result is dereferenced without a check;
  // the highest level has none.
  static int NeedExp(int level) { return home::PlayerLevelDataConfig::Instance().GetConfigByID(level)->NeedExp; }
};

TEST_F(PlayerLevel, EnoughExperienceForTwoLevelsRaisesOneAtATime) {
  EXPECT_EQ(player().PlayerLevel->Value(), 1);
  const int two = NeedExp(1) + NeedExp(2);
  // The gain covers both levels, but only NeedExp(1) is spent here. NeedExp(2) + 5 remains, which
  // would pay for level 3, and IsUpgrade marks the step that was taken.
  player().AddExp(two + 5);
  EXPECT_EQ(player().PlayerLevel->Value(), 2);
  EXPECT_EQ(player().PlayerExp->Value(), NeedExp(2) + 5);
  EXPECT_TRUE(player().IsUpgrade);
  player().Upgrade();  // the next home entry
  EXPECT_EQ(player().PlayerLevel->Value(), 3);
  EXPECT_EQ(player().PlayerExp->Value(), 5);
  player().Upgrade();
  EXPECT_EQ(player().PlayerLevel->Value(), 3);

  RestartGame();
  EXPECT_EQ(player().PlayerLevel->Value(), 3);
  EXPECT_FALSE(player().IsUpgrade) << "the pending page is not stored";
}

TEST_F(PlayerLevel, TheHighestLevelStaysPut) {
  // A row holds the cost of leaving its level, so with ids running from 1 the highest level is one
  // past the last row: three rows would make it level 4.
  const int last = static_cast<int>(home::PlayerLevelDataConfig::Instance().All().size()) + 1;
  player().PlayerLevel->Value(last);
  home_test::ConsoleLines console;
  player().AddExp(1000000);
  EXPECT_EQ(player().PlayerLevel->Value(), last);
  // With no further level to pay for, the experience is kept whole, neither spent nor capped.
  EXPECT_EQ(player().PlayerExp->Value(), 1000000);
}

TEST_F(PlayerLevel, MidnightMakesTheNextEntryTheDaysFirstLogin) {
  // Cleared first, so that the true read below can only come from the day change.
  player().IsDailyFirstLogin->Value(false);
  player().CrossDayHandle();
  EXPECT_TRUE(player().IsDailyFirstLogin->Value());
}

TEST_F(PlayerLevel, FeaturesUnlockOnceAndAreStored) {
  std::vector<SystemName> raised;
  const auto token = FunctionOpenSystem::OnUnlockFunctionSystem.Add([&](SystemName name) { raised.push_back(name); });
  EXPECT_FALSE(FunctionOpenSystem::DetectIsUnlockSystemByName(SystemName::ShopSystem));
  FunctionOpenSystem::UnlockFunctionSystem(SystemName::ShopSystem);
  FunctionOpenSystem::UnlockFunctionSystem(SystemName::ShopSystem);
  EXPECT_EQ(raised, std::vector<SystemName>{SystemName::ShopSystem}) << "once";
  EXPECT_TRUE(FunctionOpenSystem::DetectIsUnlockSystemByID(8));
  EXPECT_EQ(framework::PlayerDataStorage::GetListState(FunctionOpenSystem::FunctionOpenSystemKey),
            std::vector<int>{8});
  // The event is static and the callback writes to a local vector, so it has to be removed before
  // that vector goes out of scope.
  FunctionOpenSystem::OnUnlockFunctionSystem.Remove(token);

  RestartGame();
  EXPECT_TRUE(FunctionOpenSystem::DetectIsUnlockSystemByName(SystemName::ShopSystem));
  EXPECT_FALSE(FunctionOpenSystem::DetectIsUnlockSystemByName(SystemName::TaskSystem));
}

TEST_F(PlayerLevel, TheHomeEntryUnlocksFreeFeaturesAndOffersTheReachedOnes) {
  // A fresh player: level 1, no chapter passed.
  std::vector<const home::FunctionOpenData*> reached = FunctionOpenSystem::DetectUnlockFunctions(1, 0);
  EXPECT_TRUE(reached.empty());
  for (const auto& row : home::FunctionOpenDataConfig::Instance().All()) {
    const bool free = row.OpenPlayerLevel <= 1 && row.OpenChapter <= 1;
    // The call above did two jobs: it unlocked the rows open at level 1 and returned the reached
    // rows that still need a tip page, here none.
    EXPECT_EQ(FunctionOpenSystem::DetectIsUnlockSystemByID(row.InitID), free) << row.FunctionName;
  }
  // Level 2 with two chapters passed reaches the patrol, the shop and the daily tasks.
  reached = FunctionOpenSystem::DetectUnlockFunctions(2, 2);
  std::vector<int> ids;
  for (const auto* row : reached) ids.push_back(row->InitID);
  EXPECT_EQ(ids, (std::vector<int>{6, 8, 9}));
  EXPECT_FALSE(FunctionOpenSystem::DetectIsUnlockSystemByID(6)) << "the tip page unlocks it as it opens";
  FunctionOpenSystem::UnlockFunctionSystem(SystemName::PatrolSystem);
  // Patrol is id 6; once unlocked it leaves the list, and 8 and 9 remain.
  EXPECT_EQ(FunctionOpenSystem::DetectUnlockFunctions(2, 2).size(), 2u);
}

// The codex lists the monster table's first three rows, whatever the player has met.
TEST_F(PlayerLevel, TheMonsterCodexListsTheTablesFirstThreeRows) {
  const std::vector<battle::MonsterData> listed = System<home::MonsterSystem>().GetAllUnlockMonster();
  const auto& rows = battle::MonsterDataConfig::GetInstance(true).All();
  ASSERT_GE(rows.size(), 3u);
  ASSERT_EQ(listed.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(listed[i].IntID, rows[i].IntID) << i;
}

}  // namespace
