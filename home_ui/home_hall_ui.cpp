/*
 * Keeps the counters of the home screen in step with the currency, leaf and player models, and
 * opens pages from its buttons. OnEnable subscribes the setters to the models and stores one
 * closure that undoes it all, which OnDisable runs. Start pushes the current values through those
 * same setters, then sets _started, which switches the counters from jumping to a value to
 * counting towards it. The setters take an old and a new value to fit the change events, but none
 * of them uses the old one.
 */
#include "home_ui/home_hall_ui.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/data_formater.h"
#include "home/leaf_system.h"
#include "home/player_level_data.h"
#include "home/player_system.h"
#include "home/shop_system.h"
#include "home_ui/coin_fly_anim.h"
#include "home_ui/currency_text_helper.h"
#include "home_ui/home_pages_state.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/number_displayer.h"
#include "home_ui/resource_provider.h"

namespace home_ui {

using framework::App;
using framework::UIName;

void HomeHallUI::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeHallUI::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  GlobeMask = FindNode(self, "GlobeMask");
  // Done inside the run-once part, so enabling the screen again does not hide a mask that has been
  // raised since.
  if (GlobeMask) GlobeMask->SetActive(false);
  _coinText = FindNodeComponent<engine::ui::Text>(self, "_coinText");
  _diamondText = FindNodeComponent<engine::ui::Text>(self, "_diamondText");
  _leafText = FindNodeComponent<engine::ui::Text>(self, "_leafText");
  _leafTimeText = FindNodeComponent<engine::ui::Text>(self, "_leafTimeText");
  _levelText = FindNodeComponent<engine::ui::Text>(self, "_levelText");
  _levelSlider = FindNodeComponent<engine::ui::Image>(self, "_levelSlider");
  _powerButton = FindNodeComponent<engine::ui::Button>(self, "_powerButton");
  _coinButton = FindNodeComponent<engine::ui::Button>(self, "_coinButton");
  _diamondButton = FindNodeComponent<engine::ui::Button>(self, "_diamondButton");
  _settingButon = FindNodeComponent<engine::ui::Button>(self, "_settingButon");
}

void HomeHallUI::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  App& app = App::Instance();
  auto& currency = app.CurrencyModel();
  auto& leaf = app.GetSystem<home::LeafSystem>();
  auto& player = app.GetSystem<home::PlayerSystem>();
  auto coin = currency.RegisterCoinChangeAction([this](int o, int n) { SetCoinNumber(o, n); });
  auto diamond = currency.RegisterDiamondChangeAction([this](int o, int n) { SetDiamondNumber(o, n); });
  auto leafValue = leaf.RegisterLeafChangeAction([this](int o, int n) { SetLeafNumber(o, n); });
  // The leaf text shows both the amount and the maximum, so a change of either one leads to the
  // same setter.
  auto leafMax = leaf.MaxLeafValue->OnValueChange.Add([this](int o, int n) { SetLeafNumber(o, n); });
  auto recover = leaf.RecoverTime->OnValueChange.Add([this](int o, int n) { SetLeafTime(o, n); });
  auto level = player.PlayerLevel->OnValueChange.Add([this](int o, int n) { SetLevel(o, n); });
  auto exp = player.PlayerExp->OnValueChange.Add([this](int o, int n) { SetExpFill(o, n); });
  // The handles are copied into the closure because these locals are gone by the time OnDisable
  // runs. The three models are held by reference and must therefore outlive the subscription. Each
  // handle goes back to the source that issued it; a new subscription above needs its matching
  // removal here, or its callback would keep a pointer to this object after it is disabled.
  _unsubscribe.push_back([=, &currency, &leaf, &player] {
    currency.UnregisterCoinChangeAction(coin);
    currency.UnregisterDiamondChangeAction(diamond);
    leaf.UnregisterLeafChangeAction(leafValue);
    leaf.MaxLeafValue->OnValueChange.Remove(leafMax);
    leaf.RecoverTime->OnValueChange.Remove(recover);
    player.PlayerLevel->OnValueChange.Remove(level);
    player.PlayerExp->OnValueChange.Remove(exp);
  });
  auto wire = [this](engine::ui::Button* button, void (HomeHallUI::*handler)()) {
    _bindings.Bind(button, [this, handler] { (this->*handler)(); });
  };
  wire(_powerButton.Get(), &HomeHallUI::OpenPowerPage);
  wire(_coinButton.Get(), &HomeHallUI::OpenStore);
  wire(_diamondButton.Get(), &HomeHallUI::OpenStore);
  wire(_settingButon.Get(), &HomeHallUI::OpenSetting);
}

