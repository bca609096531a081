// The weapon special actions, one table of cases per moment: equip and drop, on hit, bullet hit
// and the end of a Wave swing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/att_duration_data.h"
#include "battle/in_game_pool_manager.h"
#include "battle/in_game_static.h"
#include "battle/monster_pool.h"
#include "battle/special_action_data.h"
#include "battle/weapon_data.h"
#include "combat/base_bullet.h"
#include "combat/weapon_special_action_control.h"
#include "support/hero_fixture.h"
#include "support/simple_target.h"

namespace {

using battle::SpecialActionData;
using battle::WeaponData;
using combat::WeaponSpecialActionControl;
using engine::Vec2;
using framework::AttEffectData;
using test_support::SimpleTarget;

SpecialActionData Row(int id, int type, std::vector<float> params, std::vector<AttEffectData> effects = {},
                      int buff = 0) {
  SpecialActionData row;
  row.IntID = id;
  row.SpecialActionType = type;
  row.Parameters = std::move(params);
  row.AttEffects = std::move(effects);
  row.UseBuffId = buff;
  return row;
}

class WeaponActionsTest : public test_support::HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    att().OutAttack = 100;
    battle::MonsterPool::Instance()->Init({}, &alive_);
  }
  void Use(std::vector<SpecialActionData> rows) {
    rows_ = std::move(rows);
    att().ActionGroup = battle::SpecialActionGroup(rows_);
  }
  // A weapon row of the game's table with these special effects and no critical chance.
  WeaponData& Weapon(std::vector<AttEffectData> effects, int id = 1) {
    weapons_.push_back(std::make_unique<WeaponData>(HeroFixture::Weapon(id)));
    weapons_.back()->SpecialEffect = std::move(effects);
    weapons_.back()->CritPrec = 0;
    return *weapons_.back();
  }
  SimpleTarget* Monster(Vec2 offset, int hp = 100000) {
    SimpleTarget* t = SimpleTarget::Spawn(hero().Position() + offset, hp, 0.3f);
    alive_.push_back(t);
    SyncPhysics();
    return t;
  }
  // A monster killed by a critical (or plain) hit.
  SimpleTarget* Dead(bool crit) {
    SimpleTarget* t = Monster({5, 5}, 1);
    t->Model.LastHitIsCrit = crit;
    t->Kill();
    alive_.pop_back();
    return t;
  }
  std::vector<combat::DirectBullet*> Bullets(const char* pool = "DirectBullet") {
    std::vector<combat::DirectBullet*> out;
    for (engine::Transform* c : battle::InGamePoolManager::Instance()->GetRootTransform(pool)->children()) {
      if (c->gameObject()->activeSelf()) out.push_back(c->gameObject()->GetComponent<combat::DirectBullet>());
    }
    return out;
  }
  void ClearBullets() {
    battle::InGamePoolManager::Instance()->FreeAllOfID("DirectBullet");
    battle::InGamePoolManager::Instance()->FreeAllOfID("SwordSpiritBullet");
  }
  WeaponSpecialActionControl& actions() { return *WeaponSpecialActionControl::Instance(); }

  std::vector<SpecialActionData> rows_;
  std::vector<std::unique_ptr<WeaponData>> weapons_;
  std::vector<battle::Monster*> alive_;
};

TEST_F(WeaponActionsTest, EquipEffectsHoldWhileEquipped) {
  Use({Row(1011, 11, {}, {AttEffectData(3, 2)}), Row(1005, 5, {3}, {AttEffectData(1, 1)})});
  const int hp = att().MaxHP.Value();
  WeaponData& row = Weapon({AttEffectData(1, 10), AttEffectData(1011, 0), AttEffectData(1005, 0)});
  actions().HandleEquipWeapon(row);
  EXPECT_EQ(att().MaxHP.Value(), hp + 10);
  EXPECT_EQ(att().Armor.Value(), 2);  // the type-5 row adds nothing on equip
  actions().HandleDropWeapon(row);
  EXPECT_EQ(att().MaxHP.Value(), hp);
  EXPECT_EQ(att().Armor.Value(), 0);
}

