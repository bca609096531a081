#include "home_ui/home_main_ui.h"

#include <any>

#include "engine/ui/button.h"
#include "framework/app.h"
#include "framework/floating_window.h"
#include "framework/localization_manager.h"
#include "framework/ui_manager.h"
#include "framework/app_model.h"
#include "home/activity_system.h"
#include "home/function_open_system.h"
#include "home/leaf_system.h"
#include "home/limited_gift_system.h"
#include "home/red_dot_manager.h"
#include "home/task_name.h"
#include "home/task_system.h"
#include "home_ui/home.h"
#include "home_ui/home_joystick_ui.h"
#include "home_ui/home_pages_state.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/map_controller.h"
#include "home_ui/player_controller.h"

namespace home_ui {

using framework::App;
using framework::UIName;

void HomeMainUI::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  _context = params.empty() ? nullptr : std::any_cast<Home*>(params[0]);
}

void HomeMainUI::Awake() {
  UIBase::Awake();
  Resolve();
}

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
}

void HomeMainUI::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  auto wire = [this](engine::ui::Button* button, void (HomeMainUI::*handler)()) {
    if (!button) return;
    _listeners.emplace_back(button, button->onClick.AddListener([this, handler] { (this->*handler)(); }));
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
  SetUnlockButtonState();
  if (home::RedDotManager* redDots = home::RedDotManager::Instance())
    redDots->ChangeValue("FirstPay", App::Instance().Model().PurchaseTime.Value());
}

void HomeMainUI::OnDisable() {
  for (auto& [button, listener] : _listeners) button->onClick.RemoveListener(listener);
  _listeners.clear();
  UIBase::OnDisable();
}

void HomeMainUI::PlayGame() {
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

bool HomeMainUI::HasEnergyForPlay() { return App::Instance().GetSystem<home::LeafSystem>().LeafValue() > kPlayCost - 1; }

void HomeMainUI::ReportLackOfPower() {
  if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance())
    toast->Show(framework::LocalizationManager::Instance().GetTextByTag("lack_of_power"));
  ShowPage(UIName::HomePowerTipPage);
}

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
  if (bag != 0) ShowPage(UIName::HomeLimitedGiftBagPage, {bag});
  SetUnlockButtonState();
}
void HomeMainUI::OpenBubblePage() { ShowPage(UIName::HomeBubblePopPage); }
void HomeMainUI::OpenNewHandPage() { ShowPage(UIName::HomeNewHandPage); }
void HomeMainUI::OpenDailySignPage() { ShowPage(UIName::HomeDailySignPage); }
void HomeMainUI::OpenGrowUpPage() { ShowPage(UIName::HomeGrowUpPage); }
void HomeMainUI::OpenAddUpPage() { ShowPage(UIName::HomeAddUpPayPage); }

void HomeMainUI::SetUnlockButtonState() {
  App& app = App::Instance();
  const int day = app.Model().GetCurrentDay();
  auto show = [](const engine::Ref<engine::ui::Button>& button, bool on) {
    if (engine::ui::Button* b = button.Get(); b && b->gameObject()->activeSelf() != on) b->gameObject()->SetActive(on);
  };
  show(_newHandButton, day < 8);
  show(_dailySignButton, day > 7);
  const framework::PersistenceData<bool>* over = home::FunctionOpenSystem::IsAddUpRewardOver();
  show(_addUpButton, !(app.GetSystem<home::ActivitySystem>().IsAddUpOver() && over && over->Value()));
  auto& bags = app.GetSystem<home::LimitedGiftSystem>();
  show(_limitedBagButton, !(bags.IsSingleArmBagShop->Value() && bags.IsMechanicalExpertBagShop->Value() &&
                            bags.IsBerserkerBagShop->Value()));
}

engine::Transform* HomeMainUI::HeroBagTransform() const {
  engine::ui::Button* button = _limitedBagButton.Get();
  return button ? button->gameObject()->transform() : nullptr;
}

void HomeMainUI::OpenStoreUI() { ShowPage(UIName::HomeShopUI, {StoreState::Bag}); }

}  // namespace home_ui
