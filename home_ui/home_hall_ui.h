#pragma once
// HomeHallUI (page 33): the hall header over the home map: coins, diamonds, energy with its refill
// timer, player level with the experience bar, and the full-screen GlobeMask that blocks the screen
// during the first visit's opening and the hand-over to a battle. The coin and diamond counts
// count up to a gain through their number displayers; the coin count is the home's coin bar
// (a CoinDisplayBar on the coin button), which counts once its coins have flown in.
//
// The template's nodes are named after the fields that point at them ("_coinText", "GlobeMask", ...),
// found anywhere below the page.
#include <string>

#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event.h"
#include "framework/ui_base.h"
#include "home_ui/button_bindings.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace home_ui {

class HomeHallUI : public framework::UIBase<> {
 public:
  engine::Ref<engine::GameObject> GlobeMask;

  void SetCoinNumber(int old, int value);
  void SetDiamondNumber(int old, int value);
  void SetLeafNumber(int old, int value);
  void SetLeafTime(int old, int value);
  void SetLevel(int old, int value);
  void SetExpFill(int old, int value);

  void OpenPowerPage();
  void OpenStore();
  void OpenSetting();

  engine::ui::Text* CoinText() const { return _coinText.Get(); }
  engine::ui::Text* LeafText() const { return _leafText.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Resolve();
  void ShowCount(engine::ui::Text* text, int value);
  bool _started = false;
  engine::Ref<engine::ui::Text> _coinText, _diamondText, _leafText, _leafTimeText, _levelText;
  engine::Ref<engine::ui::Image> _levelSlider;
  engine::Ref<engine::ui::Button> _powerButton, _coinButton, _diamondButton, _settingButon;
  ButtonBindings _bindings;
  std::vector<std::function<void()>> _unsubscribe;
  bool _resolved = false;
};

}  // namespace home_ui