TEST_F(WeaponActionsTest, KillsAndCriticalKills) {
  Use({Row(1005, 5, {3}, {AttEffectData(1, 1)}), Row(1003, 3, {1}), Row(1103, 3, {0})});
  const int hp = att().MaxHP.Value();
  WeaponData& a = Weapon({AttEffectData(1005, 0)}, 5);
  WeaponData& b = Weapon({AttEffectData(1005, 0)}, 5);  // the same weapon id in another slot
  actions().TryDoHit(a, Monster({3, 0}), {});  // a hit that leaves it alive counts nothing
  actions().TryDoHit(a, Dead(false), {});
  actions().TryDoHit(b, Dead(false), {});
  EXPECT_EQ(att().MaxHP.Value(), hp);
  actions().TryDoHit(a, Dead(false), {});  // the third kill of weapon 5
  EXPECT_EQ(att().MaxHP.Value(), hp + 1);
  EXPECT_EQ(hero().WeaponKillModel->WeaponIdToKillNum[5], 0);
  actions().TryDoHit(b, Dead(false), {});
  EXPECT_EQ(hero().WeaponKillModel->WeaponIdToKillNum[5], 1);  // a new count starts

  int crystals = 0;
  auto token = battle::InGameStaticEvent::OnPickCrystal.Add([&](int n) { crystals += n; });
  WeaponData& sure = Weapon({AttEffectData(1003, 0)});
  WeaponData& never = Weapon({AttEffectData(1103, 0)});
  actions().TryDoHit(sure, Dead(true), {});
  actions().TryDoHit(sure, Dead(false), {});
  for (int i = 0; i < 50; ++i) actions().TryDoHit(never, Dead(true), {});
  EXPECT_EQ(crystals, 1);
  battle::InGameStaticEvent::OnPickCrystal.Remove(token);
}

TEST_F(WeaponActionsTest, SplitBulletsBurnsBlastsAndSlows) {
  battle::AttDurationData* area = const_cast<battle::AttDurationData*>(battle::AttDurationDataConfig::Instance().GetConfigByID(1));
  ASSERT_NE(area, nullptr);
  Use({Row(1002, 2, {3, 0.3f}), Row(1004, 4, {0.15f, 3}), Row(1009, 9, {1, 0.5f}), Row(1016, 16, {}, {}, 1),
       Row(1015, 15, {1}), Row(1115, 15, {3}), Row(1008, 8, {2, 1, 0.25f})});
  SimpleTarget* struck = Monster({2, 0});
  SimpleTarget* next = Monster({2, 3});
  const Vec2 p = struck->transform()->position();
  // 2: three shards, the first straight at the next monster, none hitting the struck one.
  actions().TryDoHit(Weapon({AttEffectData(1002, 0)}), struck, p);
  auto shards = Bullets();
  ASSERT_EQ(shards.size(), 3u);
  EXPECT_NEAR(shards[0]->Direction().x, 0, 1e-3f);
  EXPECT_NEAR(shards[0]->Direction().y, 1, 1e-3f);
  EXPECT_EQ(shards[0]->Hit()->AttackValue, 30);
  ClearBullets();
  // 4: a living monster burns for P1 ticks of the P0 share.
  actions().TryDoHit(Weapon({AttEffectData(1004, 0)}), struck, p);
  EXPECT_EQ(struck->burnTime, 3);
  EXPECT_EQ(struck->burnDamage, 15);
  // 9: a sure blast around the hit point.
  const size_t before = next->hits.size();
  SimpleTarget* close = Monster({2.5f, 0});
  actions().TryDoHit(Weapon({AttEffectData(1009, 0)}), struck, p);
  EXPECT_EQ(next->hits.size(), before);  // 3 units away: outside the blast
  ASSERT_FALSE(close->hits.empty());
  EXPECT_EQ(close->hits.back().damage, 50);
  // 16: the timed area's slow on every monster in its circle.
  actions().TryDoHit(Weapon({AttEffectData(1016, 0)}), struck, p);
  EXPECT_FLOAT_EQ(close->slowDuration, area->Duration);
  EXPECT_FLOAT_EQ(close->slowPercentage, std::fabs(area->EffectDatas[0].Value * 0.01f));
  EXPECT_FLOAT_EQ(next->slowDuration, 0);
  // 15: on a critical hit one bullet, bouncing P0 - 1 times.
  struck->Model.LastHitIsCrit = false;
  actions().TryDoHit(Weapon({AttEffectData(1015, 0)}), struck, p);
  EXPECT_TRUE(Bullets().empty());
  struck->Model.LastHitIsCrit = true;
  actions().TryDoHit(Weapon({AttEffectData(1015, 0)}), struck, p);
  actions().TryDoHit(Weapon({AttEffectData(1115, 0)}), struck, p);
  auto bounces = Bullets();
  ASSERT_EQ(bounces.size(), 2u);
  EXPECT_EQ(bounces[0]->Catapult(), 0);
  EXPECT_EQ(bounces[1]->Catapult(), 2);
  ClearBullets();
  // 8: sparks sharing one record, each with the row's bounces.
  actions().TryDoHit(Weapon({AttEffectData(1008, 0)}), struck, p);
  auto sparks = Bullets();
  ASSERT_EQ(sparks.size(), 2u);
  for (auto* s : sparks) {
    EXPECT_EQ(s->Catapult(), 1);
    EXPECT_EQ(s->Hit()->AttackValue, 25);
  }
  // With no other monster alive the shards fly off in some direction.
  ClearBullets();
  alive_.clear();
  actions().TryDoHit(Weapon({AttEffectData(1002, 0)}), struck, p);
  for (auto* s : Bullets()) EXPECT_NEAR(s->Direction().Length(), 1, 1e-3f);
}

