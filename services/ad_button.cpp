/*
 * Keeps an ad button's icons in step with the ticket count and runs a loading bar until its dialog
 * closes. Deserialize stores child paths that Awake or AwakeHandle turns into references, so it
 * has to come first. Between OnEnable and OnDisable the button listens to clicks and ticket
 * changes; both end in RefreshButtonState, which also sets the flag the next tap reports. The
 * dialog restarts from zero on each enable and advances in Update while _showAnim is true.
 */
#include "services/ad_button.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/localization_manager.h"
#include "framework/progress_bar_filled.h"
#include "services/attribution_manager.h"
#include "services/editor_ad_delegate.h"
#include "services/sdk_manager.h"
#include "services/runa_network_manager.h"
#include "services/static_module.h"

namespace services {
namespace {

// An empty path gives null silently, so a template may leave a child out; "." means the owner's
// own object. A path that matches nothing is logged and gives null.
engine::GameObject* Child(engine::Component& owner, const std::string& path) {
  if (path.empty()) return nullptr;
  engine::Transform* t = path == "." ? owner.transform() : owner.transform()->Find(path);
  if (!t) engine::Console::Error(owner.gameObject()->name() + ": no child at '" + path + "'");
  return t ? t->gameObject() : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// ---- ADButton ----

void ADButton::Deserialize(const nlohmann::json& data) {
  _iconADPath = engine::JsonValue(data, "iconAD", std::string());
  _iconADTicketPath = engine::JsonValue(data, "iconADTicket", std::string());
}

void ADButton::Awake() {
  if (!_iconADPath.empty()) _iconAD = Child(*this, _iconADPath);
  if (!_iconADTicketPath.empty()) _iconADTicket = Child(*this, _iconADTicketPath);
}

void ADButton::OnEnable() {
  // Tickets may have changed while the button was disabled and not listening, so the icons are
  // brought up to date first.
  RefreshButtonState();
  if (engine::ui::Button* button = _button.Get(gameObject())) {
    _clickListener = button->onClick.AddListener([this] { ClickWatchAD(); });
  }
  if (framework::App::HasInstance()) {
    _ticketToken = framework::App::Instance().CurrencyModel().ADTicket.OnValueChange.Add(
        [this](int oldValue, int newValue) { ADTicketValueChange(oldValue, newValue); });
  }
}

void ADButton::OnDisable() {
  if (engine::ui::Button* button = _button.Get(gameObject())) button->onClick.RemoveListener(_clickListener);
  _clickListener = 0;
  // Token 0 means nothing was subscribed, and the app may already be gone when the button is
  // disabled.
  if (_ticketToken != 0 && framework::App::HasInstance()) {
    framework::App::Instance().CurrencyModel().ADTicket.OnValueChange.Remove(_ticketToken);
  }
  _ticketToken = 0;
}

void ADButton::RefreshButtonState() {
  // Without an app the count is 0 and the ad icon shows; a single ticket is enough to switch icon
  // and flag.
  const int tickets = framework::App::HasInstance() ? framework::App::Instance().CurrencyModel().ADTicket.Value() : 0;
  const bool noTicket = tickets <= 0;
  _isUseADTicket = !noTicket;
  SetShown(_iconAD, noTicket);
  SetShown(_iconADTicket, _isUseADTicket);
}

void ADButton::ADTicketValueChange(int, int) { RefreshButtonState(); }

void ADButton::ClickWatchAD() {
  // Handlers get the flag of the last refresh, which matches the icon on screen. The refresh
  // follows them because a handler may spend the ticket.
  OnClickButton.Invoke(_isUseADTicket);
  RefreshButtonState();
}

// ---- ADLoadingDialog ----

void ADLoadingDialog::Deserialize(const nlohmann::json& data) {
  Dialog::Deserialize(data);
  _loadingTextPath = engine::JsonValue(data, "loadingText", std::string());
  _progressBarPath = engine::JsonValue(data, "progressBar", std::string());
}

void ADLoadingDialog::AwakeHandle() {
  _sumWaitDuration = SDKConst::AD_WAIT_LOADING_DURATION;
  if (engine::GameObject* o = Child(*this, _loadingTextPath)) _loadingText = o->GetComponent<engine::ui::Text>();
  if (engine::GameObject* o = Child(*this, _progressBarPath)) _progressBar = o->GetComponent<framework::ProgressBarFilled>();
}

std::string ADLoadingDialog::LoadingText() {
  return framework::LocalizationManager::Instance().GetTextByTag("loading");
}

void ADLoadingDialog::OnEnable() {
  _timeSum = 0;
  _progressValue = 0;
  if (framework::ProgressBarFilled* bar = _progressBar.Get()) bar->Reset(0);
  _showAnim = true;
  if (engine::ui::Text* text = _loadingText.Get()) text->setText(LoadingText());
}

void ADLoadingDialog::OnDisable() { _showAnim = false; }

void ADLoadingDialog::Update() {
  if (!_showAnim) return;
  LoadTextAnim();
  ProgressBarAnim();
}

float ADLoadingDialog::GetProgressSpeed(float timePass) const {
  if (timePass <= 0.5f * _sumWaitDuration) return 0.1f;
  if (timePass <= 0.8f * _sumWaitDuration) return 0.09f;
  return 0.05f;
}

void ADLoadingDialog::SetBarFillAll() {
  if (framework::ProgressBarFilled* bar = _progressBar.Get()) bar->Reset(1);
}

void ADLoadingDialog::LoadTextAnim() {
  engine::ui::Text* text = _loadingText.Get();
  // One step every 30 frames, so the pace of the dots follows the frame rate.
  if (!text || engine::Time::frameCount() % 30 != 0) return;
  std::string shown = text->text() + ".";
  const size_t dot = shown.find('.');
  // For a text without dots of its own, one to three dots are kept and the fourth restores the
  // plain text.
  if (dot != std::string::npos && shown.size() - dot > 3) shown = LoadingText();
  text->setText(shown);
}

void ADLoadingDialog::ProgressBarAnim() {
  // Tested before advancing, so the full bar set by the previous Update can be seen before the
  // dialog closes.
  if (_progressValue >= 1) {
    _showAnim = false;
    if (IsOpen()) Deactivate();
    return;
  }
  const float dt = engine::Time::deltaTime();
  _timeSum += dt;
  _progressValue = std::min(1.0f, _progressValue + GetProgressSpeed(_timeSum) * dt);
  if (framework::ProgressBarFilled* bar = _progressBar.Get()) bar->UpdateProgress(_progressValue);
}

// Registers for the running engine (registrations end with it), so every engine calls it again.
void RegisterServicesComponents() {
  engine::ComponentRegistry::Register<ADButton>("ADButton");
  engine::ComponentRegistry::Register<ADLoadingDialog>("ADLoadingDialog");
  engine::ComponentRegistry::Register<OrganicInstallExtra>("OrganicInstallExtra");
  engine::ComponentRegistry::Register<GameHeartBeat>("GameHeartBeat");
  engine::ComponentRegistry::Register<EditorADManager>("EditorADManager");
  // Singletons of the persistent base object.
  engine::ComponentRegistry::Register<VibrationManager>("VibrationManager");
  engine::ComponentRegistry::Register<RunaNetworkManager>("RunaNetworkManager");
}

}  // namespace services
