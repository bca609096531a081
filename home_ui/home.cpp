#include "home_ui/home.h"

#include "engine/console.h"
#include "engine/routine.h"
#include "framework/app.h"
#include "framework/ui_manager.h"
#include "framework/app_model.h"
#include "framework/persistence_data.h"
#include "home/achievement_system.h"
#include "home/activity_system.h"
#include "home/chapter_system.h"
#include "home/limited_gift_system.h"
#include "home/month_card_system.h"
#include "home/character_item.h"
#include "home/character_system.h"
#include "home/equip_system.h"
#include "home/function_open_system.h"
#include "home/got_equip_controller.h"
#include "home/mainline_task_system.h"
#include "home/player_system.h"
#include "home/task_system.h"
#include "home_ui/home_hall_ui.h"
#include "home_ui/home_main_ui.h"
#include "home_ui/home_pages_state.h"
#include "home_ui/input_controller.h"
#include "home_ui/map_controller.h"
#include "home_ui/player_controller.h"

namespace home_ui {

using framework::App;
using framework::UIManager;
using framework::UIName;

std::string ToString(HomeState state) {
  switch (state) {
    case HomeState::Null: return "Null";
    case HomeState::Standby: return "Standby";
  }
  return std::to_string(static_cast<int>(state));
}

// ---- HomeModel ----

HomeModel::HomeModel() : IsFirstBackHome("HomeGuide_IsFirstBackHome", true) {
  OnSwitchCharacter.Add([](framework::CharacterName) {});  // never an empty list
}

void HomeModel::TempSelectCharacter(framework::CharacterName value) {
  if (value == _tempSelectCharacter) return;
  _tempSelectCharacter = value;
  OnSwitchCharacter.Invoke(value);
  SelectCharacterItem = App::Instance().GetSystem<home::CharacterSystem>().GetCharacterItemByName(value);
}

// ---- Home ----

namespace {

// The controller of class C among the element's children (inactive ones included); reported and
// left out when the scene has none.
template <class C>
void AddController(Home& home) {
  C* controller = home.gameObject()->GetComponentInChildren<C>(true);
  if (!controller) {
    engine::Console::Error("Home: no " + framework::ShortClassName(typeid(C)) + " among the element's children");
    return;
  }
  home.Controllers().Add(controller);
}

}  // namespace

Home::Home() = default;
Home::~Home() = default;

void Home::OnInit(const std::any&) {
  _model = Models().AddNew<HomeModel>();
  AddController<InputController>(*this);
  AddController<PlayerController>(*this);
  AddController<MapController>(*this);
  AddState(std::make_unique<HomeStandby>(), HomeState::Standby);
  framework::App::Instance().Bridge().GameFlowEnterHome();
}

void Home::OnEnable() {
  if (!IsElementInited()) return;  // the element list initialises the element before enabling it
  StateModel().SetCurrentState(HomeState::Standby);
}

void Home::OnDisable() {
  if (UIManager* pages = UIManager::Instance()) pages->FreeCollect();
}

// ---- HomeStandby ----

namespace {

// The first visit's guided opening: the hero at its start point under the cloud layer for 5 s, the
// screen blocked until it has ended.
engine::Routine FirstVisitOpening(Home* home) {
  HomeHallUI* hall = UIManager::Instance() ? dynamic_cast<HomeHallUI*>(UIManager::Instance()->GetOpened(UIName::HomeHallUI))
                                           : nullptr;
  if (hall && hall->GlobeMask) hall->GlobeMask->SetActive(true);
  MapController* map = home->Controllers().Contains<MapController>() ? home->GetController<MapController>() : nullptr;
  if (home->Controllers().Contains<PlayerController>())
    home->GetController<PlayerController>()->transform()->setPosition({4.5f, 3.4f});
  if (map && map->CloudNode) map->CloudNode->SetActive(true);
  co_await engine::WaitForSeconds(5.0f);
  if (map && map->CloudNode) map->CloudNode->SetActive(false);
  // The look at the current task's building and back to the hero.
  co_await HomeMainUI::FocusNewTask(home, framework::App::Instance().GetSystem<home::MainlineTaskSystem>().GetCurrentTaskData());
  hall = UIManager::Instance() ? dynamic_cast<HomeHallUI*>(UIManager::Instance()->GetOpened(UIName::HomeHallUI)) : nullptr;
  if (hall && hall->GlobeMask) hall->GlobeMask->SetActive(false);
}

// The chapter gift pop-up, in the next frame: the scene's composition adds its opener after the
// element has been enabled.
engine::Routine ShowChapterGiftLater(Home* home) {
  co_await engine::NextFrame();
  if (auto* dialogs = home->gameObject()->GetComponent<HomeOfferDialogs>()) dialogs->ShowChapterGift();
}

}  // namespace

void HomeStandby::begin() {
  SKState<Home>::begin();
  App& app = App::Instance();
  app.GetSystem<home::ChapterSystem>().SetRedPoint();
  app.GetSystem<home::EquipSystem>().SetRedPoint();
  app.GetSystem<home::CharacterSystem>().SetRedPoint();
  app.GetSystem<home::TaskSystem>().SetRedPoint();
  app.GetSystem<home::AchievementSystem>().SetRedPoint();
  app.GetSystem<home::MainlineTaskSystem>().GetUnlockBuildID();
  app.GetSystem<home::EquipSystem>().GotEquip().CreateMergeableGroup();
  app.GetSystem<home::ActivitySystem>().SetRedPoint();
  app.GetSystem<home::MonthCardSystem>().IssueReward();
  UIManager* pages = UIManager::Instance();
  if (pages) pages->Show(UIName::HomeHallUI);
  InitFunctionUnlock();
  if (pages) {
    pages->Show(UIName::HomeMainUI, {_context});
    ShowPage(UIName::HomeInfoNodeTip, {_context});  // the item tip comes with the home's page set
  }
  if (_context->Controllers().Contains<PlayerController>()) {
    auto& heroes = app.GetSystem<home::CharacterSystem>();
    const framework::CharacterName hero =
        heroes.SelectCharacterItem ? heroes.SelectCharacterItem->CharacterName : framework::CharacterName::Normal;
    _context->GetController<PlayerController>()->Init(hero);
  }
}

void HomeStandby::InitFunctionUnlock() {
  App& app = App::Instance();
  auto& player = app.GetSystem<home::PlayerSystem>();
  player.Upgrade();
  const int level = player.PlayerLevel->Value();
  const int chapters = app.GetSystem<home::ChapterSystem>().UnlockChapterNumber->Value();
  UIManager* pages = UIManager::Instance();
  for (const home::FunctionOpenData* row : home::FunctionOpenSystem::DetectUnlockFunctions(level, chapters))
    if (pages) pages->EnterWaitPopQueue(UIName::HomeUnlockTipPage, {row});
  PopTopPage();
  if (pages) pages->PopUpDeQueueUI();
}

void HomeStandby::PopTopPage() {
  HomeModel* model = _context->Model();
  if (model->IsFirstBackHome.Value()) {
    model->IsFirstBackHome.Value(false);  // before any wait: the opening never repeats
    _context->StartRoutine(FirstVisitOpening(_context));
    return;
  }
  App& app = App::Instance();
  UIManager* pages = UIManager::Instance();
  auto& bags = app.GetSystem<home::LimitedGiftSystem>();
  auto& activity = app.GetSystem<home::ActivitySystem>();
  // Back from a hero trial: the bag of that hero again.
  if (bags.RialHeroID->Value() != 0) {
    if (pages) pages->EnterWaitPopQueue(UIName::HomeLimitedGiftBagPage, {bags.RialHeroID->Value()});
    bags.RialHeroID->Value(0);
    return;
  }
  // The first home entry of a day uses up the day's login flag (set again at midnight) and shows
  // the sign-in page while a day is left to claim.
  auto& player = app.GetSystem<home::PlayerSystem>();
  if (player.IsDailyFirstLogin->Value()) {
    player.IsDailyFirstLogin->Value(false);
    const int day = app.Model().GetCurrentDay();
    if (day < 8 && !activity.DetectNewHanRewardOver()) {
      if (pages) pages->EnterWaitPopQueue(UIName::HomeNewHandPage);
      return;
    }
    if (day >= 8 && !activity.DetectDailySignRewardOver()) {
      if (pages) pages->EnterWaitPopQueue(UIName::HomeDailySignPage);
      return;
    }
  }
  // Otherwise one offer, by the stored rotation.
  int next = activity.BackHomePopPageID->Value();
  const framework::PersistenceData<bool>* addUpOver = home::FunctionOpenSystem::IsAddUpRewardOver();
  if (next == 1 && ((addUpOver && addUpOver->Value()) ||
                    !home::FunctionOpenSystem::DetectIsUnlockSystemByName(home::SystemName::AddUpPaySystem)))
    next = 2;
  if (next == 2 && !home::FunctionOpenSystem::DetectIsUnlockSystemByName(home::SystemName::GrowFundSystem)) next = 3;
  switch (next) {
    case 1: ShowPage(UIName::HomeAddUpPayPage); break;
    case 2: ShowPage(UIName::HomeGrowUpPage); break;
    case 3: _context->StartRoutine(ShowChapterGiftLater(_context)); break;
    default: {
      const int bag = bags.GetActiveBagID();
      if (bag != 0) ShowPage(UIName::HomeLimitedGiftBagPage, {bag});
      break;
    }
  }
  next = next + 1 >= 5 ? 1 : next + 1;
  activity.BackHomePopPageID->Value(next);
}

}  // namespace home_ui
