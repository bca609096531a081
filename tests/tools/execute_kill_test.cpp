// The execute kill in the whole game: equipment that grants it cuts a normal monster down at once
// and shows the execute-kill effect from the battle pool where it fell, for 1.5 s.
#include <gtest/gtest.h>

#include "battle/att_group.h"
#include "battle/att_once.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/in_game_pool_manager.h"
#include "battle/monster.h"
#include "framework/app.h"
#include "game_battle_fixture.h"
#include "home/equip_system.h"

namespace {

class ExecuteKill : public tools_test::GameBattleFixture {
 protected:
  int ActiveEffects() {
    engine::Transform* root = battle::InGamePoolManager::Instance()->GetRootTransform("ExecuteKillEX");
    int n = 0;
    if (root)
      for (engine::Transform* c : root->children()) n += c->gameObject()->activeSelf();
    return root ? n : -1;
  }
};

TEST_F(ExecuteKill, AnExecutedMonsterFallsAtOnceUnderTheEffect) {
  auto& equipment = framework::App::Instance().GetSystem<home::EquipSystem>();
  std::shared_ptr<home::EquipItem> piece = equipment.GotEquip().AddNewEquip(705, 1);  // a 3 % execute kill
  ASSERT_NE(piece, nullptr);
  equipment.SwitchEquip(piece);
  ASSERT_NE(EnterNormal(), nullptr);
  StartPlaying();
  battle::AttGroup& att = *battle::AttGroup::Instance();
  ASSERT_TRUE(att.CanExecuteKill);
  EXPECT_FLOAT_EQ(att.ExecuteKillPercentage, 0.03f);
  att.ExecuteKillPercentage = 1;  // every hit, so that one hit shows it
  ASSERT_EQ(ActiveEffects(), 0) << "the battle pool holds the effect";

  auto& alive = game()->FightFlow->MonsterModel->AliveMonsters;
  ASSERT_TRUE(StepUntil([&] { return !alive.empty(); }, 20));
  battle::Monster* monster = alive.front();
  monster->Model.MaxHP = 100000;
  monster->Model.CurrHP.Value(100000);
  monster->Heart(battle::AttOnce::Create(1, 0, 0, 0));
  EXPECT_FALSE(monster->Model.IsAlive());
  EXPECT_EQ(ActiveEffects(), 1);
  StepSeconds(1.6f);
  EXPECT_EQ(ActiveEffects(), 0) << "back in its pool after 1.5 s";
}

}  // namespace
