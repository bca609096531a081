/*
 * Drives the home's main HUD: its page buttons, the tracker of the current main-line task and the
 * way into a battle. OnEnable binds the buttons and subscribes to purchases, unlocks, language
 * changes and the current task's counter; OnDisable undoes all of it, so the two must stay paired.
 * Counter changes reach DoTask, which redraws the tracker from the task chain. A tap on the
 * tracker either starts a camera tour or claims the reward and moves the chain on, after which the
 * listener has to be attached to the next task's counter.
 */
#include "home_ui/home_main_ui.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/app.h"
#include "framework/floating_window.h"
#include "framework/localization_event.h"
#include "framework/localization_manager.h"
#include "framework/ui_manager.h"
#include "framework/app_model.h"
#include "home/activity_system.h"
#include "home/function_open_system.h"
#include "home/leaf_system.h"
#include "home/limited_gift_system.h"
#include "home/mainline_task_system.h"
#include "home/player_system.h"
#include "home/reward_get_type.h"
#include "home/shop_system.h"
#include "home/red_dot_manager.h"
#include "home/task_name.h"
#include "home/task_system.h"
#include "home_ui/home.h"
#include "home_ui/home_get_reward_page.h"
#include "home_ui/home_joystick_ui.h"
#include "home_ui/home_pages_state.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/map_controller.h"
#include "home_ui/player_controller.h"
#include "home_ui/resource_provider.h"

namespace home_ui {

using framework::App;
using framework::UIName;

void HomeMainUI::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  // An empty list leaves the page without a home, which the map and tour code checks for. A first
  // parameter of any other type than Home* makes any_cast throw.
  _context = params.empty() ? nullptr : std::any_cast<Home*>(params[0]);
}

void HomeMainUI::Awake() {
  UIBase::Awake();
  Resolve();
}

// Runs once, from whichever of Awake and OnEnable comes first. Nodes the template lacks stay null,
// so each use tests its field.
void HomeMainUI::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  Joystick = FindNodeComponent<HomeJoystickUI>(self, "HomeJoystickUI");
  _palyGameButton = FindNodeComponent<engine::ui::Button>(self, "_palyGameButton");
  _homeHeroButton = FindNodeComponent<engine::ui::Button>(self, "_homeHeroButton");
  _equipButton = FindNodeComponent<engine::ui::Button>(self, "_equipButton");
  _storeButton = FindNodeComponent<engine::ui::Button>(self, "_storeButton");
  _dailyTaskButton = FindNodeComponent<engine::ui::Button>(self, "_dailyTaskButton");
  _newHandButton = FindNodeComponent<engine::ui::Button>(self, "_newHandButton");
  _dailySignButton = FindNodeComponent<engine::ui::Button>(self, "_dailySignButton");
  _growUpButton = FindNodeComponent<engine::ui::Button>(self, "_growUpButton");
  _addUpButton = FindNodeComponent<engine::ui::Button>(self, "_addUpButton");
  _limitedBagButton = FindNodeComponent<engine::ui::Button>(self, "_limitedBagButton");
  _bubbleButton = FindNodeComponent<engine::ui::Button>(self, "_bubbleButton");
  _completeTask = FindNodeComponent<engine::ui::Button>(self, "_completeTask");
  _taskNode = FindNode(self, "_taskNode");
  _taskBg = FindNodeComponent<engine::ui::Image>(self, "_taskBg");
  _taskIcon = FindNodeComponent<engine::ui::Image>(self, "_taskIcon");
  _sliderFill = FindNodeComponent<engine::ui::Image>(self, "_sliderFill");
  _taskInfo = FindNodeComponent<engine::ui::Text>(self, "_taskInfo");
  _fillProgress = FindNodeComponent<engine::ui::Text>(self, "_fillProgress");
  _leftButtonNode = FindNode(self, "Offers");
}

