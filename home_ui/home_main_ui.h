#pragma once
// HomeMainUI (page 38): the main HUD over the home map: the walking joystick, the feature buttons,
// the main-line task tracker (the current task's text and progress; tapping it claims the reward
// once the target is reached, else the camera shows the building the task is about), and the play
// button that sends the hero into the next battle. A battle costs 5 energy.
//
// The template's nodes are named after the fields that point at them ("_palyGameButton",
// "HomeJoystickUI", ...), found anywhere below the page.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization_event.h"
#include "framework/persistence_data.h"
#include "framework/ui_base.h"
#include "home_ui/button_bindings.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace home {
struct MainlineTaskData;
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
  // until all five steps are claimed and the event is over; the hero bag while a bag is on offer;
  // the equipment, store and daily task buttons once their feature is unlocked (refreshed on every
  // unlock).
  void SetUnlockButtonState();
  // The hero bag button, the target of the bag page's closing flight (null without one).
  engine::Transform* HeroBagTransform() const;

  engine::ui::Button* PlayButton() const { return _palyGameButton.Get(); }

  // The task tracker. SetTaskInfo shows a task at zero progress; DoTask follows the current task's
  // counter (old, new): the fill runs from old to new over 0.5 s, and a reached target turns the card
  // to "main_task_complete".
  void SetTaskInfo(const home::MainlineTaskData& task);
  void DoTask(int old, int value);
  // The tracker's tap: with the target reached, the chain moves on and the reward page grants the
  // task's reward (the tracker then shows the next task, or goes once the chain is done); below the
  // target, the camera tour to the task's building.
  void GetMainLineTaskReward();
  // The camera shows the task's building for 2 s, then the hero again, then 0.5 s more. It holds
  // no pointer to the page, so it may outlive it.
  static engine::Routine FocusNewTask(Home* home, const home::MainlineTaskData* task);
  bool IsFocusing() const { return _focusing; }
  // The developer console's hook after it raised the building count.
  void Unlock();
  void SetFirstTopOnRedPoint(int old, int value);
  // The left button column is shown while one of its buttons is.
  void HandleButtonBg();

  engine::GameObject* TaskNode() const { return _taskNode.Get(); }
  engine::ui::Text* TaskInfoText() const { return _taskInfo.Get(); }
  engine::ui::Text* FillProgressText() const { return _fillProgress.Get(); }
  engine::ui::Image* SliderFill() const { return _sliderFill.Get(); }
  engine::ui::Button* CompleteTaskButton() const { return _completeTask.Get(); }
  // The counter the tracker follows (null once the chain is done or while disabled).
  const framework::PersistenceData<int>* FollowedCounter() const { return _followed; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Resolve();
  void FollowCurrentTask();
  void UnfollowTask();
  engine::Routine Focus(const home::MainlineTaskData* task);
  engine::Ref<engine::ui::Button> _palyGameButton, _homeHeroButton, _equipButton, _storeButton, _dailyTaskButton;
  engine::Ref<engine::ui::Button> _newHandButton, _dailySignButton, _growUpButton, _addUpButton, _limitedBagButton,
      _bubbleButton;
  engine::Ref<engine::ui::Button> _completeTask;
  engine::Ref<engine::GameObject> _taskNode, _leftButtonNode;
  engine::Ref<engine::ui::Image> _taskBg, _taskIcon, _sliderFill;
  engine::Ref<engine::ui::Text> _taskInfo, _fillProgress;
  ButtonBindings _bindings;
  framework::PersistenceData<int>* _followed = nullptr;
  uint64_t _followListener = 0;
  uint64_t _purchaseListener = 0;
  uint64_t _unlockListener = 0;
  framework::Event<const std::string&>::Token _languageListener = 0;
  bool _focusing = false;
  bool _resolved = false;
};

}  // namespace home_ui
