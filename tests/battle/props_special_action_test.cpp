// The prop special actions, one table of cases per family: hits and kills, deaths, spreading burns
// and poison, pickups and the run economy, the hero's state, the weapon count and the conversions.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/att_group.h"
#include "battle/battle_hero.h"
#include "battle/equip_weapon_provider.h"
#include "battle/in_game.h"
#include "battle/in_game_model.h"
#include "battle/in_game_static.h"
#include "battle/monster_pool.h"
#include "battle/special_action_data.h"
#include "battle/target_finder.h"
#include "battle/weapon_data.h"
#include "battle/props_special_action_handler.h"
#include "engine/physics/physics2d.h"
#include "engine/random.h"
#include "support/battle_fixture.h"
#include "support/simple_target.h"

namespace {

using battle::AttGroup;
using battle::SpecialActionData;
using battle::PropsSpecialActionHandler;
using framework::AttEffectData;
using test_support::SimpleTarget;

class TestHero : public battle::BattleHero {
 public:
  framework::WrapperData<int> Hp{50};
  engine::Vec2 At{};
  int Healed = 0;
  float ContinueDamage = -1;
  int Power = -1;
  int Catapult = -1;

  engine::Vec2 Position() const override { return At; }
  framework::WrapperData<int>* CurrentHp() override { return &Hp; }
  void RecoverHP(int hp) override {
    Healed += hp;
    Hp.Value(Hp.Value() + hp);
  }
  void SetInContinueDamage(float percentage) override { ContinueDamage = percentage; }
  void SetInContinueAddPowerDamage(int value) override { Power = value; }
  void SetAllWeaponAddCatapult(int value) override { Catapult = value; }
  void ShootDirectBullet(const DirectShot& shot) override { Shots.push_back(shot); }
  std::vector<DirectShot> Shots;
};

SpecialActionData Row(int id, int type, std::vector<float> params, std::vector<AttEffectData> effects = {}) {
  SpecialActionData row;
  row.IntID = id;
  row.SpecialActionType = type;
  row.Parameters = std::move(params);
  row.AttEffects = std::move(effects);
  return row;
}

class PropsActionTest : public test_support::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    group().OutAttack = 100;
    game_ = engine::GameObject::Create("InGame")->AddComponent<battle::InGame>();
    game_->Model = std::make_unique<battle::InGameModel>();
    game_->Player = &hero_;
    handler().Init(*game_);
    battle::MonsterPool::Instance()->Init({}, &alive_);
    crystalToken_ = battle::InGameStaticEvent::OnPickCrystal.Add([this](int n) { crystals_ += n; });
  }
  void TearDown() override {
    battle::InGameStaticEvent::OnPickCrystal.Remove(crystalToken_);
    battle::EquipWeaponProvider::Instance().Init(nullptr);
    BattleFixture::TearDown();
  }

  AttGroup& group() { return AttGroup::Require(); }
  PropsSpecialActionHandler& handler() { return *PropsSpecialActionHandler::Instance(); }

  // The registry over these rows; the action of `id` granted `times` times.
  void Use(std::vector<SpecialActionData> rows) {
    rows_ = std::move(rows);
    group().ActionGroup = battle::SpecialActionGroup(rows_);
  }
  void Grant(int id, int times = 1) {
    for (int i = 0; i < times; ++i) group().ActionGroup.GetItemByID(id)->DoEffect();
  }
  SimpleTarget* Spawn(engine::Vec2 at, int hp = 100) {
    SimpleTarget* t = SimpleTarget::Spawn(at, hp);
    alive_.push_back(t);
    engine::Physics2D::Get().SyncTransforms();
    battle::TargetFinder::Invalidate();
    return t;
  }

  std::vector<SpecialActionData> rows_;
  std::vector<battle::Monster*> alive_;
  TestHero hero_;
  battle::InGame* game_ = nullptr;
  int crystals_ = 0;
  framework::Event<int>::Token crystalToken_ = 0;
};

