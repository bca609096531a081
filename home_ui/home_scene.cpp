/*
 * Fills the component registry and then assembles the home scene in code: the page manager with
 * its overlay layers, the resource provider, the home element with its map and camera, and the
 * element list. Registration comes first because templates name their components by the registered
 * strings. The home object stays inactive while its map, camera and resource context are put in
 * place; the element list then receives it, and it is switched on last. A missing coin layer,
 * resource provider or map template is logged and building goes on.
 */
#include "home_ui/home_scene.h"

#include <vector>

#include "engine/console.h"
#include "engine/render/camera.h"
#include "engine/templates.h"
#include "framework/pool_manager.h"
#include "framework/scene_element_manager.h"
#include "framework/ui_components.h"
#include "framework/ui_manager.h"
#include "home_ui/basic_attribute_strip.h"
#include "home_ui/coin_fly_anim.h"
#include "home_ui/goods_strip.h"
#include "home/red_point_node.h"
#include "home_ui/equip_merge_page.h"
#include "home_ui/equip_strip.h"
#include "home_ui/home.h"
#include "home_ui/home_currency_anim_page.h"
#include "home_ui/home_equip_ui.h"
#include "home_ui/home_equip_upgrade_page.h"
#include "home_ui/home_get_reward_page.h"
#include "home_ui/home_info_node_tip.h"
#include "home_ui/home_ui_anims.h"
#include "home_ui/mutex_button.h"
#include "home_ui/number_displayer.h"
#include "home_ui/resource_provider.h"
#include "home_ui/tab_selected_button.h"
#include "home_ui/hero_screens.h"
#include "home_ui/home_hall_ui.h"
#include "home_ui/home_joystick_ui.h"
#include "home_ui/home_main_ui.h"
#include "home_ui/home_player_upgrade_page.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/home_unlock_tip_page.h"
#include "home_ui/input_controller.h"
#include "home_ui/map_controller.h"
#include "home_ui/map_label.h"
#include "home_ui/player_controller.h"
#include "home_ui/tip_trigger.h"

