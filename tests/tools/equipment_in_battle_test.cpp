// Worn equipment in the whole game: a piece worn at home brings its effects into the battle, and
// those that follow the hero's health switch with it every frame.
#include <gtest/gtest.h>

#include "battle/att_group.h"
#include "combat/main_player.h"
#include "framework/app.h"
#include "game_battle_fixture.h"
#include "home/equip_system.h"

namespace {

class EquipmentInBattle : public tools_test::GameBattleFixture {};

TEST_F(EquipmentInBattle, TheHalfHealthArmourHoldsOnlyWhileTheHeroIsAboveHalfHealth) {
  // The Iron Helm: +5 of its own stat and "above half health: +3 armour".
  auto& equipment = framework::App::Instance().GetSystem<home::EquipSystem>();
  std::shared_ptr<home::EquipItem> helm = equipment.GotEquip().AddNewEquip(702, 1);
  ASSERT_NE(helm, nullptr);
  equipment.SwitchEquip(helm);
  ASSERT_NE(EnterNormal(), nullptr);
  StartPlaying();
  battle::AttGroup& att = *battle::AttGroup::Instance();
  auto& hp = hero()->DataModel->CurrentHp;
  StepFrames(1);
  const int armour = att.Armor.Value();
  ASSERT_GT(hp.Value() * 2, att.MaxHP.Value());

  hp.Value(att.MaxHP.Value() / 2);  // half is not above half
  StepFrames(1);
  EXPECT_EQ(att.Armor.Value(), armour - 3);
  StepFrames(3);
  EXPECT_EQ(att.Armor.Value(), armour - 3) << "taken off once";
  hp.Value(att.MaxHP.Value() / 2 + 1);
  StepFrames(1);
  EXPECT_EQ(att.Armor.Value(), armour);
}

}  // namespace
