/*
 * Builds the hero object and the scene objects the hero's side of a battle needs, in code rather
 * than from a template. RegisterCombatComponents comes first in both builders, so that component
 * names are known before a template is instantiated. BuildHeroObject lays out the child tree and
 * parts that MainPlayer::OnInit later looks up by name and type. AddHeroSide creates the pools,
 * containers and controls, then the joystick, and the hero after them, and ends by pointing the
 * camera at the hero.
 */
#include "combat/hero_side.h"

#include <nlohmann/json.hpp>

#include "battle/battle_components.h"
#include "battle/battle_scene.h"
#include "battle/game_camera.h"
#include "battle/in_game_effect.h"
#include "battle/in_game_pool_manager.h"
#include "battle/monster_pool.h"
#include "engine/console.h"
#include "engine/ui/ui_components.h"
#include "combat/base_bullet.h"
#include "combat/game_melee_weapon_attack.h"
#include "combat/game_weapon.h"
#include "combat/game_weapon_anim.h"
#include "combat/main_player.h"
#include "combat/player_auras.h"
#include "combat/player_buff_controller.h"
#include "combat/player_health.h"
#include "combat/player_input.h"
#include "combat/player_pickup.h"
#include "combat/player_views.h"
#include "combat/weapon_special_action_control.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/templates.h"
#include "framework/layers.h"

