// The home scene as the player meets it: the element in Standby with its HUD, walking by the
// joystick inside the walled map, standing in a building's zone, and the play button that spends
// energy and hands the hero over to a battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/analytics_outlet.h"
#include "framework/app.h"
#include "framework/dialog.h"
#include "framework/persistence_data.h"
#include "framework/scene_element_manager.h"
#include "framework/screen_size_fitter.h"
#include "framework/ui_manager.h"
#include "home/activity_system.h"
#include "home/chapter_system.h"
#include "home/leaf_system.h"
#include "home/mainline_task_system.h"
#include "home/map_system.h"
#include "home/shop_system.h"
#include "home_ui/coin_fly_anim.h"
#include "home_ui/currency_text_helper.h"
#include "home_ui/home.h"
#include "home_ui/home_hall_ui.h"
#include "home_ui/home_joystick_ui.h"
#include "home_ui/home_main_ui.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/input_controller.h"
#include "home_ui/map_controller.h"
#include "framework/localization_manager.h"
#include "home_ui/map_label.h"
#include "home_ui/player_controller.h"
#include "support/engine_fixture.h"
#include "support/analytics_records.h"
#include "support/home_page_fixture.h"
#include "support/screen_pictures.h"
#include "tools/game_composition.h"

namespace {

using framework::App;
using framework::UIManager;
using framework::UIName;
using home_ui::Home;

class HomeScene : public test_support::HomePageFixture {
 protected:
  void SetUp() override {
    HomePageFixture::SetUp();
    RecordAnalytics();
  }
  void TearDown() override {
    graphics.reset();
    HomePageFixture::TearDown();
  }