// ---- hits and kills ----

TEST_F(PropsActionTest, HitActions) {
  Use({Row(1116, 116, {0.1f}), Row(1109, 109, {3}), Row(1124, 124, {1.0f}), Row(1126, 126, {1.0f, 0.5f})});
  // 116: 0.1 x 3 of a hit of 25 is 7 more damage, while the monster lives.
  Grant(1116, 3);
  SimpleTarget* a = Spawn({0, 0});
  handler().TryDoHit(a, 25);
  ASSERT_EQ(a->hits.size(), 1u);
  EXPECT_EQ(a->hits[0].damage, 7);
  // 109: one stack of 0.1 slow per hit, at most P0 stacks.
  Grant(1109);
  for (int i = 0; i < 5; ++i) handler().TryDoHit(a, 0);
  EXPECT_EQ(a->accSlowStacks, 3);
  EXPECT_FLOAT_EQ(a->accSlowPercentage, 0.3f);
  // 124: a critical killing hit gives the sum of the counts in crystals; a plain kill gives none.
  Grant(1124, 2);
  SimpleTarget* b = Spawn({5, 5}, 1);
  b->Model.LastHitIsCrit = false;
  b->Model.CurrHP.Value(0);
  handler().TryDoHit(b, 1);
  EXPECT_EQ(crystals_, 0);
  b->Model.LastHitIsCrit = true;
  handler().TryDoHit(b, 1);
  EXPECT_EQ(crystals_, 2);
  // 126: a kill blasts its neighbours with the row's damage x n; a hit that leaves it alive does not.
  Grant(1126, 2);
  SimpleTarget* near = Spawn({5.5f, 5});
  const size_t before = near->hits.size();
  handler().TryDoHit(a, 0);  // a lives
  EXPECT_EQ(near->hits.size(), before);
  handler().TryDoHit(b, 1);  // b is dead
  ASSERT_EQ(near->hits.size(), before + 1);
  EXPECT_EQ(near->hits.back().damage, 100);  // (100 x 0.5) x 2, no shifts
}

TEST_F(PropsActionTest, TheBurnOfType107RollsOncePerItemWhateverItsCount) {
  Use({Row(1107, 107, {0.1f, 3}), Row(1207, 107, {0.1f, 3})});
  SimpleTarget* monster = Spawn({0, 0}, 1000000);
  const auto burnShare = [&](int hits) {
    int burned = 0;
    for (int i = 0; i < hits; ++i) {
      monster->burnTime = 0;
      handler().TryDoHit(monster, 0);
      burned += monster->burnTime > 0 ? 1 : 0;
    }
    return burned / static_cast<double>(hits);
  };
  Grant(1107, 3);
  EXPECT_NEAR(burnShare(4000), 0.25, 0.03);
  Grant(1207);
  EXPECT_NEAR(burnShare(4000), 1 - 0.75 * 0.75, 0.03);
  EXPECT_EQ(monster->burnTime, 3);
  EXPECT_EQ(monster->burnDamage, 10);  // the share of P0: 100 x 0.1
}

