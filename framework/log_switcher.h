#pragma once
// LogSwitcher: the settings asset (config/LogSwitcher.json) whose one flag lets LDebug write.
#include "framework/config_reader.h"
#include "framework/scriptable_singleton.h"

namespace framework {

class LogSwitcher : public ScriptableSingleton<LogSwitcher> {
 public:
  bool Open = true;  // false silences LDebug; a missing asset leaves it on

  CONFIG_FIELDS(Open)
};

}  // namespace framework
