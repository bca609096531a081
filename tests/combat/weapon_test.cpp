/*
 * Runs equipped weapons and hand-made bullets against targets that stay in place, stepping frames
 * and then reading attack counts, damage sums and end states. Equip fills the hero's slots and
 * Target adds a monster; from there the weapons find, aim and strike on their own while the test
 * steps. Bullet tests skip the weapon and launch a DirectBullet from the hero's position. Every
 * hit lands in the target's own list, so damage can be summed after the bullet or motion has
 * ended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/in_game_pool_manager.h"
#include "battle/monster_pool.h"
#include "battle/weapon_data.h"
#include "combat/base_bullet.h"
#include "combat/game_melee_weapon_attack.h"
#include "combat/game_weapon.h"
#include "combat/game_weapon_anim.h"
#include "engine/tween/tweens.h"
#include "support/hero_fixture.h"
#include "support/simple_target.h"

namespace {

using combat::GameWeapon;
using combat::PlayerWeaponControl;
using engine::Vec2;
using test_support::SimpleTarget;

class WeaponTest : public test_support::HeroFixture {
 protected:
  PlayerWeaponControl& Slots() { return *Get<PlayerWeaponControl>(); }
  // Hands back the last entry of the slot list, which is the new weapon only if AddWeapon has
  // appended one; use it with ids whose template exists.
  GameWeapon* Equip(int id) {
    Slots().AddWeapon(Weapon(id), -1);
    return Slots().Weapons().back();
  }
  // A target beside the hero's first slot, kept in place.
  SimpleTarget* Target(Vec2 offset, int hp = 100000) {
    // The offset counts from the hero, not from a weapon. Tests that aim at a weapon pass weapon
    // position - hero position + d, so the hero cancels out and the target stands at weapon + d.
    SimpleTarget* t = SimpleTarget::Spawn(hero().Position() + offset, hp, 0.3f);
    SyncPhysics();
    return t;
  }
  // Steps until the weapon has attacked n times (false after maxSeconds).
  bool UntilAttacks(GameWeapon* w, int n, float maxSeconds = 4) {
    // The default 4 seconds give 240 frames. The count is checked before each step, so a weapon
    // that has already attacked n times costs no frame.
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
      if (w->Attacks() >= n) return true;
      StepFrames(1);
    }
    // Catches an attack made in the very last step, which the loop leaves unchecked.
    return w->Attacks() >= n;
  }
  // Adds up all hits, so a sum equal to one hit's damage also proves that the target was struck
  // exactly once.
  int Damage(const SimpleTarget* t) {
    int sum = 0;
    for (const auto& h : t->hits) sum += h.damage;
    return sum;
  }
};

TEST_F(WeaponTest, BulletFanAngles) {
  using combat::GameWeaponShootControl;
  // The first bullet flies straight and the rest alternate sides, one step wider per pair. An even
  // count leaves the last one unpaired: 4 bullets at 10 degrees end with 20 and no -20.
  EXPECT_EQ(GameWeaponShootControl::GetAllBulletOffset(4, 10), (std::vector<float>{0, 10, -10, 20}));
  EXPECT_EQ(GameWeaponShootControl::GetAllBulletOffset(1, 10), (std::vector<float>{0}));
  // A count of zero still yields one straight bullet.
  EXPECT_EQ(GameWeaponShootControl::GetAllBulletOffset(0, 10), (std::vector<float>{0}));
  EXPECT_EQ(GameWeaponShootControl::GetAllBulletOffset(5, 7), (std::vector<float>{0, 7, -7, 14, -14}));
}

TEST_F(WeaponTest, AShooterWaitsForItsCooldownAndFiresAtTheNearest) {
  GameWeapon* pistol = Equip(1);
  StepSeconds(5);  // idle: no target
  EXPECT_EQ(pistol->Attacks(), 0);
  SimpleTarget* near = Target({2.0f, 0});
  // On the opposite side and one unit further off, so a shot at the wrong target would show up in
  // its damage.
  SimpleTarget* far = Target({-3.0f, 0});
  StepFrames(2);
  EXPECT_EQ(pistol->Attacks(), 1);  // idle longer than its cooldown: fires at once
  StepSeconds(pistol->AttackCD() * 0.5f);
  EXPECT_EQ(pistol->Attacks(), 1);
  // Together with the half cooldown above this makes 1.1 cooldowns plus 0.05 s since the first
  // shot, just past the point where the second is due.
  StepSeconds(pistol->AttackCD() * 0.6f + 0.05f);
  EXPECT_EQ(pistol->Attacks(), 2);
  StepSeconds(1);
  EXPECT_GT(Damage(near), 0);
  EXPECT_EQ(Damage(far), 0);
}

TEST_F(WeaponTest, AMonsterInFindRangeButOutOfAttackRangeOnlyTurnsTheWeapon) {
  GameWeapon* pistol = Equip(1);
  const float attack = static_cast<float>(Weapon(1).GetAttackScope()) * 0.008f;
  // The point is inside both limits only while the attack range exceeds 1.6 units, since attack +
  // 0.8 must stay below 1.5 * attack.
  const Vec2 at = pistol->transform()->position() + Vec2{attack + 0.8f, 0};  // inside the 1.5x find range
  SimpleTarget::Spawn(at, 100, 0.3f);
  SyncPhysics();
  StepSeconds(2);
  EXPECT_EQ(pistol->Attacks(), 0);
  // The weapon aims along its up axis; with the monster straight to the right, that axis must end
  // near (1, 0).
  EXPECT_NEAR(pistol->transform()->up().x, 1, 0.05f);
}

TEST_F(WeaponTest, PiercingAndBouncingBulletsAreFreedAtTheEnd) {
  auto* container = combat::InGameBulletContainer::Instance();
  // Three monsters in a line: penetrate 2 strikes all three and is freed at the third.
  SimpleTarget* a = Target({1, 0});
  SimpleTarget* b = Target({2, 0});
  SimpleTarget* c = Target({3, 0});
  // Stands behind the last monster the bullet may strike, so one pierce too many would show here.
  SimpleTarget* d = Target({4, 0});
  auto* bullet = dynamic_cast<combat::DirectBullet*>(combat::BaseBullet::Create(combat::DirectBullet::ID));
  ASSERT_NE(bullet, nullptr);
  bullet->transform()->setPosition(hero().Position());
  bullet->SetData(hero().Position() + Vec2{8, 0}, 2, 0, 6, nullptr);
  bullet->SetDirectData(battle::AttOnce(false, 7, 0), nullptr, nullptr, false);
  StepSeconds(1.5f);
  EXPECT_EQ(Damage(a), 7);
  EXPECT_EQ(Damage(b), 7);
  EXPECT_EQ(Damage(c), 7);
  EXPECT_EQ(Damage(d), 0);
  EXPECT_FALSE(bullet->IsLive());
  // Ending the flight must also take the bullet out of the container's list; only the pointer is
  // compared here.
  EXPECT_TRUE(std::find(container->AllBullet.begin(), container->AllBullet.end(), bullet) == container->AllBullet.end());
}

TEST_F(WeaponTest, ABouncingBulletWithNoOtherMonsterTurnsAndFliesTenUnits) {
  SimpleTarget* only = Target({1, 0});
  auto* bullet = dynamic_cast<combat::DirectBullet*>(combat::BaseBullet::Create(combat::DirectBullet::ID));
  bullet->transform()->setPosition(hero().Position());
  bullet->SetData(hero().Position() + Vec2{8, 0}, 0, 1, 6, nullptr);
  bullet->SetDirectData(battle::AttOnce(false, 3, 0), nullptr, nullptr, false);
  // Short enough to stop after the strike with the bullet still in flight, so its new direction
  // can be read.
  StepSeconds(0.4f);
  ASSERT_EQ(Damage(only), 3);
  ASSERT_TRUE(bullet->IsLive());
  // Rounding can push the dot product slightly past 1, where acos gives NaN, hence the clamp. The
  // result is in degrees and has no sign, so a turn to either side passes.
  const float turn = std::acos(std::clamp(Vec2::Dot(bullet->Direction(), {1, 0}), -1.0f, 1.0f)) * 57.2958f;
  EXPECT_GE(turn, 110 - 0.5f);
  EXPECT_LE(turn, 170 + 0.5f);
  // Its new target point lies 10 units from where it bounced.
  EXPECT_NEAR((bullet->TargetPos() - only->transform()->position()).Length(), 10, 0.6f);
  StepSeconds(2.5f);
  EXPECT_FALSE(bullet->IsLive());
}

TEST_F(WeaponTest, ABouncingBulletTurnsToTheNearestOtherMonster) {
  SimpleTarget* first = Target({1, 0});
  // Lies 2.5 units off the flight line, so only the bounce can bring the bullet here.
  SimpleTarget* other = Target({1, 2.5f});
  auto* bullet = dynamic_cast<combat::DirectBullet*>(combat::BaseBullet::Create(combat::DirectBullet::ID));
  bullet->transform()->setPosition(hero().Position());
  bullet->SetData(hero().Position() + Vec2{8, 0}, 0, 1, 6, nullptr);
  bullet->SetDirectData(battle::AttOnce(false, 4, 0), nullptr, nullptr, false);
  // The bounce searches the fight's alive monsters.
  std::vector<battle::Monster*> alive{first, other};
  battle::MonsterPool::Instance()->Init({}, &alive);
  StepSeconds(1.5f);
  EXPECT_EQ(Damage(first), 4);
  EXPECT_EQ(Damage(other), 4);
  EXPECT_FALSE(bullet->IsLive());
}

// Every melee motion strikes within its window and ends with the weapon free again.
TEST_F(WeaponTest, EveryMeleeMotionStrikesAndEnds) {
  struct Case {
    int id;
    float length;  // seconds of the motion
  } cases[] = {{5, 0.32f}, {9, 0.27f}, {17, 3.0f}, {21, 1.0f}, {25, 1.5f}, {33, 0.27f}};
  for (const Case& c : cases) {
    GameWeapon* w = Equip(c.id);
    const float reach = static_cast<float>(Weapon(c.id).GetAttackScope()) * 0.008f;
    // At 70% of the weapon's reach, measured from the weapon itself.
    SimpleTarget* t = Target(w->transform()->position() - hero().Position() + Vec2{0.7f * reach, 0});
    ASSERT_TRUE(UntilAttacks(w, 1)) << c.id;
    EXPECT_TRUE(w->IsMeleeAttacking) << c.id;
    int frames = 0;
    // The cap of 600 frames is 10 seconds, well over the longest motion of 3, and keeps a motion
    // that never ends from hanging the test.
    while (w->IsMeleeAttacking && frames < 600) {
      StepFrames(1);
      ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, c.length, 0.1f) << c.id;
    EXPECT_FALSE(w->MeleeAttack()->IsColliderOn()) << c.id;
    EXPECT_GT(Damage(t), 0) << "weapon " << c.id << " struck nothing";
    Slots().RemoveWeapon(0);
    // The loop shares one scene, so the old weapon and target must both go before the next case; a
    // leftover target could draw the next weapon's strike. Its damage is read before this point
    // because t is dead afterwards.
    engine::GameObject::DestroyImmediate(t->gameObject());
    StepFrames(1);
  }
}

TEST_F(WeaponTest, AStabClosesItsWindowBeforeTheReturn) {
  GameWeapon* spear = Equip(9);
  Target(spear->transform()->position() - hero().Position() + Vec2{0.3f, 0.6f});
  ASSERT_TRUE(UntilAttacks(spear, 1));
  ASSERT_TRUE(spear->IsMeleeAttacking);
  StepSeconds(spear->Anim()->_stubDuration + 0.03f);  // the thrust is over, the return runs
  EXPECT_TRUE(spear->IsMeleeAttacking);
  EXPECT_FALSE(spear->MeleeAttack()->IsColliderOn());
}

TEST_F(WeaponTest, TheReturningArrowStrikesOnBothLegs) {
  GameWeapon* boomerang = Equip(29);  // id 16 and above: the ice arrow
  // On the throw's line: the arrow leaves the hero along the weapon's aim.
  Target(boomerang->transform()->position() - hero().Position() + Vec2{0.3f, 1.8f});
  ASSERT_TRUE(UntilAttacks(boomerang, 1));
  framework::ObjectRecycler* pool = battle::InGamePoolManager::Instance()->GetPool("IceArrow");
  ASSERT_NE(pool, nullptr);
  combat::WeaponArrow* arrow = nullptr;
  // Objects of the pool that are not available are in use, which picks out the thrown arrow.
  for (const auto& ref : pool->GetObjectList())
    if (ref && !ref->IsAvailabe()) arrow = ref->GetComponent<combat::WeaponArrow>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->State(), combat::WeaponArrow::ArrowState::Shoot);
  bool stood = false;
  for (int i = 0; i < 240 && !arrow->GetComponent<framework::RecyclableObject>()->IsAvailabe(); ++i) {
    // Latched before each step, because the standing state is over by the time the loop ends.
    stood = stood || arrow->State() == combat::WeaponArrow::ArrowState::Arrive;
    StepFrames(1);
  }
  EXPECT_TRUE(stood);
  EXPECT_TRUE(arrow->GetComponent<framework::RecyclableObject>()->IsAvailabe());  // back in its pool
  EXPECT_EQ(arrow->Strikes(), 2);  // out and back, not while it stood
  EXPECT_TRUE(combat::WeaponArrow::IsTooCloseTo({0, 0}, {-1, 0}, {1, 0}));  // behind: arrived at once
}

TEST_F(WeaponTest, SlotsPlaceUpToSixWeapons) {
  for (int i = 0; i < 7; ++i) Equip(5);
  const auto& weapons = Slots().Weapons();
  ASSERT_EQ(weapons.size(), 7u);
  weapons[6]->transform()->setPosition({50, 50});
  Slots().RefreshWeaponPos();
  EXPECT_EQ(weapons[6]->transform()->position(), (Vec2{50, 50}));  // beyond the six slots
  for (int i = 0; i < 4; ++i) Slots().RemoveWeapon(0);
  ASSERT_EQ(Slots().Weapons().size(), 3u);
  // No refresh follows this removal, so the positions checked below must come from RemoveWeapon
  // itself, using the layout for two weapons.
  Slots().RemoveWeapon(0);
  const auto* locator = hero().gameObject()->GetComponentInChildren<combat::GameWeaponLocator>();
  const auto& two = locator->GetLocatorByNum(2);
  for (size_t i = 0; i < 2; ++i)
    EXPECT_EQ(Slots().Weapons()[i]->transform()->position(), locator->transform()->TransformPoint(two[i]));
}

TEST_F(WeaponTest, EquipEffectsHoldWhileTheWeaponIsEquipped) {
  // A copy, so the edits below leave the weapon table untouched for other tests.
  battle::WeaponData row = Weapon(1);
  row.SpecialEffect = {framework::AttEffectData(1, 10), framework::AttEffectData(3, 2)};
  // Taken before equipping, so the checks hold whatever the hero's base values are.
  const int maxHp = att().MaxHP.Value(), armor = att().Armor.Value();
  Slots().AddWeapon(row, -1);
  EXPECT_EQ(att().MaxHP.Value(), maxHp + 10);
  EXPECT_EQ(att().Armor.Value(), armor + 2);
  Slots().RemoveWeapon(0);
  EXPECT_EQ(att().MaxHP.Value(), maxHp);
  EXPECT_EQ(att().Armor.Value(), armor);
  // A weapon whose template is missing is not added and applies nothing.
  row.WeaponResources = "NoSuchWeapon";
  Slots().AddWeapon(row, -1);
  EXPECT_TRUE(Slots().Weapons().empty());
  EXPECT_EQ(att().MaxHP.Value(), maxHp);
}

}  // namespace
