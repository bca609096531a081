#pragma once
// The ad button and the ad loading dialog.
//   ADButton         the button behind every battle action paid by a rewarded ad or an ad ticket:
//                    it shows the ticket icon while the player holds a ticket (the ad icon
//                    otherwise) and raises OnClickButton(useAdTicket) on a tap; the owner spends the
//                    ticket or asks the ad facade.
//   ADLoadingDialog  a pooled dialog with a dotted "loading" text and a bar that fills over about
//                    ten seconds of scaled time, then closes itself.
//
// Template fields: ADButton "iconAD", "iconADTicket" (child paths); ADLoadingDialog "loadingText"
// (path of a Text), "progressBar" (path of a ProgressBarFilled), plus the Dialog fields.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "framework/delay_get_component.h"
#include "framework/dialog.h"
#include "framework/event.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace framework {
class ProgressBarFilled;
}

namespace services {

class ADButton : public engine::Component {
 public:
  // The owners' handlers: true when this tap pays with a ticket.
  framework::Event<bool> OnClickButton;

  engine::Ref<engine::GameObject> _iconAD;
  engine::Ref<engine::GameObject> _iconADTicket;

  void RefreshButtonState();
  void ClickWatchAD();
  bool IsUseADTicket() const { return _isUseADTicket; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ADTicketValueChange(int oldValue, int newValue);

  bool _isUseADTicket = false;
  framework::DelayGetComponent<engine::ui::Button> _button;
  int _clickListener = 0;
  uint64_t _ticketToken = 0;
  std::string _iconADPath, _iconADTicketPath;
};

class ADLoadingDialog : public framework::Dialog {
 public:
  engine::Ref<engine::ui::Text> _loadingText;
  engine::Ref<framework::ProgressBarFilled> _progressBar;
  float _sumWaitDuration = 15.0f;
  float _timeSum = 0;
  float _progressValue = 0;
  bool _showAnim = false;

  // Fill speed (bar per second) after timePass seconds: 0.1 up to half of the wait, 0.09 up to
  // eight tenths, 0.05 after.
  float GetProgressSpeed(float timePass) const;
  void SetBarFillAll();
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void AwakeHandle() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void LoadTextAnim();
  void ProgressBarAnim();
  static std::string LoadingText();

  std::string _loadingTextPath, _progressBarPath;
};

// Registers the services' template components ("ADButton", "ADLoadingDialog", "OrganicInstallExtra",
// "GameHeartBeat"); safe to call more than once.
void RegisterServicesComponents();

}  // namespace services