  // Loads the home (no buildings unless asked) and lets its first frames run.
  void EnterHome(int buildings = 0, bool firstVisit = false) { HomePageFixture::EnterHome(buildings, firstVisit); }
  home_ui::PlayerController* Hero() { return home->GetController<home_ui::PlayerController>(); }
  home_ui::HomeMainUI* Hud() { return dynamic_cast<home_ui::HomeMainUI*>(UIManager::Instance()->GetOpened(UIName::HomeMainUI)); }
  home_ui::HomeHallUI* Hall() { return dynamic_cast<home_ui::HomeHallUI*>(UIManager::Instance()->GetOpened(UIName::HomeHallUI)); }
  home::LeafSystem& Leaf() { return App::Instance().GetSystem<home::LeafSystem>(); }
  std::unique_ptr<engine::Graphics> graphics;
};

TEST_F(HomeScene, EnteringTheHomeStandsByWithTheHeaderAndTheMainHud) {
  EnterHome(0, true);
  EXPECT_EQ(home->StateModel().CurrentState(), home_ui::HomeState::Standby);
  ASSERT_NE(Hall(), nullptr);
  ASSERT_NE(Hud(), nullptr);
  EXPECT_EQ(Hud()->_context, home);
  EXPECT_NE(Hud()->Joystick.Get(), nullptr);
  EXPECT_EQ(Hall()->LeafText()->text(), std::to_string(Leaf().LeafValue()) + "/" +
                                             std::to_string(Leaf().MaxLeafValue->Value()));
  EXPECT_EQ(test_support::RecordedEvents("GameFlow_EnterHome").size(), 1u);
  // The first visit's guided opening: the hero at its start, the flag spent before any wait, the
  // screen blocked until the opening has run.
  EXPECT_FALSE(home->Model()->IsFirstBackHome.Value());
  EXPECT_NEAR(Hero()->transform()->position().x, 4.5f, 0.2f);
  EXPECT_TRUE(Hall()->GlobeMask->activeSelf());
  StepSeconds(8.0f);
  EXPECT_FALSE(Hall()->GlobeMask->activeSelf());

  // Coins follow the currency live: a gain flies coins to the header's coin bar, which then counts
  // up to the total, shortened past 9999.
  const std::string before = Hall()->CoinText()->text();
  App::Instance().CurrencyModel().AddCoin(15500, "test");
  EXPECT_EQ(Hall()->CoinText()->text(), before) << "the count waits for its coins";
  ASSERT_NE(home_ui::CoinFlyAnim::Instance(), nullptr);
  EXPECT_GT(home_ui::CoinFlyAnim::Instance()->FlightsRunning(), 0) << "the home scene flies the coins";
  StepSeconds(5.0f);
  EXPECT_EQ(home_ui::CoinFlyAnim::Instance()->FlightsRunning(), 0);
  EXPECT_EQ(Hall()->CoinText()->text(), home_ui::CurrencyTextHelper::HandleCurrency(App::Instance().CurrencyModel().CoinNum()));
}

TEST_F(HomeScene, ASecondLoadGivesAFreshModelAndKeepsTheFirstVisitFlag) {
  EnterHome(0, true);
  home->Model()->TempSelectCharacter(framework::CharacterName::Ranger);
  test_support::HomePageFixture::SkipEntryPopUps();
  ASSERT_TRUE(engine().LoadSceneImmediate("Home"));
  StepFrames(3);
  home = framework::SceneElementManager::Instance().Resolve<Home>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(static_cast<int>(home->Model()->TempSelectCharacter()), 0);
  EXPECT_FALSE(home->Model()->IsFirstBackHome.Value());
  EXPECT_EQ(UIManager::Instance()->ActiveCount(), 3);  // header, HUD and item tip; nothing carried over
  EXPECT_EQ(test_support::RecordedEvents("GameFlow_EnterHome").size(), 1u) << "once per installation";
}

TEST_F(HomeScene, CurrencyTextsShortenLargeAmounts) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {9999, "9999"}, {10000, "10K"}, {15500, "15.5K"}, {19960, "20K"}, {999999, "1000K"}, {2500000, "2.5M"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(home_ui::CurrencyTextHelper::HandleCurrency(value), text) << value;
}

TEST_F(HomeScene, TheJoystickWalksTheHeroWhoStaysInsideTheWalls) {
  EnterHome();
  home_ui::HomeJoystickUI* joystick = Hud()->Joystick.Get();
  ASSERT_NE(joystick, nullptr);

  joystick->SetKnob({400, 0});  // beyond the rim: the knob stops there, the direction is a unit
  EXPECT_NEAR(joystick->JoystickDir.Length(), 1.0f, 1e-4f);
  const engine::Vec2 start = Hero()->transform()->position();
  StepSeconds(0.5f);
  EXPECT_GT(Hero()->transform()->position().x, start.x + 0.5f);
  EXPECT_GT(Hero()->transform()->localScale.x, 0);  // facing right

  joystick->SetKnob({-100, -60});
  StepSeconds(12.0f);  // long enough to cross the whole map
  const engine::Vec2 end = Hero()->transform()->position();
  EXPECT_GT(end.x, -8.0f);
  EXPECT_GT(end.y, -13.0f);
  EXPECT_LT(Hero()->transform()->localScale.x, 0);  // facing left

  // Releasing stops the hero; the facing stays.
  engine::ui::PointerEventData e;
  joystick->OnEndDrag(e);
  StepSeconds(0.5f);
  const engine::Vec2 still = Hero()->transform()->position();
  StepSeconds(0.5f);
  EXPECT_NEAR(engine::Vec2::Distance(still, Hero()->transform()->position()), 0.0f, 1e-3f);
  EXPECT_LT(Hero()->transform()->localScale.x, 0);
}

TEST_F(HomeScene, StandingStillInABuildingZoneOpensItsPageAfterASecond) {
  EnterHome(7);
  std::vector<UIName> opened;
  Hero()->OnStandOpen.Add([&](UIName name) { opened.push_back(name); });
  engine::GameObject* shop = home_ui::FindNode(home->gameObject(), "ShopBuild");
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->activeInHierarchy());
  engine::GameObject* zone = home_ui::FindNode(shop, "Zone");
  Hero()->GetComponent<engine::Rigidbody2D>()->setPosition(zone->transform()->position());

  StepSeconds(0.5f);
  EXPECT_TRUE(Hero()->SliderRunning());
  EXPECT_TRUE(opened.empty());
  StepSeconds(0.7f);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], UIName::HomeShopUI);
  EXPECT_EQ(Count("HomeUI_Stand"), 1);

  // Moving cancels and resets the timer.
  Hud()->Joystick->SetKnob({0, -100});
  StepFrames(3);
  EXPECT_FALSE(Hero()->SliderRunning());
  EXPECT_EQ(Hero()->SliderTime(), 0.0f);
}

