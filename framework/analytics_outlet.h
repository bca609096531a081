#pragma once
// The framework's own analytics events ("HomeUI_Open", "UIPoint_YesNoDialog_Enter", "MusicOff")
// leave through this outlet. The online services sit above the framework, so their event catalogue
// installs the fan-out to the analytics back-ends as the outlet's sink when it starts; without a sink
// the events are dropped. Tests install a sink to read them. Main thread only.
#include <functional>
#include <string_view>

namespace framework {

class AnalyticsOutlet {
 public:
  using Sink = std::function<void(std::string_view eventName)>;

  // Replaces the sink (an empty one drops events); returns the previous one.
  static Sink SetSink(Sink sink);
  static void Send(std::string_view eventName);

  // The events the framework sends.
  static void HomeUIOpen() { Send("HomeUI_Open"); }
  static void DialogEnter(std::string_view dialogName);  // "UIPoint_" + name + "_Enter"
  static void DialogExit(std::string_view dialogName);   // "UIPoint_" + name + "_Exit"
  static void SwitchMusicOff() { Send("MusicOff"); }
  static void SwitchSoundOff() { Send("SoundOff"); }
};

}  // namespace framework
