/*
 * Runs the rating and feedback dialogs on top of the rating system's model. A pressed star writes
 * its number to the model, the model raises its event, and each enabled star redraws itself from
 * the number it receives, so the stars never talk to each other. The rate button then reads the
 * model to decide between a blink and the end of the prompt. Listeners are added in OnEnable and
 * removed in OnDisable, with an id of 0 meaning none, so a reused dialog does not collect
 * duplicates.
 */
#include "home_pages/rating_star_dialog.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "framework/app.h"
#include "framework/email_helpler.h"
#include "framework/ldebug.h"
#include "home_pages/rating_system.h"
#include "home_ui/home_ui_nodes.h"

namespace home_pages {

using home_ui::FindNode;
using home_ui::FindNodeComponent;

RatingModel& CurrentRatingModel() { return framework::App::Instance().GetSystem<RatingSystem>().Model(); }

namespace {

// Binds a button's click once; the id for removing it.
int Bind(engine::ui::Button* button, int current, std::function<void()> handler) {
  // A non-zero id means the handler is already attached; returning it unchanged keeps a second
  // enable from making one click run twice.
  if (!button || current != 0) return current;
  return button->onClick.AddListener(std::move(handler));
}

void Unbind(engine::ui::Button* button, int& listener) {
  if (button && listener != 0) button->onClick.RemoveListener(listener);
  // Cleared even when the button is gone, so the next Bind starts afresh.
  listener = 0;
}

}  // namespace

// ---- RatingClickableStar ------------------------------------------------------------------------

void RatingClickableStar::Deserialize(const nlohmann::json& data) { _starIndex = engine::JsonValue(data, "starIndex", 1); }

void RatingClickableStar::Awake() { Resolve(); }

void RatingClickableStar::Resolve() {
  if (_resolved) return;
  // Set before the lookups, so they run once: a node missing now is not searched for again.
  _resolved = true;
  engine::GameObject* self = gameObject();
  _starButton = self->GetComponent<engine::ui::Button>();
  _starOnImg = FindNodeComponent<engine::ui::Image>(self, "_starOnImg");
  _starOffImg = FindNodeComponent<engine::ui::Image>(self, "_starOffImg");
  _reminderAnimator = self->GetComponent<engine::Animator>();
  // The star's own animator wins; the child node is only the fallback.
  if (!_reminderAnimator) {
    if (engine::GameObject* node = FindNode(self, "_reminderAnimator")) _reminderAnimator = node->GetComponent<engine::Animator>();
  }
}

void RatingClickableStar::OnEnable() {
  // Needed before Bind, which would otherwise have no button to attach to if Awake has not
  // resolved it.
  Resolve();
  RatingModel& model = CurrentRatingModel();
  if (_token == 0) _token = model.OnRatingStarChanged.Add([this](int star) { OnRatingStarChanged(star); });
  _listener = Bind(_starButton.Get(), _listener, [this] { OnStarClick(); });
  InitUI();
}

void RatingClickableStar::OnDisable() {
  // A star can be disabled after the application object is gone, and then there is no model to
  // unsubscribe from.
  if (framework::App::HasInstance()) CurrentRatingModel().OnRatingStarChanged.Remove(_token);
  _token = 0;
  Unbind(_starButton.Get(), _listener);
}

void RatingClickableStar::OnStarClick() { CurrentRatingModel().CurrentRatingStar(_starIndex); }

void RatingClickableStar::OnRatingStarChanged(int star) {
  // With 3 chosen, stars 1 to 3 light up and 4 and 5 go dark; 0 darkens the whole row.
  SetStar(star >= _starIndex);
  SetAnimator(false);
}

void RatingClickableStar::SetStar(bool on) {
  Resolve();
  if (_starOnImg) _starOnImg->gameObject()->SetActive(on);
  if (_starOffImg) _starOffImg->gameObject()->SetActive(!on);
}

void RatingClickableStar::SetAnimator(bool enable) {
  // The blink is dropped, not remembered, while the object is inactive.
  if (_reminderAnimator && _reminderAnimator->gameObject()->activeInHierarchy()) _reminderAnimator->SetBool("IsBlink", enable);
}

void RatingClickableStar::InitUI() {
  // Draws the star dark without touching the model, whatever number the model holds.
  SetStar(false);
  SetAnimator(false);
}

bool RatingClickableStar::IsLit() const { return _starOnImg && _starOnImg->gameObject()->activeSelf(); }

bool RatingClickableStar::IsBlinking() const { return _reminderAnimator && _reminderAnimator->GetBool("IsBlink"); }

// ---- RatingStarDialog ---------------------------------------------------------------------------

void RatingStarDialog::AwakeHandle() {
  engine::GameObject* self = gameObject();
  _rateButton = FindNodeComponent<engine::ui::Button>(self, "_rateButton");
  RatingClickableStar* last = nullptr;
  self->VisitHierarchy(true, [&](engine::GameObject* o) {
    // The highest index wins whatever the order in the hierarchy; on a tie the first star visited
    // stays.
    if (auto* star = o->GetComponent<RatingClickableStar>(); star && (!last || star->StarIndex() > last->StarIndex()))
      last = star;
    return true;
  });
  _lastStar = last;
}

void RatingStarDialog::OnEnable() {
  // The model outlives the dialog, so the last choice must be reset here. Otherwise the stars
  // would look dark while the rate button still submitted the old number.
  CurrentRatingModel().CurrentRatingStar(0);
  _listener = Bind(_rateButton.Get(), _listener, [this] { OnRateClick(); });
}

void RatingStarDialog::OnDisable() { Unbind(_rateButton.Get(), _listener); }

void RatingStarDialog::OnRateClick() {
  // 0 means no star was chosen: the dialog stays open and nothing is stored.
  if (CurrentRatingModel().CurrentRatingStar() == 0) {
    if (_lastStar) _lastStar->ShowBlink();
    return;
  }
  RateHandle();
}

void RatingStarDialog::RateHandle() {
  // Stored for every rating, before the store check: 3 stars end the prompt without opening the
  // store, 4 do both.
  framework::App::Instance().GetSystem<RatingSystem>().SetHasGotoTheMarket();
  if (CurrentRatingModel().CurrentRatingStar() > 3) RatingSystem::OpenStorePage();
  Deactivate();
}

// ---- RatingSimpleDialog -------------------------------------------------------------------------

void RatingSimpleDialog::AwakeHandle() { _rateButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_rateButton"); }

void RatingSimpleDialog::OnEnable() {
  // This dialog has no stars of its own to read, but the reset still raises the model's event for
  // any star listening.
  CurrentRatingModel().CurrentRatingStar(0);
  _listener = Bind(_rateButton.Get(), _listener, [this] { OnRateClick(); });
}

void RatingSimpleDialog::OnDisable() { Unbind(_rateButton.Get(), _listener); }

void RatingSimpleDialog::OnRateClick() {
  // A press counts as rated without any star, so it also ends the star dialog's prompts.
  framework::App::Instance().GetSystem<RatingSystem>().SetHasGotoTheMarket();
  RatingSystem::OpenStorePage();
  Deactivate();
}

// ---- ContactUsDialog ----------------------------------------------------------------------------

void ContactUsDialog::AwakeHandle() {
  _btnYes = FindNodeComponent<engine::ui::Button>(gameObject(), "_btnYes");
  _btnNotNow = FindNodeComponent<engine::ui::Button>(gameObject(), "_btnNotNow");
}

void ContactUsDialog::OnEnable() {
  // Each button keeps its own id, since an id is only used with the button it came from.
  _yesListener = Bind(_btnYes.Get(), _yesListener, [this] { ClickYes(); });
  _notNowListener = Bind(_btnNotNow.Get(), _notNowListener, [this] { ClickNotNow(); });
}

void ContactUsDialog::OnDisable() {
  Unbind(_btnYes.Get(), _yesListener);
  Unbind(_btnNotNow.Get(), _notNowListener);
}

void ContactUsDialog::ClickYes() {
  framework::LDebug::Log("Send feedback email!");
  framework::EmailHelpler::SendFeedbackEmail();
  Deactivate();
}

void ContactUsDialog::ClickNotNow() { Deactivate(); }

}  // namespace home_pages
