#pragma once
// The language picker:
//   LocalizationPanel           one button per offered language (made on the first enabling, in
//                               the language list's order); picking one switches the language and
//                               closes the panel;
//   LocalizationLanguageButton  a language's button: its own name, coloured as selected while it is
//                               the current language.
//
// Template fields: LocalizationPanel "languageTemplate" (template path of a button), "parent"
// (path of the buttons' parent), "group" (path of the framework ToggleGroup); LocalizationLanguageButton
// "toggle", "name" (paths), "selectedColor", "unselectedColor".
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "framework/localization_config.h"
#include "framework/object_template.h"
#include "framework/toggle_button.h"

namespace framework {

class LocalizationLanguageButton : public engine::Component {
 public:
  std::string LanguageCode = "en";
  engine::Ref<ToggleButton> Toggle;
  engine::Color _selectedColor{1.0f, 0.82f, 0.4f, 1};
  engine::Color _unselectedColor{1, 1, 1, 1};
  engine::Ref<engine::ui::Text> _languageName;

  // Shows the row's name, takes its code and colours it by the current language.
  void Fill(const Language& language);
  // Colours it by the current language.
  void Refresh();
  bool IsCurrent() const;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;

 private:
  std::string _togglePath = ".", _namePath;
};

class LocalizationPanel : public engine::Component {
 public:
  ObjectTemplate _languageTemplate;
  engine::Ref<engine::GameObject> _languageParent;
  engine::Ref<ToggleGroup> _group;

  int SelectedIndex() const { return _selectedIndex; }
  const std::vector<engine::Ref<LocalizationLanguageButton>>& Buttons() const { return _languageButtons; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Build();
  void HandleToggle(int index);

  std::vector<engine::Ref<LocalizationLanguageButton>> _languageButtons;
  int _selectedIndex = -1;
  bool _built = false;
  Event<int>::Token _token = 0;
  std::string _parentPath, _groupPath;
};

}  // namespace framework
