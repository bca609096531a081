// Heroes: the tables' lookups, the first start, unlocking by reward or merge, levels and
// fragments with their red dots, the backpack's rows and the hero's share of a run's bonus.
#include <gtest/gtest.h>

#include <any>

#include "framework/character_grow_data.h"
#include "framework/player_data_storage.h"
#include "framework/storage.h"
#include "framework/ui_manager.h"
#include "home/backpack_system.h"
#include "home/character_base_data.h"
#include "home/character_data.h"
#include "home/character_system.h"
#include "home/red_dot_manager.h"
#include "home_fixture.h"

namespace {

using framework::CharacterName;

class Heroes : public home_test::HomeFixture {
 protected:
  home::CharacterSystem& heroes() { return System<home::CharacterSystem>(); }
  home::RedDotManager& redDots() { return *home::RedDotManager::Instance(); }
};

TEST_F(Heroes, TablesHoldTenHeroesWithLevelsFromOne) {
  const auto& bases = home::CharacterBaseDataConfig::Instance();
  const auto& levels = home::CharacterDataConfig::Instance();
  ASSERT_EQ(bases.All().size(), 10u);
  for (int hero = 1; hero <= 10; ++hero) {
    const home::CharacterBaseData* base = bases.GetDataByHeroID(hero);
    ASSERT_NE(base, nullptr) << hero;
    EXPECT_EQ(bases.GetDataByGoodsID(1100 + hero), base);
    EXPECT_EQ(bases.GetConfigByID(1100 + hero), base);
    const auto name = static_cast<CharacterName>(hero);
    ASSERT_GT(levels.GetMaxLevel(name), 1) << hero;
    const home::CharacterData* first = levels.GetCharacterData(name, 1);
    ASSERT_NE(first, nullptr) << hero;
    ASSERT_NE(first->GetGoodsData(), nullptr);
    EXPECT_EQ(first->GetGoodsData()->IntID, 1100 + hero);
    EXPECT_NE(first->GetName(), "(unset tag)");
    for (const home::CharacterData* talent : levels.GetContainsPropertyData(name))
      EXPECT_NE(talent->GetTalentDes(), "(unset tag)") << talent->IntID;
    EXPECT_FALSE(first->OpenWeapon.empty());
  }
  home_test::ConsoleLines console;
  EXPECT_EQ(levels.GetCharacterData(CharacterName::Ranger, 999), nullptr);
  EXPECT_EQ(console.Count("Level equals 999Ranger is not exit"), 1);
  EXPECT_EQ(home::CharacterBodySpriteConfig::Instance().GetSprite(CharacterName::Robot), "hero_body_10");

  const auto& xp = framework::CharacterUpgradeConfig::Instance();
  EXPECT_EQ(xp.GetUpgradeNeedXp(9999), xp.All().back().NeedXp) << "past the table: the last row";
  EXPECT_GT(xp.GetUpgradeNeedXp(1), 0);
  const auto* grow = framework::CharacterGrowDataConfig::Instance().GetConfigByID(
      static_cast<int>(levels.GetCharacterData(CharacterName::Ghost, 1)->GetGoodsData()->Quality));
  ASSERT_NE(grow, nullptr) << "a grow row for every hero goods quality";
}

TEST_F(Heroes, AFirstStartOpensTheFirstHeroWithoutStoringTheList) {
  EXPECT_TRUE(heroes().DetectUnlock(CharacterName::Normal));
  EXPECT_FALSE(heroes().DetectUnlock(CharacterName::Ranger));
  EXPECT_TRUE(framework::PlayerDataStorage::GetListState(home::CharacterSystem::UnlockCharacterID).empty());
  EXPECT_EQ(heroes().CurrentSelectCharacter(), CharacterName::Normal);
  ASSERT_EQ(heroes().AllCharacterItem.size(), 10u);
  EXPECT_EQ(heroes().AllCharacterItem[0]->CharacterName, CharacterName::Normal);
  EXPECT_TRUE(heroes().AllCharacterItem[0]->IsUnlock);
  EXPECT_EQ(heroes().SelectCharacterItem, heroes().AllCharacterItem[0]);
}

TEST_F(Heroes, UnlockingQueuesTheUnlockPageAndSortsUnlockedHeroesFirst) {
  int gained = 0;
  heroes().OnGetNewHero.Add([&] { ++gained; });
  heroes().GetNewCharacter(7);
  EXPECT_TRUE(heroes().DetectUnlock(CharacterName::Ghost));
  EXPECT_EQ(heroes().AllCharacterItem[1]->CharacterName, CharacterName::Ghost);
  EXPECT_EQ(gained, 0) << "outside the home";
  EXPECT_FALSE(framework::UIManager::IsInited()) << "the page waits for the home";

  EnterHomeScene();
  heroes().SetRedPoint();  // the home entry: the waiting page enters the queue
  framework::UIManager* pages = framework::UIManager::Instance();
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->WaitQueueCount(), 1);
  heroes().GetNewCharacter(7);
  EXPECT_EQ(gained, 1);
  EXPECT_EQ(framework::PlayerDataStorage::GetListState(home::CharacterSystem::UnlockCharacterID),
            (std::vector<int>{1, 7, 7}))
      << "an unlocked hero is listed again";

