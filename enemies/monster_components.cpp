/*
 * Fills the component registry with the monster classes, each under the string a template uses to
 * ask for it. The combat and ally sets are registered first through their own functions, then one
 * lookup decides whether the monster list still has to be added. The registry is the only state
 * involved, so the call has to come before anything creates these components by name.
 */
#include "enemies/monster_components.h"

#include "combat/hero_side.h"
#include "engine/templates.h"
#include "enemies/in_game_allies.h"
#include "enemies/monster.h"
#include "enemies/monster_animator_helper.h"
#include "enemies/monster_burn_control.h"
#include "enemies/monster_circle_bullet_delegate.h"
#include "enemies/monster_collider.h"
#include "enemies/monster_cure_control.h"
#include "enemies/monster_effect_object.h"
#include "enemies/monster_heart_control.h"
#include "enemies/monster_hp_view.h"
#include "enemies/monster_move.h"
#include "enemies/monster_renderer.h"
#include "enemies/monster_shoot.h"
#include "enemies/monster_slow_control.h"

namespace enemies {

void RegisterMonsterComponents() {
  using engine::ComponentRegistry;
  combat::RegisterCombatComponents();
  RegisterAlliesComponents();
  // This one name stands for the whole list: all entries below are added in the same pass, so
  // finding it means they are there too. A new component belongs below this check.
  if (ComponentRegistry::Has("MonsterMove")) return;
  ComponentRegistry::Register<Monster>("Monster");
  ComponentRegistry::Register<MonsterMove>("MonsterMove");
  ComponentRegistry::Register<MonsterCollider>("MonsterCollider");
  ComponentRegistry::Register<MonsterRenderer>("MonsterRenderer");
  ComponentRegistry::Register<MonsterHPView>("MonsterHPView");
  ComponentRegistry::Register<MonsterAnimatorHelper>("MonsterAnimatorHelper");
  ComponentRegistry::Register<MonsterHeartControl>("MonsterHeartControl");
  ComponentRegistry::Register<MonsterBurnControl>("MonsterBurnControl");
  ComponentRegistry::Register<MonsterPoisonousControl>("MonsterPoisonousControl");
  ComponentRegistry::Register<MonsterSlowControl>("MonsterSlowControl");
  ComponentRegistry::Register<MonsterAccSlowControl>("MonsterAccSlowControl");
  ComponentRegistry::Register<MonsterCureControl>("MonsterCureControl");
  ComponentRegistry::Register<MonsterShoot>("MonsterShoot");
  // Registered like a component of its own, so a template can place a picture effect directly on
  // the monster's object, where MonsterEffectObject finds it by its effect name.
  ComponentRegistry::Register<MonsterEffectSprite>("MonsterEffectSprite");
  ComponentRegistry::Register<VenomArea>("VenomArea");
}

}  // namespace enemies
