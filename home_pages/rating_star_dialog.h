#pragma once
// The rating prompt's pooled dialogs (assets/Dialogs/<class>.json):
//   RatingStarDialog    five stars and a rate button; 4 or 5 stars open the store page; any rating
//                       ends the prompt for good; rate without a star makes the last star blink.
//   RatingClickableStar one star of it: a press chooses its number of stars.
//   RatingSimpleDialog  one rate button that opens the store page.
//   ContactUsDialog     offers the feedback mail.
// Nothing in the game opens the last two; they are complete for whoever wants them.
//
// Nodes are named after the fields ("_rateButton", "_starOnImg", "_btnYes", ...). A star's number
// is its template field "starIndex" (1 to 5); the dialog's last star is the one with the highest.
#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/dialog.h"
#include "framework/event.h"

namespace home_pages {

class RatingModel;

class RatingClickableStar : public engine::Component {
 public:
  // Chooses this star's number of stars (every star of the row then shows it).
  void OnStarClick();
  // Lit when star >= this star's number; the blink stops.
  void OnRatingStarChanged(int star);
  void SetStar(bool on);
  // Sets the animator's "IsBlink" when there is an animator on an active object.
  void SetAnimator(bool enable);
  void ShowBlink() { SetAnimator(true); }
  void InitUI();

  int StarIndex() const { return _starIndex; }
  bool IsLit() const;
  bool IsBlinking() const;
  engine::ui::Button* StarButton() const { return _starButton.Get(); }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();

  engine::Ref<engine::ui::Image> _starOnImg, _starOffImg;
  int _starIndex = 1;
  engine::Ref<engine::Animator> _reminderAnimator;
  engine::Ref<engine::ui::Button> _starButton;
  int _listener = 0;
  framework::Event<int>::Token _token = 0;
  bool _resolved = false;
};

class RatingStarDialog : public framework::Dialog {
 public:
  // No star: the last star blinks; otherwise RateHandle.
  void OnRateClick();
  // Rated for good; 4 or 5 stars open the store page; the dialog closes.
  void RateHandle();

  RatingClickableStar* LastStar() const { return _lastStar.Get(); }
  engine::ui::Button* RateButton() const { return _rateButton.Get(); }

 protected:
  void AwakeHandle() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<RatingClickableStar> _lastStar;
  engine::Ref<engine::ui::Button> _rateButton;
  int _listener = 0;
};

class RatingSimpleDialog : public framework::Dialog {
 public:
  // Rated for good, the store page opens, the dialog closes.
  void OnRateClick();
  engine::ui::Button* RateButton() const { return _rateButton.Get(); }

 protected:
  void AwakeHandle() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::ui::Button> _rateButton;
  int _listener = 0;
};

class ContactUsDialog : public framework::Dialog {
 public:
  // The feedback mail, then the dialog closes.
  void ClickYes();
  void ClickNotNow();
  engine::ui::Button* YesButton() const { return _btnYes.Get(); }
  engine::ui::Button* NotNowButton() const { return _btnNotNow.Get(); }

 protected:
  void AwakeHandle() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::ui::Button> _btnYes, _btnNotNow;
  int _yesListener = 0, _notNowListener = 0;
};

// The model of the registered rating system.
RatingModel& CurrentRatingModel();

}  // namespace home_pages
