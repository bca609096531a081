/*
 * Connects the pause and settings screens to the audio and vibration switches and to the battle's
 * state. Each screen reads the current switches and attaches its handlers in OnEnable, then
 * detaches them in OnDisable, so a hidden screen reacts to no input. Resuming goes through
 * InGamePauseUI::ClickClose, also when it is asked for from the settings. Leaving the run is a
 * state change to Quit, made after a confirmation on the pause screen and directly on the settings
 * screen.
 */
#include "battle_ui/in_game_pause_ui.h"

#include <nlohmann/json.hpp>

#include "battle/in_game.h"
#include "battle/in_game_state.h"
#include "battle_ui/in_game_props_package.h"
#include "battle_ui/screen_sounds.h"
#include "battle_ui/screen_texts.h"
#include "battle_ui/screen_views.h"
#include "battle_ui/screens_bridge.h"
#include "engine/ui/button.h"
#include "framework/dialog.h"
#include "framework/toggle_button.h"
#include "framework/yes_no_dialog.h"

namespace battle_ui {

// ---- InGamePauseUI ----

void InGamePauseUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGamePauseUI::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _btnClose = _refs.Get<engine::ui::Button>(self, "btnClose");
  _btnPreviewProps = _refs.Get<engine::ui::Button>(self, "btnPreviewProps");
  _btnBack = _refs.Get<engine::ui::Button>(self, "btnBack");
  // Looked up with Find, unlike the others, since a template may lack this button; wire then skips
  // the null pointer.
  _btnSetting = _refs.Find<engine::ui::Button>(self, "btnSetting");
  _toggleSounds = _refs.Get<framework::ToggleButton>(self, "toggleSounds");
  _toggleMusic = _refs.Get<framework::ToggleButton>(self, "toggleMusic");
}

void InGamePauseUI::OnEnable() {
  Bind();
  if (_toggleSounds) {
    // The toggle takes the stored value before the handler is added, so this setup cannot come
    // back as a user change.
    _toggleSounds->Reset(ScreenAudioSwitches::IsSoundOpen());
    _soundToken = _toggleSounds->OnChange.Add([this](bool on, framework::ToggleButton* t) { SoundToggleChange(on, t); });
  }
  if (_toggleMusic) {
    _toggleMusic->Reset(ScreenAudioSwitches::IsBgmOpen());
    _musicToken = _toggleMusic->OnChange.Add([this](bool on, framework::ToggleButton* t) { MusicToggleChange(on, t); });
  }
  // Appends to both vectors together, so the button and the listener id at one index belong
  // together. Null buttons add to neither, which keeps the indexes aligned.
  auto wire = [this](engine::ui::Button* b, std::function<void()> fn) {
    if (!b) return;
    _wired.push_back(b);
    _listeners.push_back(b->onClick.AddListener(std::move(fn)));
  };
  wire(_btnClose, [this] { ClickClose(); });
  wire(_btnPreviewProps, [this] { ClickPreviewProps(); });
  wire(_btnBack, [this] { ClickBack(); });
  wire(_btnSetting, [this] { ClickSetting(); });
}

void InGamePauseUI::OnDisable() {
  if (_toggleSounds) _toggleSounds->OnChange.Remove(_soundToken);
  if (_toggleMusic) _toggleMusic->OnChange.Remove(_musicToken);
  _soundToken = _musicToken = 0;
  // Each id is valid for the button at the same index only. Both lists are emptied afterwards, or
  // the next enable would append behind ids that were already removed.
  for (size_t i = 0; i < _wired.size(); ++i) _wired[i]->onClick.RemoveListener(_listeners[i]);
  _wired.clear();
  _listeners.clear();
}

void InGamePauseUI::SoundToggleChange(bool isOn, framework::ToggleButton*) { ScreenAudioSwitches::SetIsSoundOpen(isOn); }
void InGamePauseUI::MusicToggleChange(bool isOn, framework::ToggleButton*) { ScreenAudioSwitches::SetIsBgmOpen(isOn); }

void InGamePauseUI::ClickPreviewProps() { ActivateView<InGamePropsPackage>(Context); }
void InGamePauseUI::ClickSetting() { ActivateView<InGameSettingUI>(Context); }

// The page is hidden before the battle continues. Without a Context it just closes.
void InGamePauseUI::ClickClose() {
  Deactivate();
  if (Context) Context->Continue();
}

