// The wave shop's weapon bias in the whole game: the hero's own weapons are those of the selected
// hero's row, in every quality version.
#include <gtest/gtest.h>

#include "battle/shop_random_helper.h"
#include "battle/weapon_data.h"
#include "framework/app.h"
#include "game_battle_fixture.h"
#include "home/character_system.h"

namespace {

class WaveShopBias : public tools_test::GameBattleFixture {};

TEST_F(WaveShopBias, TheHerosOwnWeaponsAreEveryQualityOfItsOpenWeapons) {
  ASSERT_NE(EnterNormal(), nullptr);
  StartPlaying();
  const auto hero = framework::App::Instance().GetSystem<home::CharacterSystem>().SelectCharacterItem;
  ASSERT_TRUE(hero && hero->Data);
  ASSERT_FALSE(hero->Data->OpenWeapon.empty());
  std::vector<int> expected;
  for (int open : hero->Data->OpenWeapon) {
    for (const battle::WeaponData* row : battle::WeaponDataConfig::Instance().GetAllQualitySameWeapon(open)) {
      expected.push_back(row->IntID);
    }
  }
  EXPECT_GT(expected.size(), hero->Data->OpenWeapon.size()) << "the chains hold higher qualities";
  EXPECT_EQ(battle::ShopWeaponBias::Current().HeroWeaponIds, expected);
}

}  // namespace
