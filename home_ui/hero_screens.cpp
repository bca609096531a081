/*
 * Registers the hero screens' component types with the engine's ComponentRegistry, each under a
 * text name, in a single call.
 */
#include "home_ui/hero_screens.h"

#include "battle_ui/in_game_att_view_ui.h"
#include "engine/templates.h"
#include "home/red_point_node.h"
#include "home_ui/character_info_ui.h"
#include "home_ui/home_character_ui.h"
#include "home_ui/home_new_player_guide_ui.h"
#include "home_ui/home_property_page.h"
#include "home_ui/home_unlock_hero_page.h"

namespace home_ui {

void RegisterHeroScreenComponents() {
  using engine::ComponentRegistry;
  // The name is a separate string, so renaming a class does not change it; templates that use the
  // name depend on its exact spelling.
  ComponentRegistry::Register<HomeCharacterUI>("HomeCharacterUI");
  ComponentRegistry::Register<CharacterStrip>("CharacterStrip");
  ComponentRegistry::Register<CharacterInfoUI>("CharacterInfoUI");
  ComponentRegistry::Register<HeroUpgrade>("HeroUpgrade");
  ComponentRegistry::Register<NumericalStrip>("NumericalStrip");
  ComponentRegistry::Register<HomePropertyPage>("HomePropertyPage");
  ComponentRegistry::Register<HomeUnlockHeroPage>("HomeUnlockHeroPage");
  ComponentRegistry::Register<HomeNewPlayerGuideUI>("HomeNewPlayerGuideUI");
  ComponentRegistry::Register<HandTipAnim>("HandTipAnim");
  // Types from the home and battle_ui namespaces go in under bare names, so all of these share one
  // flat set in which each name has to be distinct.
  ComponentRegistry::Register<home::RedPointNode>("RedPointNode");
  ComponentRegistry::Register<battle_ui::InGameAttributeStrip>("InGameAttributeStrip");
  ComponentRegistry::Register<battle_ui::AttributesDetailPanel>("AttributesDetailPanel");
}

}  // namespace home_ui