TEST_F(HomeScene, WithoutBuildsNoBuildingStandsButThePlayBuildingDoes) {
  EnterHome(0);
  for (home_ui::MapBuild* build : home->GetController<home_ui::MapController>()->_mapBuilds)
    EXPECT_FALSE(build->gameObject()->activeSelf()) << build->gameObject()->name();
  EXPECT_TRUE(home_ui::FindNode(home->gameObject(), "PlayBuild")->activeInHierarchy());
}

// The text a map label shows, or why it shows none.
std::string MapLabelText(engine::GameObject* node) {
  auto* label = node ? node->GetComponent<home_ui::MapLabel>() : nullptr;
  if (!label) return "(no label)";
  return label->isActiveAndEnabled() ? label->Text : "(hidden)";
}

TEST_F(HomeScene, TheSiteSaysWhatToTapToBuild) {
  // A new home: the first task builds the first building, so the site stands where it will rise.
  EnterHome(0);
  auto* map = home->GetController<home_ui::MapController>();
  engine::GameObject* site = map->_waitUnlcokBuild->gameObject();
  ASSERT_TRUE(site->activeInHierarchy());
  EXPECT_EQ(MapLabelText(home_ui::FindNode(site, "BuildLabel")), "Build");
  EXPECT_EQ(MapLabelText(home_ui::FindNode(map->WaitkBuildTip.Get(), "Text")), "Tap to build");
  EXPECT_EQ(MapLabelText(home_ui::FindNode(home_ui::FindNode(home->gameObject(), "PlayBuild"), "Name")), "To Battle");
}

