/*
 * Reads and stores the haptics switch: Current() picks the application's bridge when one is set,
 * otherwise a shared base object backed by PlayerDataStorage.
 */
#include "home_pages/home_pages_bridge.h"

#include "framework/app.h"
#include "framework/game_bridge.h"
#include "framework/player_data_storage.h"

namespace home_pages {

HomePagesBridge& HomePagesBridge::Current() {
  // Static, so the returned reference stays valid after the call.
  static HomePagesBridge fallback;
  if (framework::App::HasInstance()) {
    if (HomePagesBridge* bridge = framework::App::Instance().Bridge().HomePages()) return *bridge;
  }
  return fallback;
}

bool HomePagesBridge::VibrationIsOpen() { return framework::PlayerDataStorage::GetVibrationOpen(); }

void HomePagesBridge::SetVibrationOpen(bool isOpen) { framework::PlayerDataStorage::SetVibrationOpen(isOpen); }

}  // namespace home_pages