namespace combat {
namespace {

// A negative layer means the parent's own, so Pivot and AnimParent end up on PLAYER, while Weapons
// and the two pickup triggers name theirs.
engine::GameObject* Child(engine::GameObject* parent, const char* name, int layer = -1) {
  engine::GameObject* o = engine::GameObject::Create(name, parent->transform());
  o->setLayer(layer >= 0 ? layer : parent->layer());
  return o;
}

engine::CircleCollider2D* Trigger(engine::GameObject* o, float radius) {
  auto* c = o->AddComponent<engine::CircleCollider2D>();
  c->setRadius(radius);
  // As a trigger the circle reports overlaps without pushing anything, so picking up does not
  // disturb the hero's movement.
  c->setIsTrigger(true);
  return c;
}

}  // namespace

void RegisterCombatComponents() {
  battle::RegisterBattleComponents();
  using engine::ComponentRegistry;
  // One name stands for the whole batch, because the names below are registered together. This
  // lets both BuildHeroObject and AddHeroSide call the function. A new component belongs below
  // this test, or it would be registered again on the second call.
  if (ComponentRegistry::Has("GameWeapon")) return;
  ComponentRegistry::Register<GameWeapon>("GameWeapon");
  ComponentRegistry::Register<GameWeaponAnim>("GameWeaponAnim");
  ComponentRegistry::Register<GameWeaponEffect>("GameWeaponEffect");
  ComponentRegistry::Register<GameMeleeWeaponAttack>("GameMeleeWeaponAttack");
  ComponentRegistry::Register<GameWeaponShootControl>("GameWeaponShootControl");
  ComponentRegistry::Register<GameWeaponLocator>("GameWeaponLocator");
  ComponentRegistry::Register<DirectBullet>("DirectBullet");
  ComponentRegistry::Register<ExplodeBullet>("ExplodeBullet");
  ComponentRegistry::Register<FireBullet>("FireBullet");
  ComponentRegistry::Register<SwordSpiritBullet>("SwordSpiritBullet");
  ComponentRegistry::Register<MonsterBullet>("MonsterBullet");
  ComponentRegistry::Register<BulletMark>("BulletMark");
  ComponentRegistry::Register<WeaponArrow>("WeaponArrow");
  ComponentRegistry::Register<JoystickUI>("JoystickUI");
  ComponentRegistry::Register<PoisonousFog>("PoisonousFog");
}

MainPlayer* BuildHeroObject() {
  RegisterCombatComponents();
  using L = framework::Layers;
  engine::GameObject* hero = engine::GameObject::Create("Hero");
  hero->setLayer(L::PLAYER);
  auto* body = hero->AddComponent<engine::Rigidbody2D>();
  // Keeps collisions from spinning the hero, whose children would turn along with the body.
  body->setFreezeRotation(true);
  body->setMass(1);
  auto* collider = hero->AddComponent<engine::CircleCollider2D>();
  collider->setRadius(PlayerColliderControl::_originRadius);
  // Raised by its own radius, the circle rests with its lowest point on the hero's origin and
  // spans from y = 0 to twice the radius.
  collider->setOffset({0, PlayerColliderControl::_originRadius});

  // MainPlayer::OnInit finds "Pivot", "Pivot/AnimParent" and "Center" by these exact names. After
  // a rename it would quietly fall back to a transform further up.
  engine::GameObject* pivot = Child(hero, "Pivot");
  Child(pivot, "AnimParent");
  Child(hero, "Center")->transform()->localPosition = {0, 0.3f};
  Child(hero, "Point")->SetActive(false);
  // This object, the two triggers and FireHalo have to stay active: OnInit looks for their
  // controllers below the hero and leaves inactive objects out.
  engine::GameObject* weapons = Child(hero, "Weapons", L::PLAYER_WEAPON);
  weapons->AddComponent<GameWeaponLocator>()->MakeDefaultSlots(0.7f);
  weapons->AddComponent<PlayerWeaponControl>();
  engine::GameObject* xp = Child(hero, "XpTrigger", L::XP_STONE_TRIGGER);
  Trigger(xp, 0.08f);
  xp->AddComponent<PlayerXpTrigger>();
  engine::GameObject* supply = Child(hero, "SupplyTrigger", L::SUPPLY_STONE_TRIGGER);
  Trigger(supply, 0.08f);
  supply->AddComponent<PlayerSupplyStoneTrigger>();
  engine::GameObject* fireHalo = Child(hero, "FireHalo");
  fireHalo->AddComponent<PlayerFireHaloControl>();
  // The flames sit on a child of their own so they can be hidden while FireHalo, which carries the
  // control, remains active and findable.
  engine::GameObject* fireEffect = Child(fireHalo, "Effect");
  auto* flames = fireEffect->AddComponent<engine::ParticleEmitter>();
  flames->rate = 24;
  flames->radius = 0.9f;
  flames->lifetimeMin = 0.4f;
  flames->lifetimeMax = 0.7f;
  flames->speedMin = 0.2f;
  flames->speedMax = 0.6f;
  // Size falls from 0.25 to 0.05 while alpha goes from 0.8 to 0, so a flame dwindles away instead
  // of vanishing at full size.
  flames->startSize = 0.25f;
  flames->endSize = 0.05f;
  flames->colorOverLife = {{0, {1, 0.55f, 0.15f, 0.8f}}, {1, {1, 0.2f, 0.05f, 0}}};
  flames->setSortingLayerName("Effects");
  fireEffect->SetActive(false);
  engine::GameObject* arrowView = Child(hero, "MoveArrow");
  arrowView->AddComponent<PlayerMoveArrowView>();
  Child(arrowView, "Arrow")->SetActive(false);
  // The views below the hero are searched with inactive objects included, so hiding one of them
  // does not keep it from being found.
  Child(hero, "HPView")->AddComponent<PlayerHPView>();
  engine::GameObject* effects = Child(hero, "Effects");
  effects->AddComponent<PlayerEffect>();
  Child(effects, "LevelUp")->SetActive(false);
  Child(effects, "Display")->SetActive(false);
  Child(hero, "Blink")->AddComponent<PlayerBlinkEffect>();

  // These sit on the hero object itself because OnInit fetches them with a plain GetComponent,
  // which does not look into children.
  hero->AddComponent<PlayerInputDirectControl>();
  hero->AddComponent<PlayerInputJoystickControl>();
  hero->AddComponent<PlayerMove>();
  hero->AddComponent<PlayerInputController>();
  hero->AddComponent<PlayerColliderControl>();
  hero->AddComponent<PlayerBuffController>();
  hero->AddComponent<PlayerUpgradeControl>();
  hero->AddComponent<PlayerHPControl>();
  hero->AddComponent<PlayerContinueStateControl>();
  hero->AddComponent<PlayerRoundShootControl>();
  hero->AddComponent<PlayerStandControl>();
  hero->AddComponent<PlayerHaloControl>();
  hero->AddComponent<PlayerPoisonousFogControl>();
  hero->AddComponent<PlayerSpecialActionControl>();
  hero->AddComponent<PlayerAnim>();
  // Not among the controllers OnInit collects; MainPlayer fetches it from this object when bullets
  // are stepped or switched.
  hero->AddComponent<InGameBulletController>();
  auto* player = hero->AddComponent<MainPlayer>();
  player->ID = "MainPlayer";
  return player;
}

void AddHeroSide(battle::BattleSceneParts& parts, const std::string& poolList) {
  RegisterCombatComponents();
  engine::GameObject* pools = engine::GameObject::Create("InGamePoolManager");
  pools->SetActive(false);  // read the list before the pools are built
  auto* manager = pools->AddComponent<battle::InGamePoolManager>();
  manager->Deserialize(nlohmann::json{{"poolList", poolList}});
  pools->SetActive(true);
  engine::GameObject::Create("MonsterPool")->AddComponent<battle::MonsterPool>();
  engine::GameObject::Create("InGameBulletContainer")->AddComponent<InGameBulletContainer>();
  // Must exist before the hero is initialised: OnInit hands itself to this control's instance and
  // skips that step when there is none.
  engine::GameObject::Create("WeaponSpecialActionControl")->AddComponent<WeaponSpecialActionControl>();
  engine::GameObject::Create("InGameEffect")->AddComponent<battle::InGameEffect>();
  // The joystick's touch area, ring and knob; without its template it still steers, undrawn.
  engine::ui::RegisterUIComponents();
  engine::GameObject* joystick = engine::Templates::Instantiate(std::string(JoystickUI::kTemplate));
  // A template that builds but holds no JoystickUI counts as failed too. What was built is
  // destroyed first, so that no stray object stays beside the bare joystick made in its place.
  if (!joystick || !joystick->GetComponentInChildren<JoystickUI>(true)) {
    engine::Console::Error("Battle: the joystick template " + std::string(JoystickUI::kTemplate) + " could not be built");
    if (joystick) engine::GameObject::Destroy(joystick);
    engine::GameObject::Create("Joystick")->AddComponent<JoystickUI>();
  }
  MainPlayer* hero = BuildHeroObject();
  parts.Hero = hero;
  // The battle camera draws the world and follows the hero inside the map.
  if (parts.Camera) {
    engine::GameObject* cameraObject = parts.Camera->gameObject();
    // A camera already on the object keeps its own size and tag; these values are for a newly
    // added one.
    if (!cameraObject->GetComponent<engine::Camera>()) {
      auto* camera = cameraObject->AddComponent<engine::Camera>();
      camera->orthographicSize = 6;
      cameraObject->setTag("MainCamera");
    }
    // Without a FixedCameraFollow the camera stays where it is, and the hero is still built and
    // handed over.
    if (auto* follow = cameraObject->GetComponent<battle::FixedCameraFollow>()) follow->SetTarget(hero->gameObject());
  }
}

}  // namespace combat