void HomeMainUI::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  // Binds a member function to a button through _bindings, which OnDisable clears; a page enabled
  // again therefore doesn't run a handler twice per tap.
  auto wire = [this](engine::ui::Button* button, void (HomeMainUI::*handler)()) {
    _bindings.Bind(button, [this, handler] { (this->*handler)(); });
  };
  wire(_palyGameButton.Get(), &HomeMainUI::PlayGame);
  wire(_homeHeroButton.Get(), &HomeMainUI::OpenHeroPage);
  wire(_equipButton.Get(), &HomeMainUI::OpenEquipUI);
  wire(_storeButton.Get(), &HomeMainUI::OpenStoreUI);
  wire(_dailyTaskButton.Get(), &HomeMainUI::OpenDailyTaskPage);
  wire(_newHandButton.Get(), &HomeMainUI::OpenNewHandPage);
  wire(_dailySignButton.Get(), &HomeMainUI::OpenDailySignPage);
  wire(_growUpButton.Get(), &HomeMainUI::OpenGrowUpPage);
  wire(_addUpButton.Get(), &HomeMainUI::OpenAddUpPage);
  wire(_limitedBagButton.Get(), &HomeMainUI::OpenLimitedBag);
  wire(_bubbleButton.Get(), &HomeMainUI::OpenBubblePage);
  wire(_completeTask.Get(), &HomeMainUI::GetMainLineTaskReward);
  FollowCurrentTask();
  // The ids returned by Add are kept because OnDisable needs them to remove these listeners, whose
  // lambdas capture this page.
  _purchaseListener =
      App::Instance().Model().PurchaseTime.OnValueChange.Add([this](int o, int n) { SetFirstTopOnRedPoint(o, n); });
  _unlockListener = home::FunctionOpenSystem::OnUnlockFunctionSystem.Add([this](home::SystemName) { SetUnlockButtonState(); });
  SetUnlockButtonState();
  // Purchases made while the page was disabled raised no call here, so the current value is
  // applied once by hand.
  SetFirstTopOnRedPoint(0, App::Instance().Model().PurchaseTime.Value());
  // The task tracker's text is written by code, so a new language rewrites it here.
  _languageListener = framework::LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string&) {
    auto& chain = App::Instance().GetSystem<home::MainlineTaskSystem>();
    // With equal old and new progress the bar starts and ends at the same fill, so only the texts
    // visibly change.
    if (chain.GetCurrentTaskData()) DoTask(chain.CurrentTaskProgress(), chain.CurrentTaskProgress());
  });
}

void HomeMainUI::OnDisable() {
  _bindings.Clear();
  UnfollowTask();
  // The page may be disabled while the app is shutting down, so the model is touched only if the
  // app still exists.
  if (App::HasInstance()) App::Instance().Model().PurchaseTime.OnValueChange.Remove(_purchaseListener);
  _purchaseListener = 0;
  home::FunctionOpenSystem::OnUnlockFunctionSystem.Remove(_unlockListener);
  _unlockListener = 0;
  framework::LocalizationEvent::OnLanguageChangedEvent.Remove(_languageListener);
  _languageListener = 0;
  UIBase::OnDisable();
}

void HomeMainUI::Start() {
  App& app = App::Instance();
  SetFirstTopOnRedPoint(0, app.Model().PurchaseTime.Value());
  HandleButtonBg();
  // A level-up pending on entry becomes the level-up page; that page refreshes the buttons as it closes.
  auto& player = app.GetSystem<home::PlayerSystem>();
  if (player.IsUpgrade) player.OpenUpgrade();
  else SetUnlockButtonState();
  auto& chain = app.GetSystem<home::MainlineTaskSystem>();
  const home::MainlineTaskData* task = chain.GetCurrentTaskData();
  // With no current task the whole tracker is hidden and nothing below is filled in.
  if (_taskNode) _taskNode->SetActive(task != nullptr);
  if (!task) return;
  SetTaskInfo(*task);
  // Starting from 0 makes the bar sweep up from empty to the saved progress when the page first
  // opens.
  DoTask(0, chain.CurrentTaskProgress());
}

// ---- main-line task tracker ----

void HomeMainUI::FollowCurrentTask() {
  // The old listener goes first, so one counter at most is followed and repeated calls don't stack
  // up.
  UnfollowTask();
  auto& chain = App::Instance().GetSystem<home::MainlineTaskSystem>();
  if (chain.IsAllTaskComplete()) return;
  _followed = chain.GetTaskProgressData(chain.CurrentTaskIndex());
  if (_followed) _followListener = _followed->OnValueChange.Add([this](int o, int n) { DoTask(o, n); });
}

void HomeMainUI::UnfollowTask() {
  // The listener is removed while _followed still points at its counter. With nothing followed
  // this only clears the fields.
  if (_followed) _followed->OnValueChange.Remove(_followListener);
  _followed = nullptr;
  _followListener = 0;
}