namespace home_ui {

// The framework's own UI components go in first, then the home's, with the hero screens adding
// theirs through a separate function. PoolManager is the one entry here checked with Has, so a
// registration already made under that name is kept.
void RegisterHomeComponents() {
  framework::RegisterFrameworkUIComponents();
  // The string is the name a template uses for the component, and nothing else ties the two
  // together: renaming one here means changing the templates that mention it as well.
  engine::ComponentRegistry::Register<InputController>("InputController");
  engine::ComponentRegistry::Register<PlayerController>("PlayerController");
  engine::ComponentRegistry::Register<MapController>("MapController");
  engine::ComponentRegistry::Register<MapBuild>("MapBuild");
  engine::ComponentRegistry::Register<MapLabel>("MapLabel");
  engine::ComponentRegistry::Register<BubbleAnim>("BubbleAnim");
  engine::ComponentRegistry::Register<WaitBiuding>("WaitBiuding");
  engine::ComponentRegistry::Register<CharacterDetect>("CharacterDetect");
  engine::ComponentRegistry::Register<TipTrigger>("TipTrigger");
  engine::ComponentRegistry::Register<HomeJoystickUI>("HomeJoystickUI");
  engine::ComponentRegistry::Register<HomeHallUI>("HomeHallUI");
  engine::ComponentRegistry::Register<HomeMainUI>("HomeMainUI");
  // Shared widgets and small pages.
  engine::ComponentRegistry::Register<ResourceProvider>("ResourceProvider");
  engine::ComponentRegistry::Register<GoodsStrip>("GoodsStrip");
  engine::ComponentRegistry::Register<BasicAttributeStrip>("BasicAttributeStrip");
  engine::ComponentRegistry::Register<MutexButton>("MutexButton");
  engine::ComponentRegistry::Register<DailyMutexAnim>("DailyMutexAnim");
  engine::ComponentRegistry::Register<HallMutexAnim>("HallMutexAnim");
  engine::ComponentRegistry::Register<TabSelectedButton>("TabSelectedButton");
  engine::ComponentRegistry::Register<TabSelectedButtonGroup>("TabSelectedButtonGroup");
  // This animation, the text flicker and the iPad camera scaler do their work from OnEnable, so
  // placing one of them on an object in a template is enough to make it act; no page has to start
  // it.
  engine::ComponentRegistry::Register<TipAnim>("TipAnim");
  engine::ComponentRegistry::Register<TextFlickerAnim>("TextFlickerAnim");
  engine::ComponentRegistry::Register<IpadCameraScaler>("IpadCameraScaler");
  engine::ComponentRegistry::Register<HomeGetRewardPage>("HomeGetRewardPage");
  engine::ComponentRegistry::Register<HomeInfoNodeTip>("HomeInfoNodeTip");
  engine::ComponentRegistry::Register<HomePlayerUpgradePage>("HomePlayerUpgradePage");
  engine::ComponentRegistry::Register<HomeUnlockTipPage>("HomeUnlockTipPage");
  engine::ComponentRegistry::Register<HomeCurrencyAnimPage>("HomeCurrencyAnimPage");
  // Number displayers and the coin bar.
  engine::ComponentRegistry::Register<IntNumberDisplayer>("IntNumberDisplayer");
  engine::ComponentRegistry::Register<FloatNumberDisplayer>("FloatNumberDisplayer");
  engine::ComponentRegistry::Register<NumberScaleAnim>("NumberScaleAnim");
  engine::ComponentRegistry::Register<CurrencyDisplayer>("CurrencyDisplayer");
  engine::ComponentRegistry::Register<NumberDisplayerTest>("NumberDisplayerTest");
  engine::ComponentRegistry::Register<CoinDisplayBar>("CoinDisplayBar");
  engine::ComponentRegistry::Register<CoinFlyUnit>("CoinFlyUnit");
  engine::ComponentRegistry::Register<CoinFlyAnim>("CoinFlyAnim");
  // The coin flight's pool lives beside its player.
  if (!engine::ComponentRegistry::Has("PoolManager"))
    engine::ComponentRegistry::Register<framework::PoolManager>("PoolManager");
  // Components of the hero screens are listed in that function, not here, so a name absent from
  // this list may still be registered.
  RegisterHeroScreenComponents();
  engine::ComponentRegistry::Register<home::RedPointNode>("RedPointNode");
  engine::ComponentRegistry::Register<EquipStrip>("EquipStrip");
  engine::ComponentRegistry::Register<HomeEquipUI>("HomeEquipUI");
  engine::ComponentRegistry::Register<HomeEquipDisplayUI>("HomeEquipDisplayUI");
  engine::ComponentRegistry::Register<BackpackStrip>("BackpackStrip");
  engine::ComponentRegistry::Register<BlueprintStrip>("BlueprintStrip");
  engine::ComponentRegistry::Register<EquipMergePage>("EquipMergePage");
  engine::ComponentRegistry::Register<EquipMergeInfo>("EquipMergeInfo");
  engine::ComponentRegistry::Register<HomeEquipMergeSucceedPage>("HomeEquipMergeSucceedPage");
  engine::ComponentRegistry::Register<HomeEquipUpgradePage>("HomeEquipUpgradePage");
  engine::ComponentRegistry::Register<InfoStrip>("InfoStrip");
  engine::ComponentRegistry::Register<PropertyStrip>("PropertyStrip");
  engine::ComponentRegistry::Register<HomeEquipDegradePage>("HomeEquipDegradePage");
}

Home* BuildHomeScene() {
  // Has to precede the first Instantiate below, since the templates' components are looked up in
  // the registry by name.
  RegisterHomeComponents();
  // Parent of the overlay layers too. The coin flights are instantiated under it before the
  // tutorial, and that order matters for the tutorial lying on top.
  engine::GameObject* pages = engine::GameObject::Create("UIManager");
  pages->AddComponent<framework::UIManager>();
  // The coin flights of the header's coin bar, over the pages.
  if (!engine::Templates::Instantiate(std::string("Home/CoinFlyLayer"), pages->transform()))
    engine::Console::Error("Home: the template Home/CoinFlyLayer is missing");
  // The home tutorial's layer over the page layers and the coin flights; it registers itself with
  // the element.
  engine::Templates::Instantiate(std::string("ui/HomeNewPlayerGuideUI"), pages->transform());
  // Created before the home element, because the SetContext call further down reaches it through
  // its Instance.
  if (!engine::Templates::Instantiate(std::string("Home/ResourceProvider")))
    engine::Console::Error("Home: the template Home/ResourceProvider is missing");
  engine::GameObject* homeObject = engine::GameObject::Create("Home");
  homeObject->SetActive(false);  // enabled once the element list has initialised it
  // Added by its C++ type, not built from a template; the map template then becomes its child.
  Home* home = homeObject->AddComponent<Home>();
  home->ID = "Home";
  // The parent is still inactive, so nothing in the map is active in the hierarchy until the
  // element is switched on at the end.
  engine::GameObject* map = engine::Templates::Instantiate(std::string("Home/HomeMap"), homeObject->transform());
  if (!map) engine::Console::Error("Home: the map template Home/HomeMap is missing");
  // The camera and the player are nodes of the map template and are searched for by name below the
  // element. Without the map there is no camera node, and the whole block is skipped.
  if (engine::GameObject* cameraObject = FindNode(homeObject, "PlayerCamera")) {
    if (auto* camera = cameraObject->GetComponent<engine::Camera>()) {
      home->PlayerCamera = camera;
      // The target must be set before the snap, which places the camera on it at once; in the
      // other order the camera would snap without the player as its target and still have to
      // travel there.
      camera->SetFollowTarget(FindNode(homeObject, "Player"));
      camera->SnapToTarget();
    }
  }
  // Null when the template above was missing; the scene is then built without a resource context.
  if (ResourceProvider* res = ResourceProvider::Instance()) res->SetContext(home);
  engine::GameObject* elements = engine::GameObject::Create("SceneElements");
  // Handed over only now, when the map, PlayerCamera and the resource context are set, so the
  // element's initialisation can use them.
  elements->AddComponent<framework::SceneElementConfig>(std::vector<framework::SceneElement*>{home});
  // Must stay after the element list: enabling earlier would run the element and its map before
  // they are initialised.
  homeObject->SetActive(true);
  return home;
}

}  // namespace home_ui
