#pragma once
// AudioManagerModel: the player's music and sound-effect switches, stored in the preference store
// under "BGMOpenKey" and "SoundOpenKey" (bools, on by default). Nothing is stored until a switch
// changes.
#include "framework/event.h"

namespace framework {

class AudioManagerModel {
 public:
  // Reads both stored switches.
  AudioManagerModel();

  bool IsBgmOpen() const { return _isBGMOpen; }
  // A change stores the switch, reports "MusicOff" when turned off and raises OnBGMSwitch.
  void SetIsBgmOpen(bool value);
  bool IsSoundOpen() const { return _isSoundOpen; }
  // A change stores the switch and reports "SoundOff" when turned off; no event (playing effects go
  // on, only new ones are refused).
  void SetIsSoundOpen(bool value);

  // (new value)
  Event<bool> OnBGMSwitch;

 private:
  bool _isBGMOpen = true;
  bool _isSoundOpen = true;
};

}  // namespace framework
