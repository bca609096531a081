#pragma once
// HomeSettingPage (page 16): the settings opened by the hall header's settings button: switches for
// music, sound effects, vibration and effects (the last has no setting behind it), the current
// language with the button that shows the language panel, the feedback mail and the rating page.
// Each switch shows a setting stored elsewhere (AudioManagerModel, the vibration switch); the page
// keeps no state of its own.
//
// The template's nodes are named after the fields ("_music", "_languagebutton", "_secondPage", ...),
// found anywhere below the page.
#include <string>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event.h"
#include "framework/ui_base.h"
#include "home_pages/switch_button.h"
#include "home_ui/button_bindings.h"

namespace home_pages {

class HomeSettingPage : public framework::UIBase<> {
 public:
  void OnShow(const framework::UIParams& params) override;

  void SetMusic(bool isOn);
  void SetSound(bool isOn);
  void SetShake(bool isOn);
  // The effects switch changes only its own look.
  void SetEffect(bool isOn);
  // Shows the language panel.
  void SetLanguage();
  // The feedback mail, then the page closes.
  void FeedBack();
  // The rating page, then this page closes.
  void Evaluate();
  // The language label follows every language change while the page is enabled.
  void LanguageChanged(const std::string& code);

  SwitchButton* Music() const { return _music.Get(); }
  SwitchButton* Sound() const { return _sound.Get(); }
  SwitchButton* Shake() const { return _shake.Get(); }
  SwitchButton* Effect() const { return _effect.Get(); }
  engine::ui::Text* CurrentLanguageText() const { return _textCurrLanguage.Get(); }
  engine::GameObject* SecondPage() const { return _secondPage.Get(); }
  engine::ui::Button* LanguageButton() const { return _languagebutton.Get(); }
  engine::ui::Button* FeedBackButton() const { return _feedBackButton.Get(); }
  engine::ui::Button* EvaluateButton() const { return _evaluateButton.Get(); }
  engine::ui::Button* MaskButton() const { return _maskButton.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void RefreshLanguageText();

  engine::Ref<SwitchButton> _music, _sound, _shake, _effect;
  engine::Ref<engine::ui::Button> _maskButton, _languagebutton, _feedBackButton, _evaluateButton;
  engine::Ref<engine::GameObject> _secondPage;
  engine::Ref<engine::ui::Text> _textCurrLanguage;
  home_ui::ButtonBindings _bindings;
  framework::Event<const std::string&>::Token _languageToken = 0;
  bool _resolved = false;
};

}  // namespace home_pages
