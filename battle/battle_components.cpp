/*
 * Sets up two things a battle map relies on: the name-to-type table from which templates create
 * components, and the matrix deciding which physics layers meet. RegisterBattleComponents writes
 * to the shared ComponentRegistry after the engine's own registrations, and ConfigureBattleLayers
 * writes to the shared Physics2D world. Neither keeps state of its own; both work through those
 * two singletons.
 */
#include "battle/battle_components.h"

#include "battle/game_camera.h"
#include "battle/game_map.h"
#include "battle/in_game_ad_build_control.h"
#include "battle/in_game_audio.h"
#include "battle/in_game_effect.h"
#include "battle/in_game_tip_text_ui.h"
#include "battle/in_game_anim_view.h"
#include "battle/in_game_pool_manager.h"
#include "battle/in_game_shop_npc_control.h"
#include "battle/map_range.h"
#include "battle/medical_bullet.h"
#include "battle/mines_in_stage.h"
#include "battle/monster_pool.h"
#include "battle/pickups.h"
#include "battle/spawn_mark.h"
#include "battle/wooden_chest.h"
#include "engine/physics/physics2d.h"
#include "engine/render/graphics.h"
#include "engine/templates.h"
#include "framework/circle_path.h"
#include "framework/layers.h"

namespace battle {

void RegisterBattleComponents() {
  using engine::ComponentRegistry;
  // These two calls come before the guard, so they run on every call, also when the battle's own
  // types are already present.
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  // One name stands for the whole block: MapRange is registered below and nowhere else in this
  // function, so finding it means an earlier call has passed here. Registering that name elsewhere
  // beforehand would skip all the battle types that follow.
  if (ComponentRegistry::Has("MapRange")) return;
  ComponentRegistry::Register<GameMap>("GameMap");
  ComponentRegistry::Register<MapRange>("MapRange");
  ComponentRegistry::Register<GameCamera>("GameCamera");
  ComponentRegistry::Register<FixedCameraFollow>("FixedCameraFollow");
  ComponentRegistry::Register<GameCameraFollow>("GameCameraFollow");
  ComponentRegistry::Register<OrbitCamera>("OrbitCamera");
  ComponentRegistry::Register<EnvironmentControl>("EnvironmentControl");
  ComponentRegistry::Register<InGamePoolManager>("InGamePoolManager");
  ComponentRegistry::Register<TimelineCompletedHelper>("TimelineCompletedHelper");
  ComponentRegistry::Register<FirstEnterAnimHelperAsset>("FirstEnterAnimHelperAsset");
  ComponentRegistry::Register<MonsterPool>("MonsterPool");
  ComponentRegistry::Register<InGameEffect>("InGameEffect");
  ComponentRegistry::Register<SpawnMark>("SpawnMark");
  ComponentRegistry::Register<RangeCircleMark>("RangeCircleMark");
  ComponentRegistry::Register<RangeSectorMark>("RangeSectorMark");
  ComponentRegistry::Register<XpStone>("XpStone");
  ComponentRegistry::Register<SupplyStone>("SupplyStone");
  ComponentRegistry::Register<BoxStone>("BoxStone");
  ComponentRegistry::Register<ADBoxStone>("ADBoxStone");
  ComponentRegistry::Register<CoinStone>("CoinStone");
  ComponentRegistry::Register<CommonRewardStone>("CommonRewardStone");
  ComponentRegistry::Register<MagnetStone>("MagnetStone");
  ComponentRegistry::Register<WorldText>("WorldText");
  ComponentRegistry::Register<TipsText>("TipsText");
  ComponentRegistry::Register<CoinTipsText>("CoinTipsText");
  ComponentRegistry::Register<CrystalTipsText>("CrystalTipsText");
  ComponentRegistry::Register<AttTipsText>("AttTipsText");
  ComponentRegistry::Register<InGameTipTextUI>("InGameTipTextUI");
  ComponentRegistry::Register<WoodenChest>("WoodenChest");
  ComponentRegistry::Register<MedicalBullet>("MedicalBullet");
  ComponentRegistry::Register<MinesInStage>("MinesInStage");
  ComponentRegistry::Register<InGameAudio>("InGameAudio");
  ComponentRegistry::Register<ShopNPC>("ShopNPC");
  ComponentRegistry::Register<GameADBuild>("GameADBuild");
  // This type belongs to the framework and may already be registered under its name, so it gets
  // its own check instead of relying on the one for MapRange.
  if (!ComponentRegistry::Has("ScaleRangeSetter"))
    ComponentRegistry::Register<framework::ScaleRangeSetter>("ScaleRangeSetter");
}

void ConfigureBattleLayers() {
  using L = framework::Layers;
  engine::Physics2D& world = engine::Physics2D::Get();
  // Turns a list of layer numbers into a mask with one bit per layer: layers 3 and 5 give 8 + 32 =
  // 40. A layer listed twice sets the same bit again and changes nothing.
  auto bits = [](std::initializer_list<int> layers) {
    engine::LayerMask m = 0;
    // The shift is only defined for layer numbers from 0 up to the width of unsigned minus one,
    // which is 31 on the usual platforms.
    for (int l : layers) m |= 1u << static_cast<unsigned>(l);
    return m;
  };
  // Each pair below is entered from both sides, for example DEFAULT lists PLAYER and PLAYER lists
  // DEFAULT. Keep both rows in step when changing one. PLAYER_WEAPON is absent here, so the hero's
  // weapons do not meet this layer.
  world.SetLayerCollisionMask(L::DEFAULT, bits({L::PLAYER, L::MONSTER}));
  world.SetLayerCollisionMask(L::PLAYER_WEAPON, bits({L::MONSTER, L::FIXED_MONSTER, L::STAGE_COMMON}));
  world.SetLayerCollisionMask(L::PLAYER, bits({L::DEFAULT, L::MONSTER, L::FIXED_MONSTER, L::MONSTER_WEAPON}));
  // MONSTER lists itself, so monsters meet each other, whereas FIXED_MONSTER further down does not
  // list itself.
  world.SetLayerCollisionMask(L::MONSTER, bits({L::DEFAULT, L::PLAYER_WEAPON, L::PLAYER, L::MONSTER, L::FIXED_MONSTER}));
  world.SetLayerCollisionMask(L::XP_STONE, bits({L::XP_STONE_TRIGGER}));
  world.SetLayerCollisionMask(L::XP_STONE_TRIGGER, bits({L::XP_STONE, L::STAGE_COMMON}));
  world.SetLayerCollisionMask(L::STAGE_COMMON, bits({L::PLAYER_WEAPON, L::XP_STONE_TRIGGER}));
  // A zero mask has no bit set, so the layer meets nothing; no other row names SPAWN_AREA or TOWER
  // either.
  world.SetLayerCollisionMask(L::SPAWN_AREA, 0);
  world.SetLayerCollisionMask(L::SUPPLY_STONE, bits({L::SUPPLY_STONE_TRIGGER}));
  world.SetLayerCollisionMask(L::SUPPLY_STONE_TRIGGER, bits({L::SUPPLY_STONE}));
  world.SetLayerCollisionMask(L::MONSTER_WEAPON, bits({L::PLAYER}));
  world.SetLayerCollisionMask(L::TOWER, 0);
  world.SetLayerCollisionMask(L::FIXED_MONSTER, bits({L::PLAYER_WEAPON, L::PLAYER, L::MONSTER}));
}

}  // namespace battle