TEST_F(WeaponActionsTest, APiercingBulletPassesOnWithFreshlyReducedDamage) {
  Use({Row(1014, 14, {}, {AttEffectData(0, 30)})});
  WeaponData& gun = Weapon({AttEffectData(1014, 0)});
  SimpleTarget* first = Monster({1, 0});
  actions().BulletHit(gun, first, hero().Position() + Vec2{10, 0});
  auto passing = Bullets();
  ASSERT_EQ(passing.size(), 1u);
  const int expected = static_cast<int>((1 - 0.3f) * static_cast<float>(gun.GetAttack()));
  EXPECT_EQ(passing[0]->Hit()->AttackValue, expected);
  EXPECT_EQ(passing[0]->transform()->position(), first->transform()->position());
  // From the second monster on, the damage is computed afresh from the weapon, not compounded.
  SimpleTarget* second = Monster({2, 0});
  actions().BulletHit(gun, second, hero().Position() + Vec2{10, 0});
  EXPECT_EQ(Bullets().back()->Hit()->AttackValue, expected);
}

TEST_F(WeaponActionsTest, TheSwordSpiritAndItsTalents) {
  Use({Row(1017, 17, {2, 0.5f}), Row(1227, 227, {}), Row(1228, 228, {}, {AttEffectData(0, 10)})});
  WeaponData& sword = Weapon({AttEffectData(1017, 0)}, 5);
  actions().WaveWeapon(sword, {1, 0}, hero().Position());
  auto spirits = Bullets("SwordSpiritBullet");
  ASSERT_EQ(spirits.size(), 1u);
  EXPECT_EQ(spirits[0]->Penetrate(), 2);
  EXPECT_NEAR(spirits[0]->transform()->position().x, hero().Position().x + sword.AttackScope * 0.008f, 1e-3f);
  EXPECT_FLOAT_EQ(spirits[0]->Hit()->StealPercentage, sword.GetStealPercentage());
  att().ActionGroup.GetItemByID(1227)->DoEffect();
  att().ActionGroup.GetItemByID(1228)->DoEffect();
  actions().WaveWeapon(sword, {1, 0}, hero().Position());
  spirits = Bullets("SwordSpiritBullet");
  ASSERT_EQ(spirits.size(), 2u);
  EXPECT_EQ(spirits[1]->Penetrate(), 2 + 999);  // passes through every monster on its path
  EXPECT_FLOAT_EQ(spirits[1]->Hit()->StealPercentage, 0.1f + sword.GetStealPercentage());
  // Types with nothing to do at a hit, and an entry without a row, change nothing.
  actions().TryDoHit(sword, Monster({1, 1}), {});
  actions().TryDoHit(Weapon({AttEffectData(4242, 0)}), Monster({1, 2}), {});
}

}  // namespace
