/*
 * Runs battles with the real screens over a scripted fight, and plays the part of the user through
 * injected pointer input. SetUp configures the app with a recording bridge and installs a hook
 * that swaps the screens in while the battle scene is being built, so it has to run before a test
 * enters a run. What the screens ask of the home or the services lands in the bridge's lists and
 * counters, which the tests read back. The input helpers step frames themselves, so battle time
 * moves on with each tap or drag.
 */
#include "screens_fixture.h"

#include "battle/battle_scene.h"
#include "battle_ui/in_game_weapon_selected_ui.h"
#include "engine/console.h"
#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/floating_window.h"
#include "framework/in_game_tutorial_pos.h"
#include "framework/player_data_storage.h"

namespace screens_test {

// The placement is recorded even when no ad is ready, so an entry shows that an ad was asked for,
// not that one played.
void TestScreensBridge::ShowRewardedAd(std::string_view placement, std::function<void(bool)> onCompleted) {
  AdPlacements.emplace_back(placement);
  if (!AdReady) return;  // no ad: no callback at all
  if (AnswerAdsAtOnce) {
    if (onCompleted) onCompleted(AdAnswer);
  } else {
    // Holds one callback; a second request before the first is answered replaces it.
    PendingAd = std::move(onCompleted);
  }
}

void TestScreensBridge::ClaimReward(const std::vector<framework::RewardData>& rewards, battle_ui::RewardGetType type,
                                    std::string_view reason) {
  for (const framework::RewardData& r : rewards) Claimed.push_back(r);
  // One type per call but one Claimed entry per reward: a chest of two adds two rewards and one
  // type.
  ClaimTypes.push_back(type);
  Events.push_back("Claim " + std::string(reason));
}

std::string TestScreensBridge::HeroName(framework::CharacterName hero, int level) {
  return framework::ToString(hero) + " L" + std::to_string(level);
}

void TestScreensBridge::LevelRevive(int chapter, int reviveTime) {
  Events.push_back("LevelRevive " + std::to_string(chapter) + " " + std::to_string(reviveTime));
}

void TestScreensBridge::OpenDiamondStore(std::function<void()> onClosed) {
  ++StoreOpened;
  // The diamonds are added before the callback runs, so the screen sees the new balance when it
  // checks again.
  if (DiamondsFromStore) framework::App::Instance().CurrencyModel().AddDiamond(DiamondsFromStore);
  if (onClosed) onClosed();
}

void ScreensFixture::SetUp() {
  BattleRunFixture::SetUp();
  // The same battle side as the fixture's own bridge, plus the screens' side.
  std::shared_ptr<test_support::TestBattleBridge> battle(&bridge(), [](test_support::TestBattleBridge*) {});
  // The pointer passed in has a deleter that does nothing: the base fixture keeps ownership of its
  // bridge, which has to outlive this one.
  auto gameBridge = std::make_shared<ScreensGameBridge>(battle);
  _screensBridge = gameBridge->ScreensSide;
  _gameBridge = gameBridge;
  _screensBridge->Hero.Name = "Hero";
  _screensBridge->Hero.TalentDes = "+5 Max HP;+2 Armor";
  _screensBridge->Hero.OpenWeapon = {1, 5};
  _screensBridge->Hero.DefaultWeapons = {1};
  // The fixed seed makes the app's random choices repeat from run to run.
  framework::App::Configure({.bridge = gameBridge, .seed = 42u});
  OnBuild = [this](battle::BattleSceneParts& parts) {
    // The real screens take the place of the scripted ones.
    if (auto* scripted = parts.Root->GetComponent<test_support::ScriptedScreens>()) engine::Component::Destroy(scripted);
    _ui = battle_ui::AddBattleScreens(parts);
  };
  engine::ui::EventSystem::current();
}

void ScreensFixture::TearDown() { BattleRunFixture::TearDown(); }

std::string ScreensFixture::LastToast() const {
  if (!framework::FloatingWindow::IsInited()) return {};
  // The window can exist without its text object; that case also gives an empty string.
  engine::ui::Text* text = framework::FloatingWindow::Instance()->_text.Get();
  return text ? text->text() : std::string();
}

void ScreensFixture::TapAt(engine::Vec2 p) {
  engine::Input::InjectPointerDown(0, p);
  // Press and release fall in separate frames, so the event system can handle one before the other
  // arrives.
  StepFrames(1);
  engine::Input::InjectPointerUp(0, p);
  StepFrames(1);
}

void ScreensFixture::Tap(engine::GameObject* target) {
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(target->activeInHierarchy()) << target->name() << " is not on screen";
  engine::ui::Canvas::ForceUpdateCanvases();
  auto* rt = target->GetComponent<engine::ui::RectTransform>();
  ASSERT_NE(rt, nullptr);
  // A player waits for a scene fade or a popup that covers the button to go away.
  const bool reachable = StepUntil([rt, target] {
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::ui::RaycastResult hit = engine::ui::EventSystem::current()->Raycast(rt->worldRect().Center());
    // A hit on a child counts as well, such as a label drawn over its button.
    return hit.gameObject && (hit.gameObject == target || hit.gameObject->transform()->IsChildOf(target->transform()));
  }, 3);
  ASSERT_TRUE(reachable) << target->name() << " stays covered";
  // The centre is read again, because the target may have moved during the wait.
  TapAt(rt->worldRect().Center());
}

// Unlike Tap, it neither waits for covered objects nor checks for null, so both must already be on
// screen.
void ScreensFixture::Drag(engine::GameObject* from, engine::GameObject* to) {
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::Vec2 a = from->GetComponent<engine::ui::RectTransform>()->worldRect().Center();
  const engine::Vec2 b = to->GetComponent<engine::ui::RectTransform>()->worldRect().Center();
  engine::Input::InjectPointerDown(0, a);
  StepFrames(1);
  for (int i = 1; i <= 10; ++i) {
    // Ten equal steps, one per frame: a drag from 0 to 100 passes 10, 20 and so on, and ends
    // exactly on the target.
    engine::Input::InjectPointerMove(0, a + (b - a) * (static_cast<float>(i) / 10.0f));
    StepFrames(1);
  }
  engine::Input::InjectPointerUp(0, b);
  StepFrames(1);
}

void ScreensFixture::SkipTutorials() {
  for (int pos = 0; pos <= 9; ++pos)
    framework::PlayerDataStorage::SetHasPlayedInGameTutorial(static_cast<framework::InGameTutorialPos>(pos));
}

// Needs SkipTutorials first, as Tap fails on a covered button. It returns once the run is in the
// Playing state.
void ScreensFixture::EnterAndPick() {
  EnterNormal();
  auto* pick = View<battle_ui::InGameWeaponSelectedUI>();
  ASSERT_TRUE(StepUntil([pick] { return pick->gameObject()->activeInHierarchy(); }));
  Tap(pick->Strips().front()->Button());
  Tap(pick->OkButton());
  ASSERT_TRUE(StepUntil([this] { return state() == battle::InGameState::Playing; }));
}

}  // namespace screens_test
