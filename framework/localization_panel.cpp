/*
 * Fills a language picker from the configured language list and turns a toggle pick into a
 * language switch. Deserialize keeps node paths, Awake resolves them, and the first OnEnable
 * builds the buttons before it subscribes to the toggle group. A pick travels from the group's
 * index to a button's LanguageCode and on to LocalizationManager, whose current code decides the
 * button colours.
 */
#include "framework/localization_panel.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/node_path.h"
#include "framework/localization_manager.h"

namespace framework {

// ---- LocalizationLanguageButton ----

void LocalizationLanguageButton::Deserialize(const nlohmann::json& data) {
  _togglePath = engine::JsonValue(data, "toggle", std::string("."));
  _namePath = engine::JsonValue(data, "name", std::string());
  _selectedColor = engine::ui::ReadColor(data, "selectedColor", _selectedColor);
  _unselectedColor = engine::ui::ReadColor(data, "unselectedColor", _unselectedColor);
}

// A reference that is already set wins over its path. The paths are dropped afterwards, since
// nothing reads them again.
void LocalizationLanguageButton::Awake() {
  if (!Toggle && !_togglePath.empty()) Toggle = engine::ui::FindRelativeComponent<ToggleButton>(gameObject(), _togglePath, "toggle");
  if (!_languageName && !_namePath.empty())
    _languageName = engine::ui::FindRelativeComponent<engine::ui::Text>(gameObject(), _namePath, "name");
  _togglePath.clear();
  _namePath.clear();
}

bool LocalizationLanguageButton::IsCurrent() const {
  return LocalizationManager::Instance().Model.CurrentLanguageCode == LanguageCode;
}

void LocalizationLanguageButton::Fill(const Language& language) {
  // The code must be in place before Refresh, because IsCurrent compares it with the manager's
  // current code.
  LanguageCode = language.LangaugeCode;
  if (engine::ui::Text* name = _languageName.Get()) name->setText(language.LanguageName);
  Refresh();
}

void LocalizationLanguageButton::Refresh() {
  if (engine::ui::Text* name = _languageName.Get()) name->setColor(IsCurrent() ? _selectedColor : _unselectedColor);
}

// ---- LocalizationPanel ----

void LocalizationPanel::Deserialize(const nlohmann::json& data) {
  if (auto path = engine::JsonValue(data, "languageTemplate", std::string()); !path.empty())
    _languageTemplate = ObjectTemplate::FromPath(path);
  _parentPath = engine::JsonValue(data, "parent", std::string("."));
  _groupPath = engine::JsonValue(data, "group", std::string());
}

void LocalizationPanel::Awake() {
  if (!_languageParent && !_parentPath.empty()) _languageParent = engine::ui::FindRelative(gameObject(), _parentPath);
  if (!_group && !_groupPath.empty()) _group = engine::ui::FindRelativeComponent<ToggleGroup>(gameObject(), _groupPath, "group");
  _parentPath.clear();
  _groupPath.clear();
}

void LocalizationPanel::Build() {
  // Set before the work, so a template that fails below is reported once and not tried again on
  // later enablings.
  _built = true;
  engine::GameObject* parent = _languageParent.Get();
  if (!parent) parent = gameObject();
  for (const Language& language : LocalizationConfig::Instance().LanguageList) {
    engine::GameObject* o = _languageTemplate.Instantiate();
    auto* button = o ? o->GetComponent<LocalizationLanguageButton>() : nullptr;
    // All rows share one template, so the first bad clone ends the build; it is destroyed so that
    // no stray object remains.
    if (!button) {
      if (o) engine::GameObject::Destroy(o);
      engine::Console::Error("LocalizationPanel: the language button template has no LocalizationLanguageButton");
      return;
    }
    o->transform()->SetParent(parent->transform(), false);
    // HandleToggle uses the group's index as a position in _languageButtons, so toggles must join
    // in the order in which the buttons are stored.
    if (ToggleGroup* group = _group.Get(); group && button->Toggle) group->AddToggle(button->Toggle.Get());
    button->Fill(language);
    _languageButtons.emplace_back(button);
  }
}

void LocalizationPanel::OnEnable() {
  if (!_built) Build();
  // The language may have changed while the panel was closed, and HandleToggle recolours nothing
  // itself.
  for (const auto& ref : _languageButtons)
    if (LocalizationLanguageButton* b = ref.Get()) b->Refresh();
  // Token 0 means not subscribed, so a repeated enabling cannot add the handler twice.
  if (ToggleGroup* group = _group.Get(); group && _token == 0)
    _token = group->OnToggleChange.Add([this](int index) { HandleToggle(index); });
}

void LocalizationPanel::OnDisable() {
  if (ToggleGroup* group = _group.Get()) group->OnToggleChange.Remove(_token);
  _token = 0;
}

void LocalizationPanel::HandleToggle(int index) {
  if (index < 0 || index >= static_cast<int>(_languageButtons.size())) return;
  LocalizationLanguageButton* button = _languageButtons[index].Get();
  if (!button) return;
  _selectedIndex = index;
  LocalizationManager::Instance().SetLanguage(button->LanguageCode);
  gameObject()->SetActive(false);
}

}  // namespace framework