TEST_F(PropsActionTest, DeathsStrikeTheNearestAndBurnsAndPoisonSpread) {
  Use({Row(1105, 105, {1.0f, 0.3f}), Row(1108, 108, {}), Row(1137, 137, {0, 0.2f}), Row(1118, 118, {2.6f, 0.4f})});
  SimpleTarget* dead = Spawn({0, 0}, 1);
  SimpleTarget* nearest = Spawn({1, 0});
  SimpleTarget* other = Spawn({1.5f, 0});
  hero_.At = {2, 0};
  Grant(1105);
  dead->Kill();
  alive_.erase(alive_.begin());
  handler().HandleMonsterDeath(dead);
  ASSERT_EQ(other->hits.size(), 1u);  // nearest to the hero, not to the dead monster
  EXPECT_EQ(other->hits[0].damage, 30);
  EXPECT_TRUE(nearest->hits.empty());
  // 118: P0 bubbles per item from the dead monster toward the monster nearest the hero.
  Grant(1118);
  handler().HandleMonsterDeath(dead);
  ASSERT_EQ(hero_.Shots.size(), 2u);
  for (const auto& shot : hero_.Shots) {
    EXPECT_EQ(shot.From, (engine::Vec2{0, 0}));
    EXPECT_NEAR(shot.To.x, 10.0f, 1e-4f);  // toward (1.5, 0), 10 units on
    EXPECT_NEAR(shot.To.y, 0.0f, 1e-4f);
    EXPECT_EQ(shot.Record.AttackValue, 40);
    EXPECT_FLOAT_EQ(shot.Speed, 6.0f);
    EXPECT_EQ(shot.Sprite, "Bullets/BubbleBullet");
    EXPECT_TRUE(shot.IsMeleeShot);
    EXPECT_EQ(shot.Weapon, nullptr);
  }
  // 108: n neighbours within 2 of the burning monster catch its burn, nearest the hero first,
  // without spreading further.
  Grant(1108, 1);
  handler().HandleType108(nearest, 4, 9);
  EXPECT_EQ(other->burnTime, 4);
  EXPECT_TRUE(other->burnSpread);
  EXPECT_EQ(nearest->burnTime, 0);  // the burning one itself is left alone by the spread
  // 137: one neighbour within 1 catches the poison per item, whatever the count.
  Grant(1137, 3);
  SimpleTarget* far = Spawn({3, 0});
  handler().HandleType137Infect(nearest, 5, 2);
  EXPECT_EQ(other->poisonTime, 5);
  EXPECT_TRUE(other->poisonSpread);
  EXPECT_EQ(far->poisonTime, 0);
}

// ---- pickups and the economy ----

TEST_F(PropsActionTest, EconomyActions) {
  struct Case {
    int type;
    float p0;
    int times;
    int input;
    int expected;
  };
  const Case cases[] = {
      {117, 0.1f, 2, 12, 2},  // 0.2 x 12 = 2.4
      {117, 0.1f, 2, 3, 1},   // 0.6, at least 1
      {131, 0.25f, 2, 5, 2},  // 0.5 x 5 = 2.5 rounds to even
      {131, 0.25f, 3, 5, 4},  // 3.75
      {115, 0.1f, 1, 55, 5},  // 10 % of the 55 crystals held
  };
  for (const Case& c : cases) {
    Use({Row(1000 + c.type, c.type, {c.p0})});
    Grant(1000 + c.type, c.times);
    game_->Model->CrystalNum.Value(c.type == 115 ? c.input : 0);
    const int before = game_->Model->CrystalNum.Value();
    if (c.type == 117) handler().HandleType117(*game_, c.input);
    if (c.type == 131) handler().HandleActionType131(*game_, c.input);
    if (c.type == 115) handler().HandleType115(*game_);
    EXPECT_EQ(game_->Model->CrystalNum.Value() - before, c.expected) << c.type << " " << c.input;
  }
  // Without active items nothing is added.
  Use({Row(1117, 117, {0.5f})});
  game_->Model->CrystalNum.Value(0);
  handler().HandleType117(*game_, 10);
  EXPECT_EQ(game_->Model->CrystalNum.Value(), 0);

  Use({Row(1103, 103, {10.7f}), Row(1120, 120, {1.9f})});
  Grant(1103, 2);
  Grant(1120, 3);
  EXPECT_EQ(handler().HandleActionType103(group().ActionGroup.GetActiveTypeItems(103)), 20);
  EXPECT_EQ(handler().HandleActionType120(), 3);
}