namespace {

const engine::Color kTaskUnderway{0.106f, 0.133f, 0.2f, 0.82f};
const engine::Color kTaskComplete{0.122f, 0.490f, 0.267f, 1};  // the deep green face: white reads on it

std::string TaskText(const home::MainlineTaskData& task) {
  return framework::LocalizationManager::Instance().GetTextByTag(task.TaskIntroTag, {task.TaskProgrem});
}

std::string ProgressText(int value, int target) { return std::to_string(value) + "/" + std::to_string(target); }

// A target of 0 (a task that is done as soon as it comes up) shows a full bar.
float Fill(int value, int target) {
  if (target <= 0) return 1.0f;
  // The cast keeps the fraction: 3 of 4 gives 0.75, where integer division would give 0. The clamp
  // holds overshoot such as 7 of 5 at a full bar.
  return std::clamp(static_cast<float>(value) / static_cast<float>(target), 0.0f, 1.0f);
}

}  // namespace

// Shows a task as not yet begun, with an empty bar and a count such as 0/5. Callers follow it with
// DoTask to put in the real progress.
void HomeMainUI::SetTaskInfo(const home::MainlineTaskData& task) {
  if (_taskInfo) _taskInfo->setText(TaskText(task));
  if (_taskIcon)
    if (ResourceProvider* res = ResourceProvider::Instance()) _taskIcon->setSprite(res->GetIcon(task.TaskIcon));
  if (_sliderFill) _sliderFill->setFillAmount(0.0f);
  if (_fillProgress) _fillProgress->setText(ProgressText(0, task.TaskProgrem));
}

// Redraws the tracker for a change from old to value. With a target of 5, going from 2 to 3 puts
// the bar at 0.4, eases it to 0.6 over half a second and shows 3/5.
void HomeMainUI::DoTask(int old, int value) {
  const home::MainlineTaskData* task = App::Instance().GetSystem<home::MainlineTaskSystem>().GetCurrentTaskData();
  if (!task) return;
  // The previous state may have been the complete one, so the underway colour and the task's own
  // text are restored before completion is tested below.
  if (_taskBg) _taskBg->setColor(kTaskUnderway);
  SetTaskInfo(*task);
  if (_sliderFill) {
    // A tween still running from an earlier change would keep writing the fill amount against the
    // new one.
    engine::tween::Kill(_sliderFill.Get());
    _sliderFill->setFillAmount(Fill(old, task->TaskProgrem));
    engine::tween::FillAmount(_sliderFill.Get(), Fill(value, task->TaskProgrem), 0.5f);
  }
  if (_fillProgress) _fillProgress->setText(ProgressText(value, task->TaskProgrem));
  // Progress past the target counts as complete too; the task's text then gives way to the
  // completion message.
  if (value >= task->TaskProgrem) {
    if (_taskInfo) _taskInfo->setText(framework::LocalizationManager::Instance().GetTextByTag("main_task_complete"));
    if (_taskBg) _taskBg->setColor(kTaskComplete);
  }
}

// Handles a tap on the tracker: without a task it hides the tracker, with an unfinished one it
// starts the camera tour, and with a finished one it claims the reward.
void HomeMainUI::GetMainLineTaskReward() {
  App& app = App::Instance();
  auto& chain = app.GetSystem<home::MainlineTaskSystem>();
  const home::MainlineTaskData* task = chain.GetCurrentTaskData();
  if (!task) {
    if (_taskNode) _taskNode->SetActive(false);
    return;
  }
  if (chain.GetTaskProgressByID(task->InitID) < task->TaskProgrem) {
    if (!_focusing) StartRoutine(Focus(task));  // one tour at a time
    return;
  }
  framework::App::Instance().Bridge().MainLine(task->InitID);
  // The finished task's counter is let go before the chain advances, and FollowCurrentTask
  // attaches to the next one afterwards.
  UnfollowTask();
  // The rewards are copied while the finished task is still current, so the page gets the right
  // list whatever the chain does to its data.
  const std::vector<framework::RewardData> rewards = task->TaskReward;
  // The chain moves on before the page grants, so a second tap can never claim the same task twice.
  chain.AddTaskLabel();
  HomeGetRewardPage::Open(rewards, "MainLineTask", home::RewardGetType::System);
  if (!chain.IsAllTaskComplete()) {
    FollowCurrentTask();
    // The next task may already have progress, so the bar is drawn up to its present value rather
    // than left at zero.
    DoTask(0, chain.CurrentTaskProgress());
    if (_context && _context->Controllers().Contains<MapController>())
      _context->GetController<MapController>()->SetAllBuildState();
  }
  if (_taskNode) _taskNode->SetActive(!chain.IsAllTaskComplete());
}

