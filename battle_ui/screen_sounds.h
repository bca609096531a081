#pragma once
// The sound cues the battle screens play (InGameAudio, AudioManager).
namespace battle_ui {

class ScreenSounds {
 public:
  static void PlayLockShopItem();
  static void PlayOpenBox();
};

}  // namespace battle_ui

namespace battle_ui {

// The stored music and sound switches (AudioManagerModel).
class ScreenAudioSwitches {
 public:
  static bool IsBgmOpen();
  static bool IsSoundOpen();
  static void SetIsBgmOpen(bool value);
  static void SetIsSoundOpen(bool value);
};

}  // namespace battle_ui