  home_test::ConsoleLines console;
  heroes().GetNewCharacter(42);
  EXPECT_EQ(console.Count("No hero with id 42"), 1);
  EXPECT_FALSE(heroes().DetectCharacterUnlock(42));

  RestartGame();
  EXPECT_TRUE(heroes().DetectUnlock(CharacterName::Ghost));
  EXPECT_EQ(heroes().AllCharacterItem[1]->CharacterName, CharacterName::Ghost);
}

TEST_F(Heroes, SelectingAHeroStoresItAndRaisesTheEventBeforeTheItemFollows) {
  std::vector<CharacterName> raised;
  heroes().OnSelectHero.Add([&](CharacterName hero) {
    raised.push_back(hero);
    EXPECT_EQ(heroes().SelectCharacterItem->CharacterName, CharacterName::Normal) << "still the previous item";
  });
  heroes().CurrentSelectCharacter(CharacterName::Normal);
  EXPECT_TRUE(raised.empty());
  heroes().CurrentSelectCharacter(CharacterName::Ranger);
  EXPECT_EQ(raised, std::vector<CharacterName>{CharacterName::Ranger});
  EXPECT_EQ(heroes().SelectCharacterItem->CharacterName, CharacterName::Ranger);
  RestartGame();
  EXPECT_EQ(heroes().CurrentSelectCharacter(), CharacterName::Ranger);
}

TEST_F(Heroes, AStoredSelectionOfNoHeroFallsBackToTheFirstHero) {
  framework::Storage::Instance().SetInt("PersistenceData_System.Int32_AppModel_SelectCharacterID", 77);
  home_test::ConsoleLines console;
  RestartGame();
  EXPECT_EQ(console.Count("The stored hero 77 does not exist"), 1);
  EXPECT_EQ(heroes().CurrentSelectCharacter(), CharacterName::Normal);
  EXPECT_GT(heroes().CalculateIntegratedData().HealthToneUp, 0);
}

TEST_F(Heroes, FragmentsLightTheMergeDotAndMergingSpendsThem) {
  const auto ranger = heroes().GetCharacterItemByName(CharacterName::Ranger);
  const int price = ranger->BaseData->Piece.Count;
  heroes().GetCharacterFragment(CharacterName::Ranger, price - 1);
  EXPECT_EQ(redDots().GetValue("Character/Ranger"), 0);
  heroes().GetCharacterFragment(CharacterName::Ranger, 1);
  EXPECT_EQ(redDots().GetValue("Character/Ranger"), 1);
  ranger->IsUnlock = true;  // the hero list's merge
  ranger->MergeHero();
  heroes().GetNewCharacter(2);
  EXPECT_EQ(ranger->Fragment.Value(), 0);
  EXPECT_TRUE(heroes().DetectUnlock(CharacterName::Ranger));
}

