/*
 * Builds the battle scene in code: shared rule components on one root object, then separate
 * objects for flow, camera and game, and last the object that lists them as scene elements. The
 * parts struct carries the pointers through the build, to the caller's callback and back to the
 * caller.
 */
#include "battle/battle_scene.h"

#include <vector>

#include "battle/att_group.h"
#include "battle/character_special_action_handler.h"
#include "battle/equip_att_special_action_handler.h"
#include "battle/fight_flow.h"
#include "battle/game_camera.h"
#include "battle/in_game.h"
#include "battle/in_game_audio.h"
#include "battle/in_game_controls.h"
#include "battle/in_game_effect.h"
#include "battle/in_game_tip_text_ui.h"
#include "battle/props_special_action_handler.h"
#include "framework/scene_element_manager.h"

namespace battle {

BattleSceneParts BuildBattleScene(const std::function<void(BattleSceneParts&)>& addSides) {
  BattleSceneParts parts;
  parts.Root = engine::GameObject::Create("Battle");
  parts.Root->AddComponent<AttGroup>();
  parts.Root->AddComponent<CharacterSpecialActionHandler>();
  parts.Root->AddComponent<EquipAttSpecialActionHandler>();
  parts.Root->AddComponent<PropsSpecialActionHandler>();
  parts.Root->AddComponent<InGameAudio>();
  parts.Root->AddComponent<InGameTipTextUI>();
  parts.Root->AddComponent<InGameMaterialProvider>();  // the weapons' quality outlines
  engine::GameObject* flowObject = engine::GameObject::Create("FightFlow");
  parts.Flow = flowObject->AddComponent<FightFlow>();
  parts.Flow->ID = "FightFlow";
  engine::GameObject* cameraObject = engine::GameObject::Create("GameCamera");
  cameraObject->AddComponent<FixedCameraFollow>();
  parts.Camera = cameraObject->AddComponent<GameCamera>();
  parts.Camera->ID = "GameCamera";
  engine::GameObject* gameObject = engine::GameObject::Create("InGame");
  parts.Game = gameObject->AddComponent<InGame>();
  parts.Game->ID = "InGame";
  // The callback receives Flow, Camera and Game already set and may fill in Hero, which the list
  // below reads. An empty function is skipped because calling one would throw.
  if (addSides) addSides(parts);
  engine::GameObject* elements = engine::GameObject::Create("SceneElements");
  std::vector<framework::SceneElement*> list{parts.Flow};
  // A missing hero is left out so the list holds no null: it has four entries with a hero, placed
  // between flow and camera, and three without.
  if (parts.Hero) list.push_back(parts.Hero);
  list.push_back(parts.Camera);
  list.push_back(parts.Game);
  elements->AddComponent<framework::SceneElementConfig>(list);
  elements->AddComponent<InGameScene>();
  return parts;
}

}  // namespace battle