void HomeHallUI::OnDisable() {
  for (auto& undo : _unsubscribe) undo();
  // Without the clear, the next disable would run the old closure again with handles that were
  // already removed.
  _unsubscribe.clear();
  _bindings.Clear();
  UIBase::OnDisable();
}

void HomeHallUI::Start() {
  App& app = App::Instance();
  auto& player = app.GetSystem<home::PlayerSystem>();
  SetCoinNumber(0, app.CurrencyModel().CoinNum());
  SetDiamondNumber(0, app.CurrencyModel().Diamond());
  // The zeros are placeholders: SetLeafNumber ignores its arguments and reads the amount and the
  // maximum from the leaf system.
  SetLeafNumber(0, 0);
  SetLevel(0, player.PlayerLevel->Value());
  SetExpFill(0, player.PlayerExp->Value());
  // Has to follow the setters above, so that the first numbers are set at once instead of counting
  // up from nothing. A change arriving between OnEnable and this line is also shown at once.
  _started = true;
  if (ResourceProvider* res = ResourceProvider::Instance()) res->PlayBgm();
}

// Without an IntNumberDisplayer on the text's object, the value is written directly in the form
// CurrencyTextHelper gives it. A missing text is skipped.
void HomeHallUI::ShowCount(engine::ui::Text* text, int value) {
  if (!text) return;
  // A count with its number displayer counts up to a gain (the first showing is set at once).
  if (auto* displayer = text->gameObject()->GetComponent<IntNumberDisplayer>()) {
    if (_started) displayer->Number(value);
    else displayer->ResetNumber(value);
    return;
  }
  text->setText(CurrencyTextHelper::HandleCurrency(value));
}

void HomeHallUI::SetCoinNumber(int, int value) {
  // The coin bar counts the coins itself, once its coins have flown in.
  if (_coinButton && _coinButton->gameObject()->GetComponent<CoinDisplayBar>()) return;
  ShowCount(_coinText.Get(), value);
}

void HomeHallUI::SetDiamondNumber(int, int value) { ShowCount(_diamondText.Get(), value); }

void HomeHallUI::SetLeafNumber(int, int) {
  auto& leaf = App::Instance().GetSystem<home::LeafSystem>();
  // Both numbers are read at the time of the call, so 12 leaves with a maximum of 30 give "12/30"
  // whichever of the two has just changed.
  if (_leafText) _leafText->setText(std::to_string(leaf.LeafValue()) + "/" + std::to_string(leaf.MaxLeafValue->Value()));
}

void HomeHallUI::SetLeafTime(int, int value) {
  auto& leaf = App::Instance().GetSystem<home::LeafSystem>();
  // With the leaves at or above the maximum there is nothing to wait for, and the text keeps what
  // it last showed.
  if (leaf.LeafValue() >= leaf.MaxLeafValue->Value() || !_leafTimeText) return;
  // The value counts up while the text counts down: at 45 it shows the duration of
  // MaxRecoverSecond minus 45 seconds.
  _leafTimeText->setText(framework::DataFormater::DurationText(home::LeafSystem::MaxRecoverSecond - value));
}

void HomeHallUI::SetLevel(int, int value) {
  if (_levelText) _levelText->setText(std::to_string(value));
}

// The value is treated as progress within the current level, not as a lifetime total, and is
// divided by the NeedExp of that level's row. With 50 experience and a NeedExp of 200 the bar is
// filled to 0.25; the casts matter, since integer division would give 0 there.
void HomeHallUI::SetExpFill(int, int value) {
  if (!_levelSlider) return;
  const int level = App::Instance().GetSystem<home::PlayerSystem>().PlayerLevel->Value();
  const home::PlayerLevelData* row = home::PlayerLevelDataConfig::Instance().GetConfigByID(level);
  // A level without a row (or the last one) shows a full bar rather than dividing by zero.
  const float fill = row && row->NeedExp > 0 ? static_cast<float>(value) / static_cast<float>(row->NeedExp) : 1.0f;
  _levelSlider->setFillAmount(fill);
}

void HomeHallUI::OpenPowerPage() { ShowPage(UIName::HomePowerTipPage); }
// The shop opens once its first tab is unlocked; the shop page keeps its own tab.
void HomeHallUI::OpenStore() {
  // The coin and diamond buttons both lead here, so before the unlock a press on either does
  // nothing.
  if (App::Instance().GetSystem<home::ShopSystem>().StoreUnlockProgress->Value() < 1) return;
  ShowPage(UIName::HomeShopUI);
}
void HomeHallUI::OpenSetting() { ShowPage(UIName::HomeSettingPage); }

}  // namespace home_ui
