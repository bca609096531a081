/*
 * Switches a button between its ticket and ad icons by the current ticket count and passes taps on
 * to OnClickButton. While enabled it listens to both the button and the ticket count, and
 * OnDisable drops both listeners by their saved tokens.
 */
#include "battle_ui/ad_button.h"

#include <nlohmann/json.hpp>

#include "engine/ui/button.h"
#include "framework/app.h"

namespace battle_ui {

namespace {
int Tickets() { return framework::App::Instance().CurrencyModel().ADTicket.Value(); }
}  // namespace

void ADButton::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void ADButton::Bind() {
  // Button() and RefreshIcon() may come before OnEnable, so each of them binds first and the
  // lookups run once.
  if (_bound) return;
  _bound = true;
  _button = _refs.FindObject(gameObject(), "button") ? _refs.Get<engine::ui::Button>(gameObject(), "button")
                                                     : gameObject()->GetComponent<engine::ui::Button>();
  _adIcon = _refs.FindObject(gameObject(), "adIcon");
  _ticketIcon = _refs.FindObject(gameObject(), "ticketIcon");
}

engine::ui::Button* ADButton::Button() {
  Bind();
  return _button;
}

void ADButton::OnEnable() {
  Bind();
  if (_button) _clickListener = _button->onClick.AddListener([this] { Click(); });
  _ticketToken = framework::App::Instance().CurrencyModel().ADTicket.OnValueChange.Add([this](int, int) { RefreshIcon(); });
  RefreshIcon();
}

void ADButton::OnDisable() {
  if (_button) _button->onClick.RemoveListener(_clickListener);
  _clickListener = 0;
  // The button can be disabled while the application is shutting down, when the App instance may
  // already be gone.
  if (framework::App::HasInstance()) framework::App::Instance().CurrencyModel().ADTicket.OnValueChange.Remove(_ticketToken);
  _ticketToken = 0;
}

void ADButton::RefreshIcon() {
  Bind();
  const bool ticket = Tickets() > 0;
  if (_ticketIcon) _ticketIcon->SetActive(ticket);
  if (_adIcon) _adIcon->SetActive(!ticket);
}

void ADButton::Click() {
  OnClickButton.Invoke(Tickets() > 0);
  // A handler may have spent the last ticket, in which case the ad icon must show now.
  RefreshIcon();
}

}  // namespace battle_ui
