#pragma once
// GameHabitTimeHelper: the hours of the day in which the player plays. For each hour 0 to 23 it
// counts the days on which play was recorded in that hour (at most once per hour and UTC day), kept
// as one decimal digit per hour in "GameHabitTimeHelper_persistenceHabitTime" (a count stops at 9).
// The push service subscribes to the busiest hour. Static; read on first use.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/composite_format.h"
#include "framework/persistence_data.h"

namespace home {

class GameHabitTimeHelper {
 public:
  // (Re)reads the stored hour text; an empty one is replaced by DefaultValue(). Characters that are
  // not digits count 0; missing hours count 0.
  static void InitDic();
  // 24 characters "0".
  static std::string DefaultValue();
  // One tick of play; every 1200th records the current UTC hour.
  static void TickActive();
  // Today's (UTC date) marker of the hour.
  static bool HasSet(int hour);
  static void SaveSetHour(int hour);
  // Counts the hour once per UTC day; hours outside 0 to 23 are ignored.
  static void SaveActiveHour(int hour);
  static void Save();
  static std::string GetHourString();
  // The hour with the largest count; the earliest among equals; 0 when all are 0.
  static int GetBestActiveHour();
  // Writes "ActiveStrin:{0} \n BestActiveHour:{1}" with the hour text and the best hour through the
  // developer terminal's log writer (the terminal sits above the home systems, so it hands it in).
  using TerminalLog = std::function<void(std::string_view format, const framework::FormatArgs& args)>;
  static void DebugHourToTime(const TerminalLog& terminalLog);

 private:
  static void EnsureInit();
  // "GameHabit_Set_{UTC day stamp}_{hour}".
  static std::string MarkerKey(int hour);

  static inline int _onlineTime = 0;
  static inline std::map<int, int> _hourToTime;
  static inline std::unique_ptr<framework::PersistenceData<std::string>> _persistenceHabitTime;
  static inline bool _inited = false;
};

}  // namespace home