TEST_F(PropsActionTest, CrystalPickupsZapHealAndDouble) {
  Use({Row(1101, 101, {1.0f, 0.2f}), Row(1104, 104, {1.0f}), Row(1113, 113, {1.0f}), Row(1102, 102, {0.3f})});
  group().MaxHP.Base(250);
  SimpleTarget* monster = Spawn({1, 1});
  handler().HandleCrystalPickup(hero_, 1);  // nothing active: nothing happens
  EXPECT_TRUE(monster->hits.empty());
  EXPECT_EQ(hero_.Healed, 0);
  EXPECT_EQ(crystals_, 0);
  Grant(1101);
  Grant(1104);
  Grant(1113);
  handler().HandleCrystalPickup(hero_, 1);
  ASSERT_EQ(monster->hits.size(), 1u);
  EXPECT_EQ(monster->hits[0].damage, 20);
  EXPECT_EQ(hero_.Healed, 2);  // 1 % of 250, truncated
  EXPECT_EQ(crystals_, 1);
  group().MaxHP.Base(50);
  handler().HandleCrystalPickup(hero_, 1);
  EXPECT_EQ(hero_.Healed, 3);  // at least 1
  // 102: double crystals with the summed chance.
  Grant(1102, 2);
  int doubles = 0;
  for (int i = 0; i < 4000; ++i) doubles += handler().HandleActionType102(group().ActionGroup.GetActiveTypeItems(102));
  EXPECT_NEAR(doubles / 4000.0, 0.6, 0.03);
}

TEST_F(PropsActionTest, CrystalGainsPayOutOnceTheTotalPassesTheThreshold) {
  Use({Row(1114, 114, {10}, {AttEffectData(3, 1)})});
  handler().HandleActionType114(50);  // inactive
  EXPECT_EQ(handler().TotalAdd114(), 0);
  Grant(1114);
  handler().HandleActionType114(6);
  handler().HandleActionType114(4);
  EXPECT_EQ(handler().TotalAdd114(), 10);
  EXPECT_EQ(group().Armor.Value(), 0);
  handler().HandleActionType114(1);
  EXPECT_EQ(group().Armor.Value(), 1);
  EXPECT_EQ(handler().TotalAdd114(), 0);  // the surplus is dropped
  Grant(1114);  // a second copy doubles what every crystal counts
  handler().HandleActionType114(6);
  EXPECT_EQ(group().Armor.Value(), 2);
}

// ---- the hero's state ----

TEST_F(PropsActionTest, HeroStateActionsAtHitsWaveChangesAndProps) {
  Use({Row(1110, 110, {}), Row(1127, 127, {0.5f}), Row(1129, 129, {}, {AttEffectData(3, 2)}),
       Row(1121, 121, {1}), Row(1123, 123, {}), Row(1130, 130, {5.6f}), Row(1134, 134, {}),
       Row(1137, 137, {0, 0.2f})});
  // 127: half of 3 HP rounds to 2; at 1 HP it stays 1.
  Grant(1127);
  hero_.Hp.Value(3);
  handler().OnWaveStartHandleType127(hero_);
  EXPECT_EQ(hero_.Hp.Value(), 2);
  hero_.Hp.Value(1);
  handler().OnWaveStartHandleType127(hero_);
  EXPECT_EQ(hero_.Hp.Value(), 1);
  // 110: the first wave change at which it is active drops HP to 1, and never again.
  hero_.Hp.Value(40);
  handler().HandleType110(hero_);
  EXPECT_EQ(hero_.Hp.Value(), 40);
  Grant(1110);
  handler().HandleType110(hero_);
  EXPECT_EQ(hero_.Hp.Value(), 1);
  hero_.Hp.Value(40);
  handler().HandleType110(hero_);
  EXPECT_EQ(hero_.Hp.Value(), 40);
  // 129: each hit taken adds the effects n times until the next wave change.
  Grant(1129, 2);
  handler().OnBeHeartHandleType129();
  handler().OnBeHeartHandleType129();
  EXPECT_EQ(group().Armor.Value(), 8);
  handler().OnWaveEndHandleType129();
  EXPECT_EQ(group().Armor.Value(), 0);
  EXPECT_TRUE(handler().BeHeartRevert129().empty());
  // On a prop gained: 121, 123, 130, 134, 137.
  handler().OnGetProps(hero_, *game_);
  EXPECT_FLOAT_EQ(hero_.ContinueDamage, -1);
  EXPECT_FALSE(group().IsLockHP);
  for (int id : {1121, 1123, 1130, 1137}) Grant(id);
  Grant(1134, 2);
  handler().OnGetProps(hero_, *game_);
  EXPECT_FLOAT_EQ(hero_.ContinueDamage, 0.01f);
  EXPECT_TRUE(group().IsLockHP);
  EXPECT_EQ(hero_.Power, 5);
  EXPECT_EQ(hero_.Catapult, 2);
  EXPECT_EQ(group().PoisonousEffectSpeed.Base(), 20);
}