TEST_F(HomeScene, EveryBuildingShowsItsOwnNameInThePlayersLanguage) {
  EnterHome(7);
  const std::vector<std::string> names = {"Shop", "Tavern", "Forge", "Task Board", "Patrol Camp", "Treasury",
                                          "Challenge Gate"};
  auto* map = home->GetController<home_ui::MapController>();
  ASSERT_EQ(map->_mapBuilds.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(MapLabelText(home_ui::FindNode(map->_mapBuilds[i]->gameObject(), "Name")), names[i]);
  framework::LocalizationManager::Instance().SetLanguage("cn");
  EXPECT_EQ(MapLabelText(home_ui::FindNode(map->_mapBuilds[0]->gameObject(), "Name")), "商店");
}

TEST_F(HomeScene, TappingTheConstructionSiteRaisesTheNextBuilding) {
  // The chain at its second build task (building 2), the first building standing.
  auto& chain = App::Instance().GetSystem<home::MainlineTaskSystem>();
  chain.AddTaskLabel();
  chain.AddTaskLabel();
  ASSERT_EQ(chain.GetCurrentTaskData()->TaskType, 1);
  ASSERT_EQ(chain.GetCurrentTaskData()->TaskGuideTag, 2);
  EnterHome(1);
  auto* map = home->GetController<home_ui::MapController>();
  ASSERT_NE(map->_waitUnlcokBuild, nullptr);
  engine::GameObject* site = map->_waitUnlcokBuild->gameObject();
  ASSERT_TRUE(site->activeSelf());
  EXPECT_NEAR(engine::Vec2::Distance(site->transform()->position(), map->_mapBuilds[1]->transform()->position()), 0, 1e-3f);

  // A tap on the site's marker, through the home's camera.
  engine::GameObject* marker = home_ui::FindNode(site, "_waitUnlockButton");
  engine::Camera* camera = home->PlayerCamera.Get();
  ASSERT_NE(camera, nullptr);
  const engine::Vec2 screen = camera->WorldToScreenPoint(marker->transform()->position());
  ASSERT_TRUE(home_ui::ClickMarkerAt(camera, screen));
  EXPECT_TRUE(home_ui::ClickMarkerAt(camera, screen));  // a second tap while building is ignored
  int buildSounds = 0;
  if (engine::Audio* audio = engine::Audio::Current())
    for (const engine::AudioEvent& e : audio->history())
      buildSounds += e.kind == engine::AudioEvent::Kind::OneShot && e.clip == "BuildHouse";
  EXPECT_EQ(buildSounds, 1) << "the build sounds once";
  StepSeconds(1.0f);
  EXPECT_FALSE(map->_mapBuilds[1]->gameObject()->activeSelf());
  StepSeconds(1.2f);
  EXPECT_EQ(App::Instance().GetSystem<home::MapSystem>().BuildUnlockLabel->Value(), 2);
  EXPECT_TRUE(map->_mapBuilds[1]->gameObject()->activeSelf());
  EXPECT_EQ(test_support::RecordedEvents("UnlockBuild"), std::vector<std::string>{"buildID=2"}) << "the new count";
  // The build is the task's progress; the site waits for the reward to be claimed.
  EXPECT_TRUE(chain.IsCurrentTaskComplete());
  EXPECT_FALSE(site->activeSelf());
  EXPECT_FALSE(home_ui::ClickMarkerAt(camera, screen));
  map->UnlockBuild();  // nothing is due: no second building for the same task
  StepSeconds(2.2f);
  EXPECT_EQ(App::Instance().GetSystem<home::MapSystem>().BuildUnlockLabel->Value(), 2);
  // Claimed: the chain moves to a task that builds nothing, so the site stays away.
  const int claimed = chain.GetCurrentTaskData()->InitID;
  Hud()->GetMainLineTaskReward();
  EXPECT_EQ(test_support::RecordedEvents("MainLineTask"), std::vector<std::string>{"taskID=" + std::to_string(claimed)});
  EXPECT_NE(chain.GetCurrentTaskData()->TaskType, 1);
  EXPECT_FALSE(site->activeSelf());
  EXPECT_TRUE(map->_mapBuilds[1]->gameObject()->activeSelf());
}

TEST_F(HomeScene, TheFirstBuildIsTheFirstTaskAndTheShopStaysLockedUntilItsFirstTab) {
  EnterHome(0);
  auto* map = home->GetController<home_ui::MapController>();
  engine::GameObject* site = map->_waitUnlcokBuild->gameObject();
  ASSERT_TRUE(site->activeSelf());
  EXPECT_NEAR(engine::Vec2::Distance(site->transform()->position(), map->_mapBuilds[0]->transform()->position()), 0, 1e-3f);
  auto& shop = App::Instance().GetSystem<home::ShopSystem>();
  ASSERT_EQ(shop.StoreUnlockProgress->Value(), 0);
  auto headerButton = [this](const char* name) {
    return home_ui::FindNodeComponent<engine::ui::Button>(Hall()->gameObject(), name);
  };
  map->UnlockBuild();
  StepSeconds(2.2f);
  EXPECT_TRUE(map->_mapBuilds[0]->gameObject()->activeSelf());
  EXPECT_TRUE(App::Instance().GetSystem<home::MainlineTaskSystem>().IsCurrentTaskComplete());
  EXPECT_EQ(shop.StoreUnlockProgress->Value(), 0) << "the first building opens no shop tab";
  headerButton("_coinButton")->onClick.Invoke();
  StepFrames(2);
  EXPECT_EQ(UIManager::Instance()->GetOpened(UIName::HomeShopUI), nullptr) << "no shop before its first tab opens";
  shop.StoreUnlockProgress->Value(1);
  headerButton("_diamondButton")->onClick.Invoke();
  StepFrames(2);
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomeShopUI), nullptr);
}

