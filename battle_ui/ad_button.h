#pragma once
// ADButton: the button of an action paid by a rewarded ad or an ad ticket. It shows its ticket icon
// while the player holds at least one ad ticket (AppCurrencyModel.ADTicket), else its ad icon; a tap
// raises OnClickButton(useAdTicket) with true exactly when a ticket is held, then refreshes the
// icon. The owning screen spends the ticket (AppCurrencyModel.UseADTicket) or shows the ad.
//
// Template entry: { "type": "ADButton" } on a node with a Button; the icons are the descendants
// named "adIcon" and "ticketIcon" (or paths given as "adIcon", "ticketIcon", "button").
#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "engine/object.h"
#include "framework/event.h"

namespace engine::ui {
class Button;
}

namespace battle_ui {

class ADButton : public engine::Component {
 public:
  // (useAdTicket)
  framework::Event<bool> OnClickButton;

  // Shows the icon that fits the current ticket count.
  void RefreshIcon();
  // A tap in code: the same as a tap on the button.
  void Click();
  engine::ui::Button* Button();

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Button* _button = nullptr;
  engine::GameObject* _adIcon = nullptr;
  engine::GameObject* _ticketIcon = nullptr;
  int _clickListener = 0;
  framework::Event<int, int>::Token _ticketToken = 0;
};

}  // namespace battle_ui
