#pragma once
// The revive screen: three ways back into the run (a rewarded ad or an ad ticket, one revive coin,
// or diamonds) against a six-second countdown; declining or the countdown running out calls the
// cancel callback. At most one revive per run: a second death calls the cancel callback at once.
//
// Template nodes: "btnUseAdRevive" (an ADButton), "btnUseCoinRevive", "btnUseGemRevive",
// "countDownText", "btnClose", "textDiamonNeed".
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "engine/routine.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace battle {
class InGame;
}

namespace battle_ui {

class ADButton;

class InGamePlayerReviveUI : public framework::ElementUI<battle::InGame> {
 public:
  static constexpr int MaxUseCoinTime = 3;

  void Show(std::function<void()> onCancelRevive);
  int ReviveTime() const { return _reviveTime; }
  // 80 + 60 x diamond revives so far.
  int GetCurrentNeedGem() const { return 80 + 60 * _gemReviveTime; }
  int CountDown() const { return _countDown; }

  void Refresh();
  void ClickClose();
  void ClickUseAdRevive(bool useAdTicket);
  void ClickUseCoinRevive();
  void ClickUseGemRevive();
  void StopCountDown();

  ADButton* AdButton() const { return _btnUseAdRevive; }
  engine::ui::Button* CoinButton() const { return _btnUseCoinRevive; }
  engine::ui::Button* GemButton() const { return _btnUseGemRevive; }
  engine::ui::Button* CloseButton() const { return _btnClose; }
  engine::ui::Text* CountDownText() const { return _countDownText; }
  engine::ui::Text* DiamondText() const { return _textDiamonNeed; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  engine::Routine CountDownRoutine();
  void CloseDiamondStoreDialog();
  void DoRevive();

  TemplateRefs _refs;
  bool _bound = false;
  ADButton* _btnUseAdRevive = nullptr;
  engine::ui::Button* _btnUseCoinRevive = nullptr;
  engine::ui::Button* _btnUseGemRevive = nullptr;
  engine::ui::Text* _countDownText = nullptr;
  engine::ui::Button* _btnClose = nullptr;
  engine::ui::Text* _textDiamonNeed = nullptr;
  int _countDown = 0;
  std::function<void()> _onCancelRevive;
  int _reviveTime = 0;
  int _gemReviveTime = 0;
  bool _offerOpen = false;  // between Show and the revive or the cancel: one answer per offer
  framework::Event<bool>::Token _adToken = 0;
  int _coinListener = 0, _gemListener = 0, _closeListener = 0;
};

}  // namespace battle_ui
