#pragma once
// HomeMainUI (page 38): the main HUD over the home map: the walking joystick, the feature buttons,
// and the play button that sends the hero into the next battle. A battle costs 5 energy.
//
// The template's nodes are named after the fields that point at them ("_palyGameButton",
// "HomeJoystickUI", ...), found anywhere below the page.
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "framework/ui_base.h"

namespace engine::ui {
class Button;
}

namespace home_ui {

class Home;
class HomeJoystickUI;

class HomeMainUI : public framework::UIBase<> {
 public:
  static constexpr int kPlayCost = 5;

  engine::Ref<HomeJoystickUI> Joystick;
  Home* _context = nullptr;

  void OnShow(const framework::UIParams& params) override;

  // The play button: the chapter list when it exists; without it the map's hand-over to a battle.
  void PlayGame();
  // With more than 4 energy: spends 5, counts the daily task and enters the battle; otherwise a
  // "lack_of_power" toast and the energy page.
  void ClickPlay() { SpendAndEnterGame(); }
  static bool SpendAndEnterGame();
  static bool HasEnergyForPlay();
  static void ReportLackOfPower();
  void OpenHeroPage();
  void OpenEquipUI();
  void OpenStoreUI();
  void OpenDailyTaskPage();
  // The offer buttons: the limited hero bag on offer (hidden when none is), today's first gift
  // not yet taken, the sign-in pages, the growth fund and the add-up page.
  void OpenLimitedBag();
  void OpenBubblePage();
  void OpenNewHandPage();
  void OpenDailySignPage();
  void OpenGrowUpPage();
  void OpenAddUpPage();
  // The new-player sign-in button before day 8 and the daily one from day 8; the add-up button
  // until all five steps are claimed and the event is over; the hero bag while a bag is on offer.
  void SetUnlockButtonState();
  // The hero bag button, the target of the bag page's closing flight (null without one).
  engine::Transform* HeroBagTransform() const;

  engine::ui::Button* PlayButton() const { return _palyGameButton.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  engine::Ref<engine::ui::Button> _palyGameButton, _homeHeroButton, _equipButton, _storeButton, _dailyTaskButton;
  engine::Ref<engine::ui::Button> _newHandButton, _dailySignButton, _growUpButton, _addUpButton, _limitedBagButton,
      _bubbleButton;
  std::vector<std::pair<engine::ui::Button*, int>> _listeners;
  bool _resolved = false;
};

}  // namespace home_ui