// Every build task of the chain in turn: the buildings of guide tags 3, 6 and 7 each open one more
// shop tab, the others none; a building with a HUD button shows it once it stands.
TEST_F(HomeScene, EachBuildOpensTheShopTabsOfItsGuideTagAndShowsItsHudButton) {
  auto& chain = App::Instance().GetSystem<home::MainlineTaskSystem>();
  auto& tabs = *App::Instance().GetSystem<home::ShopSystem>().StoreUnlockProgress;
  int buttons = 0;
  for (int tag = 1; tag <= 7; ++tag) {
    while (!chain.IsAllTaskComplete() &&
           !(chain.GetCurrentTaskData()->TaskType == 1 && chain.GetCurrentTaskData()->TaskGuideTag == tag))
      chain.AddTaskLabel();
    ASSERT_FALSE(chain.IsAllTaskComplete()) << "no build task for building " << tag;
    EnterHome(tag - 1);
    auto* map = home->GetController<home_ui::MapController>();
    ASSERT_TRUE(map->_waitUnlcokBuild->gameObject()->activeSelf()) << tag;
    home_ui::MapBuild* build = map->BuildAt(tag);
    ASSERT_NE(build, nullptr);
    engine::GameObject* button =
        build->_buttonPath.empty() ? nullptr : home_ui::FindPath(Hud()->gameObject(), build->_buttonPath);
    if (!build->_buttonPath.empty()) {
      ASSERT_NE(button, nullptr) << build->_buttonPath;
      button->SetActive(false);
      ++buttons;
    }
    const int before = tabs.Value();
    map->UnlockBuild();
    StepSeconds(2.2f);
    ASSERT_TRUE(build->gameObject()->activeSelf()) << tag;
    EXPECT_EQ(tabs.Value(), before + (tag == 3 || tag == 6 || tag == 7 ? 1 : 0)) << "building " << tag;
    if (button) {
      EXPECT_TRUE(button->activeSelf()) << build->_buttonPath;
    }
    chain.AddTaskLabel();
  }
  EXPECT_EQ(tabs.Value(), 3);
  EXPECT_GT(buttons, 0) << "the map's buildings bring HUD buttons";
}

TEST_F(HomeScene, WithEveryBuildingStandingTheSiteIsGone) {
  EnterHome(7);
  EXPECT_FALSE(home->GetController<home_ui::MapController>()->_waitUnlcokBuild->gameObject()->activeSelf());
}

TEST_F(HomeScene, ThePlayButtonSpendsFiveEnergyAndEntersTheBattle) {
  App::Instance().GetSystem<home::ChapterSystem>().UnlockChapterNumber->Value(1);
  EnterHome();
  Leaf().ConsumeLeaf(Leaf().LeafValue() - 5);  // exactly 5 left
  ASSERT_EQ(Leaf().LeafValue(), 5);
  // The play button opens the chapter list; the first row's play sends the hero off.
  Hud()->PlayButton()->onClick.Invoke();
  StepFrames(1);
  framework::UIBase<>* list = UIManager::Instance()->GetOpened(UIName::HomeChapterCheckPage);
  ASSERT_NE(list, nullptr);
  home_ui::FindNodeComponent<engine::ui::Button>(list->gameObject(), "_playButton")->onClick.Invoke();
  home->GetController<home_ui::MapController>()->StartTransportPlayer();  // a second start changes nothing
  EXPECT_TRUE(Hall()->GlobeMask->activeSelf());
  engine::ParticleEmitter* sendOff = home->GetController<home_ui::MapController>()->_transportpParticle.Get();
  ASSERT_NE(sendOff, nullptr);
  EXPECT_TRUE(sendOff->isPlaying()) << "the hand-over's effect plays where the hero stands";
  StepSeconds(1.5f);
  EXPECT_EQ(Leaf().LeafValue(), 5);  // spent when the hand-over ends
  EXPECT_EQ(engine().ActiveSceneName(), "Home");
  StepSeconds(2.0f);
  EXPECT_EQ(Leaf().LeafValue(), 0);
  StepSeconds(1.0f);
  EXPECT_EQ(engine().ActiveSceneName(), "InGame");
}

TEST_F(HomeScene, WithFourEnergyThePlayButtonOnlyTellsThePlayer) {
  EnterHome();
  Leaf().ConsumeLeaf(Leaf().LeafValue() - 4);
  Hud()->PlayButton()->onClick.Invoke();
  EXPECT_FALSE(Hall()->GlobeMask->activeSelf());
  StepSeconds(3.0f);
  EXPECT_EQ(Leaf().LeafValue(), 4);
  EXPECT_EQ(engine().ActiveSceneName(), "Home");
  EXPECT_TRUE(Hero()->CharacterCollider2D->enabled());
}

TEST_F(HomeScene, AnOffscreenPictureOfTheHomeIsNotBlank) {
  engine::GraphicsOptions options;
  options.profile = engine::DeviceProfile::Phone();
  graphics = test_support::OffscreenGraphics(options);
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";
  EnterHome(7);
  StepSeconds(0.5f);
  graphics->RenderFrame();
  const std::string file = (std::filesystem::path(dataDir().str()) / "home.png").string();
  ASSERT_TRUE(graphics->Screenshot(file));
  EXPECT_GT(test_support::DistinctColours(*graphics), 6);
}

}  // namespace