// Does nothing when there is no dialog manager or no yes/no dialog. The battle stays paused while
// the question is open.
void InGamePauseUI::ClickBack() {
  framework::DialogManager* dialogs = framework::DialogManager::Instance();
  framework::YesNoDialog* dialog = dialogs ? dialogs->GetDialog<framework::YesNoDialog>() : nullptr;
  if (!dialog) return;
  // The dialog keeps the callback and may outlast this screen, so it holds a Ref that is checked
  // on use instead of a raw this.
  engine::Ref<InGamePauseUI> self(this);
  dialog->Show(
      Tr("exit"), Tr("exit_tips"),
      [self] {
        InGamePauseUI* ui = self.Get();
        // Only a battle still paused ends here (Pause to Quit is the allowed change).
        if (ui && ui->Context && ui->Context->CurrentState() == battle::InGameState::Pause)
          ui->Context->SetState(battle::InGameState::Quit);
      },
      Tr("exit"), [] {}, Tr("continue"));
}

// ---- InGameSettingUI ----

void InGameSettingUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameSettingUI::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _toggleSounds = _refs.Get<framework::ToggleButton>(self, "toggleSounds");
  _toggleVibration = _refs.Get<framework::ToggleButton>(self, "toggleVibration");
  _btnRestart = _refs.Get<engine::ui::Button>(self, "btnRestart");
  _btnHome = _refs.Get<engine::ui::Button>(self, "btnHome");
  _btnClose = _refs.Get<engine::ui::Button>(self, "btnClose");
}

// Follows the pattern of the pause screen: value first, then handler, then the buttons through
// wire. Vibration is read through the ScreensBridge, sound through the same switches as the pause
// page.
void InGameSettingUI::OnEnable() {
  Bind();
  if (_toggleSounds) {
    _toggleSounds->SetIsOn(ScreenAudioSwitches::IsSoundOpen());
    _soundToken = _toggleSounds->OnChange.Add([this](bool on, framework::ToggleButton* t) { ToggleSoundChange(on, t); });
  }
  if (_toggleVibration) {
    _toggleVibration->SetIsOn(ScreensBridge::Current().VibrationIsOpen());
    _vibrationToken =
        _toggleVibration->OnChange.Add([this](bool on, framework::ToggleButton* t) { ToggleVibrationChange(on, t); });
  }
  auto wire = [this](engine::ui::Button* b, std::function<void()> fn) {
    if (!b) return;
    _wired.push_back(b);
    _listeners.push_back(b->onClick.AddListener(std::move(fn)));
  };
  wire(_btnHome, [this] { ClickHome(); });
  wire(_btnRestart, [this] { ClickRestart(); });
  wire(_btnClose, [this] { ClickClose(); });
}

// Mirrors OnEnable with the same null checks. Clearing the tokens and lists lets the screen be
// enabled again from a fresh start.
void InGameSettingUI::OnDisable() {
  if (_toggleSounds) _toggleSounds->OnChange.Remove(_soundToken);
  if (_toggleVibration) _toggleVibration->OnChange.Remove(_vibrationToken);
  _soundToken = _vibrationToken = 0;
  for (size_t i = 0; i < _wired.size(); ++i) _wired[i]->onClick.RemoveListener(_listeners[i]);
  _wired.clear();
  _listeners.clear();
}

// Writes the switch that the pause page also uses; that page picks the value up in its next
// OnEnable.
void InGameSettingUI::ToggleSoundChange(bool isOn, framework::ToggleButton*) { ScreenAudioSwitches::SetIsSoundOpen(isOn); }
void InGameSettingUI::ToggleVibrationChange(bool isOn, framework::ToggleButton*) {
  ScreensBridge::Current().SetVibrationOpen(isOn);
}

// Closes itself first, then passes the resume on to the pause page. GetView is reached only when
// the battle's views contain that page.
void InGameSettingUI::ClickClose() {
  Deactivate();
  if (!Context || !Context->Views().Contains<InGamePauseUI>()) return;
  InGamePauseUI* pause = Context->GetView<InGamePauseUI>();
  // The active check matters because the pause page's ClickClose also continues the battle. If
  // that page is not showing, closing the settings leaves the battle state alone.
  if (pause && pause->gameObject()->activeSelf()) pause->ClickClose();
}

// Asks for no confirmation, unlike the pause page's ClickBack. In any other state the click has no
// effect.
void InGameSettingUI::ClickHome() {
  if (!Context) return;
  // Quit is reached from Pause, Win and Failed only: a refused change would leave the state model
  // and the state machine apart, so it is not asked for from any other state.
  const battle::InGameState state = Context->CurrentState();
  if (state == battle::InGameState::Pause || state == battle::InGameState::Win || state == battle::InGameState::Failed)
    Context->SetState(battle::InGameState::Quit);
}

}  // namespace battle_ui
