#include "battle/battle_components.h"

#include "battle/game_camera.h"
#include "battle/game_map.h"
#include "battle/in_game_ad_build_control.h"
#include "battle/in_game_audio.h"
#include "battle/in_game_effect.h"
#include "battle/in_game_tip_text_ui.h"
#include "battle/in_game_pool_manager.h"
#include "battle/in_game_shop_npc_control.h"
#include "battle/map_range.h"
#include "battle/monster_pool.h"
#include "battle/pickups.h"
#include "battle/spawn_mark.h"
#include "battle/wooden_chest.h"
#include "engine/physics/physics2d.h"
#include "engine/render/graphics.h"
#include "engine/templates.h"
#include "framework/circle_path.h"

namespace battle {

void RegisterBattleComponents() {
  using engine::ComponentRegistry;
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  if (ComponentRegistry::Has("MapRange")) return;
  ComponentRegistry::Register<GameMap>("GameMap");
  ComponentRegistry::Register<MapRange>("MapRange");
  ComponentRegistry::Register<GameCamera>("GameCamera");
  ComponentRegistry::Register<FixedCameraFollow>("FixedCameraFollow");
  ComponentRegistry::Register<GameCameraFollow>("GameCameraFollow");
  ComponentRegistry::Register<OrbitCamera>("OrbitCamera");
  ComponentRegistry::Register<EnvironmentControl>("EnvironmentControl");
  ComponentRegistry::Register<InGamePoolManager>("InGamePoolManager");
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
  ComponentRegistry::Register<InGameAudio>("InGameAudio");
  ComponentRegistry::Register<ShopNPC>("ShopNPC");
  ComponentRegistry::Register<GameADBuild>("GameADBuild");
  if (!ComponentRegistry::Has("ScaleRangeSetter"))
    ComponentRegistry::Register<framework::ScaleRangeSetter>("ScaleRangeSetter");
}

}  // namespace battle