namespace {

TEST_F(HomeScene, TheDaysGiftMarkersStandUntilTakenAndOpenTheGiftPage) {
  auto& activity = App::Instance().GetSystem<home::ActivitySystem>();
  activity.SignGetState(4, true);  // the drift bottle was taken today
  EnterHome();
  engine::GameObject* bubble = home_ui::FindNode(home->gameObject(), "_bubbleButton");
  engine::GameObject* bottle = home_ui::FindNode(home->gameObject(), "_driftBottle");
  engine::GameObject* garland = home_ui::FindNode(home->gameObject(), "_garlandButton");
  ASSERT_TRUE(bubble && bottle && garland);
  EXPECT_TRUE(bubble->activeInHierarchy());
  EXPECT_FALSE(bottle->activeInHierarchy());
  EXPECT_TRUE(garland->activeInHierarchy());

  // The bubble drifts.
  const engine::Vec2 from = bubble->transform()->position();
  StepSeconds(1.0f);
  EXPECT_GT(engine::Vec2::Distance(from, bubble->transform()->position()), 0.01f);

  // A tap on the garland opens the gift page on gift 5.
  engine::Camera* camera = home->PlayerCamera.Get();
  ASSERT_NE(camera, nullptr);
  camera->transform()->setPosition(garland->transform()->position());
  StepFrames(1);
  ASSERT_TRUE(home_ui::ClickMarkerAt(camera, camera->WorldToScreenPoint(garland->transform()->position())));
  StepFrames(2);
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomeBubblePopPage), nullptr);

  // Taking a gift hides its marker at once; the bubble's whole body goes with it.
  activity.SignGetState(5, true);
  activity.SignGetState(3, true);
  EXPECT_FALSE(garland->activeInHierarchy());
  EXPECT_FALSE(bubble->transform()->parent()->gameObject()->activeSelf());
}

}  // namespace

namespace {

// Presses the primary pointer at a screen point and lets it go a frame later, as a finger does.
void TapAt(engine::Vec2 screen, const std::function<void(int)>& stepFrames) {
  engine::Input::InjectPointerDown(0, screen);
  stepFrames(1);
  engine::Input::InjectPointerUp(0, screen);
  stepFrames(2);
}

TEST_F(HomeScene, APressOnTheHudIsTheHudsAndOnlyOpenMapReachesTheMarkers) {
  for (const char* chain : {"A", "B", "C", "D", "E"})
    framework::PersistenceData<bool>(std::string("HomeGuide_Chain") + chain + "_Done", false).Value(true);
  EnterHome();
  for (auto& dialog : framework::Dialog::ListActiveDialog())  // the starter gift offer pops up
    if (dialog) dialog->Deactivate();
  StepSeconds(1.0f);
  engine::GameObject* garland = home_ui::FindNode(home->gameObject(), "_garlandButton");
  engine::Camera* camera = home->PlayerCamera.Get();
  ASSERT_TRUE(garland && garland->activeInHierarchy() && camera);
  const auto step = [this](int n) { StepFrames(n); };

  // The garland behind the play button: the press is the button's.
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::Vec2 onButton = Hud()->PlayButton()->GetComponent<engine::ui::RectTransform>()->worldRect().Center();
  garland->transform()->setPosition(camera->ScreenToWorldPoint(onButton));
  StepFrames(1);
  TapAt(onButton, step);
  EXPECT_EQ(UIManager::Instance()->GetOpened(UIName::HomeBubblePopPage), nullptr) << "the garland took the button's tap";
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomeChapterCheckPage), nullptr) << "the play button opens the chapters";
  UIManager::Instance()->ClosePopPage(UIName::HomeChapterCheckPage);
  StepSeconds(1.0f);

  // On open map (the joystick's area) the garland takes the tap.
  const engine::Vec2 open = {onButton.x, onButton.y + 600.0f};
  garland->transform()->setPosition(camera->ScreenToWorldPoint(open));
  StepFrames(1);
  TapAt(open, step);
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomeBubblePopPage), nullptr) << "a tap on open map reaches the marker";
}

}  // namespace