// ---- the weapon count and the conversions ----

TEST_F(PropsActionTest, EachWeaponCarriesItsShareWhateverTheOrderOfGainsAndChanges) {
  Use({Row(1132, 132, {}, {AttEffectData(1, 3)})});
  const auto& weapons = battle::WeaponDataConfig::Instance();
  battle::EquipWeaponProvider::WeaponList equipped = {weapons.GetConfigByID(1)};
  battle::EquipWeaponProvider::Instance().Init(&equipped);
  handler().OnGetProps(hero_, *game_);  // nothing active yet
  EXPECT_EQ(group().MaxHP.Value(), 0);
  Grant(1132);
  handler().OnGetProps(hero_, *game_);
  EXPECT_EQ(group().MaxHP.Value(), 3);
  equipped.push_back(weapons.GetConfigByID(5));
  handler().EquipWeaponHandleActionType132();
  EXPECT_EQ(group().MaxHP.Value(), 6);
  Grant(1132);  // a second copy: 2 x 2 weapons
  handler().OnGetProps(hero_, *game_);
  EXPECT_EQ(group().MaxHP.Value(), 12);
  handler().OnGetProps(hero_, *game_);  // a later prop changes nothing more
  EXPECT_EQ(group().MaxHP.Value(), 12);
  equipped.pop_back();
  handler().DropWeaponHandleActionType132();
  EXPECT_EQ(group().MaxHP.Value(), 6);
}

TEST_F(PropsActionTest, DodgeAndMissingSpeedConvertInWholeSteps) {
  Use({Row(1125, 125, {5}, {AttEffectData(3, 1)}), Row(1135, 135, {10}, {AttEffectData(6, 2)})});
  Grant(1125);
  group().Dodge_Prec.Base(7);  // 0 -> 7: one step of 5
  handler().OnVariableChangeHandleType125();
  EXPECT_EQ(group().Armor.Value(), 1);
  group().Dodge_Prec.Base(9);  // 7 -> 9: none (the remainder is not carried)
  handler().OnVariableChangeHandleType125();
  EXPECT_EQ(group().Armor.Value(), 1);
  group().Dodge_Prec.Base(20);  // 9 -> 20: two steps
  handler().OnVariableChangeHandleType125();
  EXPECT_EQ(group().Armor.Value(), 3);
  group().Dodge_Prec.Base(10);  // falling dodge takes points back
  handler().OnVariableChangeHandleType125();
  EXPECT_EQ(group().Armor.Value(), 1);
  // Every applied effect runs them: a move-speed loss of 25 gives two steps of 2 ranged damage.
  Grant(1135);
  group().DoEffect(AttEffectData(12, -25));
  EXPECT_EQ(group().RangedDamage.Value(), 4);
  // 125 with k = 0 changes nothing and still records the value.
  Use({Row(1125, 125, {0}, {AttEffectData(3, 1)})});
  Grant(1125);
  const int armour = group().Armor.Value();
  group().Dodge_Prec.Base(40);
  handler().OnVariableChangeHandleType125();
  EXPECT_EQ(group().Armor.Value(), armour);
}

}  // namespace
