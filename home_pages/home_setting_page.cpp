/*
 * Connects four switches and a few buttons to the settings they control. OnShow sets each switch
 * from the current state, and OnEnable attaches the handlers that write changes straight back, so
 * there is no separate save step. Music and sound go to the audio model, haptics to the bridge,
 * and effects to a global particle flag. OnDisable detaches everything that captures the page.
 */
#include "home_pages/home_setting_page.h"

#include "framework/game_config.h"

#include "engine/render/particle_emitter.h"

#include "framework/audio_manager.h"
#include "framework/audio_manager_model.h"
#include "framework/email_helpler.h"
#include "framework/localization_event.h"
#include "framework/localization_manager.h"
#include "framework/ui_manager.h"
#include "home_pages/home_pages_bridge.h"
#include "home_pages/page_kit.h"
#include "home_pages/switch_button.h"
#include "home_ui/home_ui_nodes.h"

namespace home_pages {

using framework::UIName;
using home_ui::FindNode;
using home_ui::FindNodeComponent;

namespace {

// Null when there is no audio manager. Callers check for it, so the page still opens without audio
// and its two audio switches simply do nothing.
framework::AudioManagerModel* AudioModel() {
  framework::AudioManager* audio = framework::AudioManager::Instance();
  return audio ? audio->Model.get() : nullptr;
}

}  // namespace

void HomeSettingPage::Awake() {
  UIBase::Awake();
  Resolve();
}

// Runs its lookups once, whichever of Awake, OnEnable or OnShow comes first. A template may leave
// out a switch or the language text, as their uses are checked for null.
void HomeSettingPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _music = FindNodeComponent<SwitchButton>(self, "_music");
  _sound = FindNodeComponent<SwitchButton>(self, "_sound");
  _shake = FindNodeComponent<SwitchButton>(self, "_shake");
  _effect = FindNodeComponent<SwitchButton>(self, "_effect");
  _maskButton = FindNodeComponent<engine::ui::Button>(self, "_maskButton");
  _languagebutton = FindNodeComponent<engine::ui::Button>(self, "_languagebutton");
  _feedBackButton = FindNodeComponent<engine::ui::Button>(self, "_feedBackButton");
  _evaluateButton = FindNodeComponent<engine::ui::Button>(self, "_evaluateButton");
  _secondPage = FindNode(self, "_secondPage");
  _textCurrLanguage = FindNodeComponent<engine::ui::Text>(self, "_textCurrLanguage");
}

void HomeSettingPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  if (framework::AudioManagerModel* audio = AudioModel()) {
    if (_music) _music->OnInit(audio->IsBgmOpen());
    if (_sound) _sound->OnInit(audio->IsSoundOpen());
  }
  // Outside the audio check, so haptics and effects show their state even without an audio
  // manager.
  if (_shake) _shake->OnInit(HomePagesBridge::Current().VibrationIsOpen());
  if (_effect) _effect->OnInit(engine::ParticleEmitter::EffectsShown());
}

void HomeSettingPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  RefreshLanguageText();
  // Binds a button to a member function, which spares a separate lambda for each of the four
  // buttons.
  auto wire = [this](engine::ui::Button* button, void (HomeSettingPage::*handler)()) {
    _bindings.Bind(button, [this, handler] { (this->*handler)(); });
  };
  wire(_maskButton.Get(), &HomeSettingPage::Close);
  wire(_languagebutton.Get(), &HomeSettingPage::SetLanguage);
  wire(_feedBackButton.Get(), &HomeSettingPage::FeedBack);
  wire(_evaluateButton.Get(), &HomeSettingPage::Evaluate);
  if (_music) _music->OnClick = [this](bool on) { SetMusic(on); };
  if (_sound) _sound->OnClick = [this](bool on) { SetSound(on); };
  if (_shake) _shake->OnClick = [this](bool on) { SetShake(on); };
  if (_effect) _effect->OnClick = [this](bool on) { SetEffect(on); };
  // Keeps the language name current when the language changes while this page is enabled.
  _languageToken = framework::LocalizationEvent::OnLanguageChangedEvent.Add(
      [this](const std::string& code) { LanguageChanged(code); });
}

void HomeSettingPage::OnDisable() {
  _bindings.Clear();
  for (SwitchButton* s : {_music.Get(), _sound.Get(), _shake.Get(), _effect.Get()}) {
    // Replaced by a function that does nothing, not by an empty one: calling an empty
    // std::function throws, and a switch may still be tapped after this page is disabled.
    if (s) s->OnClick = [](bool) {};
  }
  framework::LocalizationEvent::OnLanguageChangedEvent.Remove(_languageToken);
  // Zeroed so that the old token can't be used for a second removal.
  _languageToken = 0;
  UIBase::OnDisable();
}

void HomeSettingPage::RefreshLanguageText() {
  if (!_textCurrLanguage) return;
  const auto& current = framework::LocalizationManager::Instance().Model.CurrentLanguage;
  // With no language chosen yet, the label is emptied and does not keep its template text.
  _textCurrLanguage->setText(current ? current->LanguageName : std::string());
}

void HomeSettingPage::SetMusic(bool isOn) {
  if (framework::AudioManagerModel* audio = AudioModel()) audio->SetIsBgmOpen(isOn);
}

void HomeSettingPage::SetSound(bool isOn) {
  if (framework::AudioManagerModel* audio = AudioModel()) audio->SetIsSoundOpen(isOn);
}

// Current() is asked on each call and not stored, so the page follows whichever bridge the
// application holds at that moment.
void HomeSettingPage::SetShake(bool isOn) { HomePagesBridge::Current().SetVibrationOpen(isOn); }

// The effects switch shows or hides the particle effects of the battle and the home.
void HomeSettingPage::SetEffect(bool isOn) { engine::ParticleEmitter::SetEffectsShown(isOn); }

void HomeSettingPage::SetLanguage() {
  // Only reveals the nested node; the settings page stays open beneath it, unlike after FeedBack
  // or Evaluate.
  if (_secondPage) _secondPage->SetActive(true);
}

void HomeSettingPage::FeedBack() {
  framework::EmailHelpler::SendFeedbackEmail();
  // A desktop without a mail program opens nothing: the address is shown as well.
  Toast("setting_feedback_write_to", {std::string(framework::GameConfig::SupportEmail)});
  Close();
}

void HomeSettingPage::Evaluate() {
  // The next page is requested before this one closes.
  framework::UIManager::Instance()->Show(UIName::HomeEvaluatePage);
  Close();
}

// The language code is not needed, because RefreshLanguageText reads the current language from the
// manager.
void HomeSettingPage::LanguageChanged(const std::string&) { RefreshLanguageText(); }

}  // namespace home_pages
