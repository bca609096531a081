// Melee swings in the whole game: the hero's swings set off the props' on-hit effects and a
// companion's do not; a swing's end closes its attack for the damage meter.
#include <gtest/gtest.h>

#include "battle/fight_flow.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/game_props_data.h"
#include "battle/monster.h"
#include "battle/weapon_data.h"
#include "combat/game_melee_weapon_attack.h"
#include "combat/game_weapon.h"
#include "combat/main_player.h"
#include "enemies/deputy.h"
#include "enemies/in_game_cage_controller.h"
#include "enemies/monster.h"
#include "enemies/monster_slow_control.h"
#include "game_battle_fixture.h"
#if GAME_DEV_TOOLS
#include "tools/debug_dps.h"
#endif

namespace {

// Drives real battles but delivers the blows by hand: a weapon's melee component is looked up, its
// swing opened, the monster's body passed to its trigger handler and the swing closed. One monster
// takes a companion's swing and then the hero's, and its slow-effect counter shows which of them
// set off the prop. With the developer tools built in, a further hero swing is compared with the
// damage meter.
class MeleeHits : public tools_test::GameBattleFixture {
 protected:
  // Counts the living monsters first and steps until the list is longer, so one already alive is
  // not returned. Gives null if the list has not grown when the wait runs out.
  battle::Monster* NextMonster() {
    battle::Monster* spawned = nullptr;
    const size_t before = game()->FightFlow->MonsterModel->AliveMonsters.size();
    StepUntil([&] { return game()->FightFlow->MonsterModel->AliveMonsters.size() > before; }, 20);
    const auto& alive = game()->FightFlow->MonsterModel->AliveMonsters;
    if (alive.size() > before) spawned = alive.back();
    return spawned;
  }
  static combat::GameMeleeWeaponAttack* MeleeOf(combat::GameWeapon* weapon) {
    return weapon ? weapon->gameObject()->GetComponentInChildren<combat::GameMeleeWeaponAttack>(true) : nullptr;
  }
  // One swing of the weapon's striking trigger over the monster's body.
  static void Swing(combat::GameMeleeWeaponAttack* melee, enemies::Monster* monster) {
    melee->StartEffect();
    melee->OnTriggerEnter2D(monster->BodyCollider());
    melee->StopEffect();
  }
};

TEST_F(MeleeHits, OnlyTheHerosSwingsSetOffThePropsAndEachSwingIsOneAttack) {
  ASSERT_NE(EnterNormal(), nullptr);
  StartPlaying();
  // The hero's sword (a Wave weapon) and the Thorn Bracelet: "hits slow monsters, stacking 3 times".
  game()->AddNewWeapon(*battle::WeaponDataConfig::Instance().GetConfigByID(5), -1);
  game()->RewardProps(*battle::GamePropsDataConfig::Instance().GetConfigByID(11));
  combat::GameMeleeWeaponAttack* heroMelee = nullptr;
  for (combat::GameWeapon* w : hero()->GetController<combat::PlayerWeaponControl>()->Weapons()) {
    // The data pointer is tested before its id is read, so a weapon without data is passed over.
    if (w->Data() && w->Data()->IntID == 5) heroMelee = MeleeOf(w);
  }
  ASSERT_NE(heroMelee, nullptr);
  // A companion with the same sword.
  auto* cage = game()->GetController<enemies::InGameDeputyController>();
  ASSERT_NE(cage, nullptr);
  enemies::Deputy* companion = cage->DoCreateDeputy(11, hero()->transform()->position() + engine::Vec2{1, 0});
  ASSERT_NE(companion, nullptr);
  StepFrames(2);
  combat::GameMeleeWeaponAttack* companionMelee = nullptr;
  for (combat::GameWeapon* w : companion->GetController<enemies::DeputyWeaponController>()->Weapons()) {
    // Keeps the first melee component found; later weapons cannot replace it.
    companionMelee = companionMelee ? companionMelee : MeleeOf(w);
  }
  ASSERT_NE(companionMelee, nullptr);

  // A cast of null yields null, so the one assertion below covers both a wait that ran out and a
  // monster of another type.
  auto* monster = dynamic_cast<enemies::Monster*>(NextMonster());
  ASSERT_NE(monster, nullptr);
  monster->Model.MaxHP = 1000000;
  monster->Model.CurrHP.Value(1000000);
  auto* slow = monster->gameObject()->GetComponentInChildren<enemies::MonsterAccSlowControl>(true);
  ASSERT_NE(slow, nullptr);
  // The count is taken as a baseline, so the checks hold whatever number the control starts from.
  const int stacks = slow->EffectTime;
  // The companion strikes first, while the baseline still stands: from 0 the count must stay 0
  // here and become 1 after the hero's swing.
  Swing(companionMelee, monster);
  EXPECT_EQ(slow->EffectTime, stacks) << "a companion's swing leaves the hero's props alone";
  Swing(heroMelee, monster);
  EXPECT_EQ(slow->EffectTime, stacks + 1);

#if GAME_DEV_TOOLS
  tools::DebugDPS& meter = tools::DebugDPS::Instance();
  const int hp = monster->Model.CurrHP.Value();
  // Opened by hand instead of through Swing because the meter is read before the swing is closed.
  // If this hit takes the health from 999990 to 999980, the meter must show 10, without the
  // earlier hero swing's damage added.
  heroMelee->StartEffect();
  heroMelee->OnTriggerEnter2D(monster->BodyCollider());
  EXPECT_EQ(meter.LastHitDamage, hp - monster->Model.CurrHP.Value()) << "the last swing was closed";
  heroMelee->StopEffect();
#endif
}

}  // namespace
