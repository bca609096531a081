#pragma once
// A headless stage with the real hero: the battle's components, an attribute group, the battle
// pools of the game's own list, a map, and the hero element registered and put into Moving.
// Monsters are test_support::SimpleTarget stand-ins.
#include <string>

#include "battle/att_group.h"
#include "combat/main_player.h"
#include "support/battle_fixture.h"

namespace test_support {

class HeroFixture : public BattleFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The attribute group with a plain hero: MaxHP 100, health full.
  battle::AttGroup& att() { return *_att; }
  combat::MainPlayer& hero() { return *_hero; }
  // The hero's parts.
  template <class T>
  T* Get() const {
    return _hero->Controllers().Contains<T>() ? _hero->GetController<T>() : nullptr;
  }
  // A weapon row of the game's table by id.
  static const battle::WeaponData& Weapon(int id);
  // Bodies and colliders take the objects' poses (as the next physics step would).
  void SyncPhysics();

  engine::GameObject* map_ = nullptr;

 private:
  battle::AttGroup* _att = nullptr;
  combat::MainPlayer* _hero = nullptr;
};

}  // namespace test_support
