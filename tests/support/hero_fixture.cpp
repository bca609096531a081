/*
 * Puts a real hero on a stage without the whole battle scene. SetUp creates the attribute group
 * first, then the hero, registers the hero as a scene element, loads a map and moves the hero
 * through Standby into Moving. A small component updates the bullets each frame, since no battle
 * element is there to do it. TearDown takes the hero out of the element manager before the base
 * class clears up.
 */
#include "support/hero_fixture.h"

#include "battle/battle_scene.h"
#include "battle/game_map.h"
#include "battle/in_game_static.h"
#include "battle/target_finder.h"
#include "combat/base_bullet.h"
#include "combat/hero_side.h"
#include "combat/weapon_special_action_control.h"
#include "engine/physics/physics2d.h"
#include "framework/scene_element_manager.h"

namespace test_support {
namespace {

// Steps the hero's bullets every frame, as the battle element does.
class BulletStepper : public engine::Component {
 public:
  combat::MainPlayer* hero = nullptr;

 protected:
  void Update() override {
    // The pointer is set only after AddComponent has returned, so it can still be null here.
    if (hero) hero->UpdateBullets();
  }
};

}  // namespace

void HeroFixture::SetUp() {
  BattleFixture::SetUp();
  combat::RegisterCombatComponents();
  _att = engine::GameObject::Create("Battle")->AddComponent<battle::AttGroup>();
  _att->MaxHP.Base(100);
  _att->MoveSpeed.Base(100);
  battle::BattleSceneParts parts;
  combat::AddHeroSide(parts);
  _hero = static_cast<combat::MainPlayer*>(parts.Hero);
  framework::SceneElementManager::Instance().RegisterElement(_hero);
  _hero->SetBulletsEnabled(true);
  engine::GameObject::Create("BulletStepper")->AddComponent<BulletStepper>()->hero = _hero;
  map_ = battle::InGameMapLoader::LoadMapUnit("GameMap0");
  _hero->StartSetDefaultMoveSpeed();
  // Comes after MaxHP is set to 100, so the hero starts at full health of that maximum.
  _hero->ResetHPFull();
  battle::InGameStatic::SetGameEnterPlaying();
  _hero->EnterStandby();
  _hero->EnterMoving();
}

void HeroFixture::TearDown() {
  battle::InGameStatic::Reset();
  if (_hero && framework::SceneElementManager::Instance().ContainsElement(_hero))
    framework::SceneElementManager::Instance().UnregisterElement(_hero);
  BattleFixture::TearDown();
}

const battle::WeaponData& HeroFixture::Weapon(int id) { return *battle::WeaponDataConfig::Instance().GetConfigByID(id); }

void HeroFixture::SyncPhysics() {
  engine::Physics2D::Get().SyncTransforms();
  // Moved bodies make earlier target lookups out of date, so these are dropped along with the
  // sync.
  battle::TargetFinder::Invalidate();
}

}  // namespace test_support
