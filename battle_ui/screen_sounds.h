#pragma once
// The sound cues the battle screens play (InGameAudio, AudioManager).
namespace battle_ui {

class ScreenSounds {
 public:
  static void PlayLockShopItem();
  static void PlayOpenBox();
  static void PlayMerge();
  static void PlayFailed();
};

}  // namespace battle_ui
