#include "battle_ui/screen_sounds.h"

namespace battle_ui {

void ScreenSounds::PlayLockShopItem() {}
void ScreenSounds::PlayOpenBox() {}
void ScreenSounds::PlayMerge() {}
void ScreenSounds::PlayFailed() {}

}  // namespace battle_ui