// Holds _focusing for the whole tour, so further taps are ignored until the camera is back.
// Without a home the tour returns at once and the flag clears again.
engine::Routine HomeMainUI::Focus(const home::MainlineTaskData* task) {
  _focusing = true;
  co_await FocusNewTask(_context, task);
  _focusing = false;
}

// Shows the player where the task is: the camera looks at the sight for two seconds, goes back to
// the hero, and half a second later the site tip returns. The camera, hero and tip are held in
// Refs and tested again after the waits, since the scene can change in between.
engine::Routine HomeMainUI::FocusNewTask(Home* home, const home::MainlineTaskData* task) {
  if (!home || !task) co_return;
  engine::Ref<engine::Camera> camera = home->PlayerCamera;
  engine::Ref<engine::GameObject> hero;
  if (home->Controllers().Contains<PlayerController>()) hero = home->GetController<PlayerController>()->gameObject();
  MapController* map = home->Controllers().Contains<MapController>() ? home->GetController<MapController>() : nullptr;
  engine::Ref<engine::GameObject> siteTip = map ? map->WaitkBuildTip : engine::Ref<engine::GameObject>();
  // The tip stays hidden during the tour and is shown again as its last step.
  if (siteTip) siteTip->SetActive(false);
  MapBuild* build = map ? map->GetMapBuildByID(task->TaskGuideTag) : nullptr;
  // A task about no building (or one the map lacks) looks at the construction site instead.
  engine::GameObject* sight = build ? build->gameObject()
                                    : (map && map->_waitUnlcokBuild ? map->_waitUnlcokBuild->gameObject() : nullptr);
  if (camera && sight) camera->SetFollowTarget(sight);
  co_await engine::WaitForSeconds(2.0f);
  if (camera && hero) camera->SetFollowTarget(hero.Get());
  co_await engine::WaitForSeconds(0.5f);
  if (siteTip) siteTip->SetActive(true);
}

void HomeMainUI::Unlock() {
  if (_context && _context->Controllers().Contains<MapController>())
    _context->GetController<MapController>()->SetAllBuildState();
}

// The old value is unused; the signature matches the purchase listener, which passes both.
void HomeMainUI::SetFirstTopOnRedPoint(int, int value) {
  if (home::RedDotManager* redDots = home::RedDotManager::Instance()) redDots->ChangeValue("FirstPay", value);
}

// Hides the column that holds the offer buttons when none of its children is active, so no empty
// background remains. It looks at the children's own flags and stops at the first active one.
void HomeMainUI::HandleButtonBg() {
  engine::GameObject* column = _leftButtonNode.Get();
  if (!column) return;
  bool any = false;
  for (engine::Transform* child : column->transform()->children())
    if (child->gameObject()->activeSelf()) {
      any = true;
      break;
    }
  column->SetActive(any);
}

void HomeMainUI::PlayGame() {
  // The chapter page comes first if it exists, then the hero's walk to the chapter through the
  // map. Paying and entering directly is the last resort, when there is no home or no map.
  if (PageExists(UIName::HomeChapterCheckPage)) {
    ShowPage(UIName::HomeChapterCheckPage, {_context});
    return;
  }
  // Without the chapter list the button sends the hero off to the selected chapter.
  if (_context && _context->Controllers().Contains<MapController>()) {
    _context->GetController<MapController>()->StartTransportPlayer();
  } else {
    SpendAndEnterGame();
  }
}

// For whole numbers this means at least the full cost: if a play costs 5, then 5 is enough and 4
// is not.
bool HomeMainUI::HasEnergyForPlay() { return App::Instance().GetSystem<home::LeafSystem>().LeafValue() > kPlayCost - 1; }

void HomeMainUI::ReportLackOfPower() {
  if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance())
    toast->Show(framework::LocalizationManager::Instance().GetTextByTag("lack_of_power"));
  ShowPage(UIName::HomePowerTipPage);
}

