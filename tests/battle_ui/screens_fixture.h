#pragma once
// A battle scene with the real battle screens in place of the scripted ones, and taps injected at
// the screens' buttons. The scene's other sides (hero, bridge, monsters) are the scripted ones of
// tests/support.
#include <functional>
#include <string>
#include <vector>

#include "battle_ui/in_game_screens.h"
#include "battle_ui/screens_bridge.h"
#include "engine/console.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "support/battle_sides.h"

namespace engine::ui {
class Button;
}

namespace screens_test {

// Answers the screens' questions of the home and the services, and records them.
class TestScreensBridge : public battle_ui::ScreensBridge {
 public:
  bool AdReady = false;
  // With AdReady: answered at once with AdAnswer; otherwise the callback is kept in PendingAd.
  bool AnswerAdsAtOnce = true;
  bool AdAnswer = true;
  std::vector<std::string> AdPlacements;
  std::function<void(bool)> PendingAd;
  std::vector<framework::RewardData> Claimed;
  std::vector<battle_ui::RewardGetType> ClaimTypes;
  std::vector<std::string> Events;
  PickHero Hero;
  int StoreOpened = 0;
  int GiftOpened = 0;
  int DiamondsFromStore = 0;  // added when the store closes

  bool IsRewardedAdReady() override { return AdReady; }
  void ShowRewardedAd(std::string_view placement, std::function<void(bool)> onCompleted) override;
  void ClaimReward(const std::vector<framework::RewardData>& rewards, battle_ui::RewardGetType type,
                   std::string_view reason) override;
  PickHero SelectedHero() override { return Hero; }
  std::string HeroName(framework::CharacterName hero, int level) override;
  void LevelRevive(int chapter, int reviveTime) override;
  void NewPlayerGuideStep(std::string_view step) override { Events.push_back("Guide " + std::string(step)); }
  void OpenDiamondStore(std::function<void()> onClosed) override;
  void OpenNewHandGift() override { ++GiftOpened; }
};

class ScreensGameBridge : public test_support::TestGameBridge {
 public:
  using TestGameBridge::TestGameBridge;
  battle_ui::ScreensBridge* Screens() override { return ScreensSide.get(); }
  std::shared_ptr<TestScreensBridge> ScreensSide = std::make_shared<TestScreensBridge>();
};

class ScreensFixture : public test_support::BattleRunFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  battle_ui::InGameScreens& ui() { return *_ui; }
  TestScreensBridge& screensBridge() { return *_screensBridge; }
  // The registered view of class T (the test fails without one).
  template <class T>
  T* View() {
    return game().template GetView<T>();
  }
  // A tap (down, a frame, up, a frame) at the centre of the object's rectangle.
  void Tap(engine::GameObject* target);
  void Tap(engine::Component* target) { Tap(target ? target->gameObject() : nullptr); }
  void TapAt(engine::Vec2 screen);
  // A press moved to `to` over some frames and released there.
  void Drag(engine::GameObject* from, engine::GameObject* to);
  // Every tutorial position marked as played, so no hint covers the screens.
  void SkipTutorials();
  // Enters a daily challenge run of that entry id (through this fixture's game bridge).
  void EnterDailyRun(int id) {
    _gameBridge->DailyEnterId = id;
    EnterDaily(id);
  }
  // Enters a normal run and picks the first offered weapon through the pick screen.
  void EnterAndPick();
  // The text of the last toast shown (empty when none was).
  std::string LastToast() const;
  void StepRealSeconds(float seconds) { StepFrames(static_cast<int>(seconds * 60) + 1); }

private:
  battle_ui::InGameScreens* _ui = nullptr;
  std::shared_ptr<TestScreensBridge> _screensBridge;
  std::shared_ptr<ScreensGameBridge> _gameBridge;
};

}  // namespace screens_test