TEST_F(Heroes, TheUpgradeDotFollowsWhatTheNextLevelCosts) {
  const auto rookie = heroes().GetCharacterItemByName(CharacterName::Normal);
  const std::string path = rookie->GetRedTipPath();
  EXPECT_EQ(path, "Character/Upgrade/Normal");
  auto& currency = app().CurrencyModel();
  currency.AddCoin(100000);
  heroes().SetRedPoint();
  EXPECT_EQ(redDots().GetValue(path), 0) << "no fragments yet";
  heroes().GetCharacterFragment(CharacterName::Normal, 100);
  EXPECT_EQ(redDots().GetValue(path), 1);
  EXPECT_EQ(redDots().GetValue("Character/Upgrade/Ranger"), 0) << "a locked hero shows none";

  const int level = rookie->Level.Value();
  rookie->UpgradeLevel();
  EXPECT_EQ(rookie->Level.Value(), level + 1);
  EXPECT_EQ(rookie->Data->LV, level + 1);
  EXPECT_EQ(currency.CoinNum(), 100000 + 2500) << "levelling spends nothing itself";

  currency.EnergyCore.Value(1000);
  const int maxLevel = home::CharacterDataConfig::Instance().GetMaxLevel(CharacterName::Normal);
  while (rookie->Level.Value() < maxLevel) rookie->UpgradeLevel();
  EXPECT_EQ(redDots().GetValue(path), 0) << "no next level at the last one";

  // The last hero's fragments are not a bag row, yet they pay its levels and light its dot.
  const auto robot = heroes().GetCharacterItemByName(CharacterName::Robot);
  robot->IsUnlock = true;
  heroes().GetCharacterFragment(CharacterName::Robot, 1000);
  robot->SetUpgradeRedPoint();
  EXPECT_EQ(redDots().GetValue(robot->GetRedTipPath()), 1);
}

TEST_F(Heroes, TalentsPropsAndTheRunBonusComeFromTheLevelsReached) {
  const auto& levels = home::CharacterDataConfig::Instance();
  const auto rookie = heroes().SelectCharacterItem;
  EXPECT_EQ(home::CharacterItem::GetAllTalent(4, CharacterName::Normal).size(), 0u);
  EXPECT_EQ(home::CharacterItem::GetAllTalent(10, CharacterName::Normal).size(), 2u);
  EXPECT_EQ(home::CharacterItem::GetAllTalent(1, CharacterName::Ranger)[0].AttID, 1201);
  for (int i = 0; i < 4; ++i) rookie->UpgradeLevel();
  const std::string des = rookie->GetAllTalentDes();
  ASSERT_FALSE(des.empty());
  EXPECT_EQ(des.front(), '\n') << "level 1 carries no talent, level 5 does";

  const home::IntegratedPropertyData bonus = heroes().CalculateIntegratedData();
  EXPECT_EQ(bonus.HealthToneUp, levels.GetCharacterData(CharacterName::Normal, 5)->HP);
  EXPECT_EQ(bonus.AttackToneUp, levels.GetCharacterData(CharacterName::Normal, 5)->Attack);
  EXPECT_EQ((bonus + home::IntegratedPropertyData{1, 2}).AttackToneUp, bonus.AttackToneUp + 2);
}

TEST_F(Heroes, TheBackpackListsTheCountersItsOwnersKeep) {
  const auto& bag = System<home::BackpackSystem>();
  ASSERT_EQ(bag.AllBackpackDatas.size(), 6u + 9u) << "nine hero fragment rows: Robot has none";
  EXPECT_EQ(bag.GetBackpackDataByID(1210), nullptr);
  heroes().GetCharacterFragment(CharacterName::Alchemist, 4);
  EXPECT_EQ(bag.GetBackpackDataByID(1209)->Number->Value(), 4);
  app().CurrencyModel().ADTicket.Value(3);
  EXPECT_EQ(bag.GetBackpackDataByID(16)->Number->Value(), 3);
}

}  // namespace
