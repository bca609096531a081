#include "battle_ui/screen_sounds.h"

#include "battle/in_game_audio.h"

namespace battle_ui {

namespace {
battle::InGameAudio* Cues() { return battle::InGameAudio::IsInited() ? battle::InGameAudio::Instance() : nullptr; }
}  // namespace

void ScreenSounds::PlayLockShopItem() {
  if (auto* cues = Cues()) cues->PlayLockShopItem();
}
void ScreenSounds::PlayOpenBox() {
  if (auto* cues = Cues()) cues->PlayOpenBox();
}

}  // namespace battle_ui

#include "framework/audio_manager.h"
#include "framework/audio_manager_model.h"

namespace battle_ui {

namespace {
// The audio manager's own model, so a switch takes effect at once; without a manager, a model read
// from the store (the switches are stored values).
template <class F>
auto WithModel(F&& f) {
  framework::AudioManager* manager = framework::AudioManager::Instance();
  if (manager && manager->Model) return f(*manager->Model);
  framework::AudioManagerModel stored;
  return f(stored);
}
}  // namespace

bool ScreenAudioSwitches::IsBgmOpen() {
  return WithModel([](framework::AudioManagerModel& m) { return m.IsBgmOpen(); });
}
bool ScreenAudioSwitches::IsSoundOpen() {
  return WithModel([](framework::AudioManagerModel& m) { return m.IsSoundOpen(); });
}
void ScreenAudioSwitches::SetIsBgmOpen(bool value) {
  WithModel([value](framework::AudioManagerModel& m) { m.SetIsBgmOpen(value); });
}
void ScreenAudioSwitches::SetIsSoundOpen(bool value) {
  WithModel([value](framework::AudioManagerModel& m) { m.SetIsSoundOpen(value); });
}

}  // namespace battle_ui
