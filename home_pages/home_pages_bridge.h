#pragma once
// HomePagesBridge: the haptics switch the settings page drives, served by the online services.
// The game's composition hands the real one out through the application
// object's bridge (framework::GameBridge::HomePages); Current() falls back to this base class, which
// answers as a game without the services would. Each operation names the call it stands for.
// (Analytics events need no bridge: framework::AnalyticsOutlet reaches the same fan-out.)

namespace home_pages {

class HomePagesBridge {
 public:
  virtual ~HomePagesBridge() = default;

  // The bridge of the running game, or the base class.
  static HomePagesBridge& Current();

  // VibrationManager.IsOpen: the haptics switch (the base reads the stored "VibrationOpenKey").
  virtual bool VibrationIsOpen();
  // VibrationManager.SetIsOpen (the base stores the switch only).
  virtual void SetVibrationOpen(bool isOpen);
};

}  // namespace home_pages
