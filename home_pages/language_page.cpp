/*
 * Shows the language list as rows and applies the one the player picks. When the page is enabled
 * it finds its nodes, fills the rows on the first occasion only, and binds both closing buttons
 * until it is disabled. Each row keeps its own copy of its language and passes that code to
 * LocalizationManager when its button fires.
 */
#include "home_pages/language_page.h"

#include "framework/localization_manager.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/mutex_button.h"

namespace home_pages {

using home_ui::FindNode;
using home_ui::FindNodeComponent;

// ---- LanguageStrip ------------------------------------------------------------------------------

void LanguageStrip::Resolve() {
  if (_resolved) return;
  // Set before the lookups, so a node that is missing is not searched for again; the field stays
  // null and its users check for that.
  _resolved = true;
  _select = gameObject()->GetComponent<home_ui::MutexButton>();
  if (!_select) _select = FindNodeComponent<home_ui::MutexButton>(gameObject(), "_select");
  _language = FindNodeComponent<engine::ui::Text>(gameObject(), "_language");
}

void LanguageStrip::OnEnable() {
  Resolve();
  // Token 0 means "not subscribed", so enabling twice in a row adds one listener only; OnDisable
  // puts the 0 back.
  if (_select && _token == 0) _token = _select->OnSelect.Add([this] { SelectLanguage(); });
}

void LanguageStrip::OnDisable() {
  if (_select) _select->OnSelect.Remove(_token);
  _token = 0;
}

void LanguageStrip::SetData(const framework::Language& language) {
  Resolve();
  _data = language;
  if (_language) _language->setText(language.LanguageName);
}

void LanguageStrip::SelectLanguage() {
  if (_data) framework::LocalizationManager::Instance().SetLanguage(_data->LangaugeCode);
}

// ---- LanguagePage -------------------------------------------------------------------------------

void LanguagePage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _clsoeButton = FindNodeComponent<engine::ui::Button>(self, "_clsoeButton");
  _maskButton = FindNodeComponent<engine::ui::Button>(self, "_maskButton");
  // The order of this visit fixes the row index that Init pairs with the list.
  self->VisitHierarchy(true, [&](engine::GameObject* o) {
    if (auto* strip = o->GetComponent<LanguageStrip>()) _languageStrips.emplace_back(strip);
    return true;
  });
}

void LanguagePage::OnEnable() {
  Resolve();
  if (!_initialised) {
    _initialised = true;
    Init();
  }
  for (engine::ui::Button* button : {_clsoeButton.Get(), _maskButton.Get()}) {
    _bindings.Bind(button, [this] { CloseSelf(); });
  }
}

void LanguagePage::OnDisable() {
  _bindings.Clear();
}

void LanguagePage::Init() {
  Resolve();
  const std::vector<framework::Language>& list = framework::LocalizationConfig::Instance().LanguageList;
  // With 5 rows and 3 languages, rows 0 to 2 are filled and rows 3 and 4 are hidden.
  for (size_t i = 0; i < _languageStrips.size(); ++i) {
    LanguageStrip* strip = _languageStrips[i].Get();
    if (!strip) continue;
    // A row without a language of the list is not shown (no empty "-" entries).
    strip->gameObject()->SetActive(i < list.size());
    if (i < list.size()) strip->SetData(list[i]);
  }
}

void LanguagePage::CloseSelf() { gameObject()->SetActive(false); }

}  // namespace home_pages
