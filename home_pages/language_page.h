#pragma once
// The language panel inside the settings page: one row per language of the localization settings
// asset, in list order; touching a row switches the game's language at once and leaves the panel
// open (the settings page's label follows the change). The close and mask buttons hide the panel.
//   LanguagePage   the panel; fills its rows the first time it becomes active.
//   LanguageStrip  one row: a radio-style button (MutexButton) and the language's own name.
// Languages beyond the number of rows are not shown; rows beyond the languages keep their template
// text and choose nothing.
//
// Nodes are named after the fields ("_clsoeButton", "_maskButton", "_language"); the rows are the
// panel's LanguageStrip components in hierarchy order; a row's MutexButton is on its own object.
#include <optional>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event.h"
#include "framework/localization_config.h"
#include "framework/strip.h"
#include "home_ui/button_bindings.h"
#include "home_ui/mutex_button.h"

namespace home_pages {

class LanguageStrip : public framework::Strip<> {
 public:
  void SetData(const framework::Language& language);
  // Switches to the row's language (nothing for a row without one).
  void SelectLanguage();
  void OnInit() {}

  const std::optional<framework::Language>& Data() const { return _data; }
  home_ui::MutexButton* Select() const { return _select.Get(); }
  engine::ui::Text* LanguageText() const { return _language.Get(); }

 protected:
  void Awake() override { Resolve(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();

  engine::Ref<home_ui::MutexButton> _select;
  engine::Ref<engine::ui::Text> _language;
  std::optional<framework::Language> _data;
  framework::Event<>::Token _token = 0;
  bool _resolved = false;
};

class LanguagePage : public engine::Component {
 public:
  // Gives row i the language i of the list, while both exist.
  void Init();
  void CloseSelf();

  const std::vector<engine::Ref<LanguageStrip>>& LanguageStrips() const { return _languageStrips; }
  engine::ui::Button* CloseButton() const { return _clsoeButton.Get(); }
  engine::ui::Button* MaskButton() const { return _maskButton.Get(); }

 protected:
  void Awake() override { Resolve(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();

  engine::Ref<engine::ui::Button> _clsoeButton, _maskButton;
  std::vector<engine::Ref<LanguageStrip>> _languageStrips;
  home_ui::ButtonBindings _bindings;
  bool _resolved = false;
  bool _initialised = false;
};

}  // namespace home_pages
