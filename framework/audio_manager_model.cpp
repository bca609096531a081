/*
 * Holds both sound switches in memory and writes each real change through to the player's storage.
 */
#include "framework/audio_manager_model.h"

#include "framework/analytics_outlet.h"
#include "framework/player_data_storage.h"

namespace framework {

AudioManagerModel::AudioManagerModel()
    : _isBGMOpen(PlayerDataStorage::GetBGMOpen()), _isSoundOpen(PlayerDataStorage::GetSoundOpen()) {}

void AudioManagerModel::SetIsBgmOpen(bool value) {
  if (value == _isBGMOpen) return;
  _isBGMOpen = value;
  if (!value) AnalyticsOutlet::SwitchMusicOff();
  PlayerDataStorage::SetBGMOpen(value);
  // Raised last, so listeners already find the new value in the model and storage has been handed
  // it.
  OnBGMSwitch.Invoke(value);
}

void AudioManagerModel::SetIsSoundOpen(bool value) {
  if (value == _isSoundOpen) return;
  _isSoundOpen = value;
  if (!value) AnalyticsOutlet::SwitchSoundOff();
  PlayerDataStorage::SetSoundOpen(value);
}

}  // namespace framework