// Returns false with nothing spent when energy is short. Otherwise it takes the cost and counts
// the daily task before the game is entered.
bool HomeMainUI::SpendAndEnterGame() {
  App& app = App::Instance();
  if (!HasEnergyForPlay()) {
    ReportLackOfPower();
    return false;
  }
  app.GetSystem<home::LeafSystem>().ConsumeLeaf(kPlayCost);
  app.GetSystem<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::JoinMainLineTasks);
  app.EnterGame();
  return true;
}

void HomeMainUI::OpenHeroPage() { ShowPage(UIName::HomeCharacterUI, {_context}); }
void HomeMainUI::OpenEquipUI() { ShowPage(UIName::HomeEquipUI, {_context}); }
void HomeMainUI::OpenDailyTaskPage() { ShowPage(UIName::HomeDailyTaskPage, {_context}); }
void HomeMainUI::OpenLimitedBag() {
  const int bag = App::Instance().GetSystem<home::LimitedGiftSystem>().GetActiveBagID();
  // An id of 0 means no bag is active, so no page opens. The buttons are refreshed in both cases.
  if (bag != 0) ShowPage(UIName::HomeLimitedGiftBagPage, {bag});
  SetUnlockButtonState();
}
void HomeMainUI::OpenBubblePage() { ShowPage(UIName::HomeBubblePopPage); }
void HomeMainUI::OpenNewHandPage() { ShowPage(UIName::HomeNewHandPage); }
void HomeMainUI::OpenDailySignPage() { ShowPage(UIName::HomeDailySignPage); }
void HomeMainUI::OpenGrowUpPage() { ShowPage(UIName::HomeGrowUpPage); }
void HomeMainUI::OpenAddUpPage() { ShowPage(UIName::HomeAddUpPayPage); }

// Brings the buttons in line with the day, the offers and the unlocked features. It runs on
// enable, on each unlock and after a tap on the limited bag, so it has to give the right state
// from any starting point.
void HomeMainUI::SetUnlockButtonState() {
  App& app = App::Instance();
  const int day = app.Model().GetCurrentDay();
  auto show = [](const engine::Ref<engine::ui::Button>& button, bool on) {
    // SetActive is called only when the state differs, so repeated refreshes leave unchanged
    // buttons alone.
    if (engine::ui::Button* b = button.Get(); b && b->gameObject()->activeSelf() != on) b->gameObject()->SetActive(on);
  };
  // The two sign-in buttons swap places: day 7 still shows the newcomer one, day 8 the daily one,
  // and never both.
  show(_newHandButton, day < 8);
  show(_dailySignButton, day > 7);
  const framework::PersistenceData<bool>* over = home::FunctionOpenSystem::IsAddUpRewardOver();
  // The button goes away only when the activity is over and the stored flag is set as well; if
  // there is no flag, it stays.
  show(_addUpButton, !(app.GetSystem<home::ActivitySystem>().IsAddUpOver() && over && over->Value()));
  // The buttons of lockable features appear once their feature is unlocked.
  show(_equipButton, home::FunctionOpenSystem::DetectIsUnlockSystemByName(home::SystemName::EquipSystem));
  show(_storeButton, home::FunctionOpenSystem::DetectIsUnlockSystemByName(home::SystemName::ShopSystem));
  show(_dailyTaskButton, home::FunctionOpenSystem::DetectIsUnlockSystemByName(home::SystemName::TaskSystem));
  auto& bags = app.GetSystem<home::LimitedGiftSystem>();
  // One bag still unsold is enough to keep the button; it hides once all three flags are true.
  show(_limitedBagButton, !(bags.IsSingleArmBagShop->Value() && bags.IsMechanicalExpertBagShop->Value() &&
                            bags.IsBerserkerBagShop->Value()));
}

// Gives null when the template has no limited bag button, so callers must test the result.
engine::Transform* HomeMainUI::HeroBagTransform() const {
  engine::ui::Button* button = _limitedBagButton.Get();
  return button ? button->gameObject()->transform() : nullptr;
}

void HomeMainUI::OpenStoreUI() {
  const int progress = App::Instance().GetSystem<home::ShopSystem>().StoreUnlockProgress->Value();
  // A stored progress of 0 or 1 opens the shop on its bag section; from 2 on it opens on the
  // diamonds.
  ShowPage(UIName::HomeShopUI, {progress < 2 ? StoreState::Bag : StoreState::Diamond});
}

}  // namespace home_ui
