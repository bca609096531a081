#include "battle_ui/screen_sounds.h"

namespace battle_ui {

void ScreenSounds::PlayLockShopItem() {}
void ScreenSounds::PlayOpenBox() {}
void ScreenSounds::PlayMerge() {}
void ScreenSounds::PlayFailed() {}

}  // namespace battle_ui

#include "framework/audio_manager_model.h"

namespace battle_ui {

// The switches live in the preference store: a model read on demand sees the stored values.
bool ScreenAudioSwitches::IsBgmOpen() { return framework::AudioManagerModel().IsBgmOpen(); }
bool ScreenAudioSwitches::IsSoundOpen() { return framework::AudioManagerModel().IsSoundOpen(); }
void ScreenAudioSwitches::SetIsBgmOpen(bool value) { framework::AudioManagerModel().SetIsBgmOpen(value); }
void ScreenAudioSwitches::SetIsSoundOpen(bool value) { framework::AudioManagerModel().SetIsSoundOpen(value); }

}  // namespace battle_ui
