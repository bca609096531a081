/*
 * Counts play ticks, turns each full stretch into a mark for the current UTC hour, and keeps the
 * per-hour day counts as a digit string. Data runs from the tick counter through the once-a-day
 * marker into the hour map, which is then written out as text. The map is filled from storage on
 * first use, and the methods that read it ensure that first.
 */
#include "home/game_habit_time_helper.h"

#include <chrono>

#include "engine/wall_clock.h"
#include "framework/data_formater.h"
#include "framework/ldebug.h"
#include "framework/storage.h"

namespace home {
namespace {

constexpr int kHours = 24;

std::chrono::system_clock::time_point UtcNow() { return engine::WallClock::Now(); }

}  // namespace

void GameHabitTimeHelper::EnsureInit() {
  if (!_inited) InitDic();
}

std::string GameHabitTimeHelper::DefaultValue() { return std::string(kHours, '0'); }

void GameHabitTimeHelper::InitDic() {
  _inited = true;
  _persistenceHabitTime =
      std::make_unique<framework::PersistenceData<std::string>>("GameHabitTimeHelper_persistenceHabitTime", "");
  if (_persistenceHabitTime->Value().empty()) _persistenceHabitTime->Value(DefaultValue());
  const std::string& text = _persistenceHabitTime->Value();
  _hourToTime.clear();
  for (int hour = 0; hour < kHours; ++hour) {
    // A short text or a character that is no digit gives 0, so the map ends up with all 24 hours
    // as keys.
    const char c = hour < static_cast<int>(text.size()) ? text[hour] : '0';
    _hourToTime[hour] = c >= '0' && c <= '9' ? c - '0' : 0;
  }
}

// The counter lives in memory only, so an unfinished stretch is lost when the process ends. The
// cast to hours truncates: 13:45 UTC is recorded as hour 13.
void GameHabitTimeHelper::TickActive() {
  ++_onlineTime;
  if (_onlineTime >= 1200) {
    const auto now = UtcNow();
    const auto sinceMidnight = now - std::chrono::floor<std::chrono::days>(now);
    SaveActiveHour(static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count()));
    _onlineTime = 0;
  }
}

// The day is part of the key, so a marker stops matching at UTC midnight without having to be
// cleared.
std::string GameHabitTimeHelper::MarkerKey(int hour) {
  // The UTC date at 00:00, read as a wall-clock date-time and made a stamp.
  const auto utcDay = std::chrono::floor<std::chrono::days>(UtcNow());
  const framework::DateTime asDate{std::chrono::duration_cast<std::chrono::milliseconds>(utcDay.time_since_epoch())};
  return "GameHabit_Set_" + std::to_string(framework::DataFormater::ConvertDateTimeToTimeStamp(asDate)) + "_" +
         std::to_string(hour);
}

bool GameHabitTimeHelper::HasSet(int hour) { return framework::Storage::Instance().GetInt(MarkerKey(hour), 0) == 1; }

void GameHabitTimeHelper::SaveSetHour(int hour) { framework::Storage::Instance().SetInt(MarkerKey(hour), 1); }

void GameHabitTimeHelper::SaveActiveHour(int hour) {
  EnsureInit();
  if (hour < 0 || hour >= kHours || HasSet(hour)) return;
  int& count = _hourToTime[hour];
  // A count of 10 would take two characters and shift the later hours when the text is read back.
  if (count < 9) ++count;  // one digit per hour
  SaveSetHour(hour);
  Save();
  framework::LDebug::Log("GameHabit", "Save active hour " + std::to_string(hour) + " all:" + GetHourString());
}

void GameHabitTimeHelper::Save() {
  EnsureInit();
  const std::string text = GetHourString();
  framework::LDebug::Log("GameHabit", "Save GameHabitTimeHelper string " + text);
  _persistenceHabitTime->Value(text);
}

std::string GameHabitTimeHelper::GetHourString() {
  EnsureInit();
  std::string text;
  // std::map iterates in ascending key order, so a character's position is its hour.
  for (const auto& [hour, count] : _hourToTime) text += std::to_string(count);
  return text;
}

int GameHabitTimeHelper::GetBestActiveHour() {
  EnsureInit();
  int best = 0;
  int bestCount = 0;
  for (const auto& [hour, count] : _hourToTime) {
    // The strict comparison keeps the earlier hour on a tie: counts of 3 at hours 8 and 20 give 8.
    if (count > bestCount) {
      best = hour;
      bestCount = count;
    }
  }
  return best;
}

void GameHabitTimeHelper::DebugHourToTime(const TerminalLog& terminalLog) {
  if (terminalLog) terminalLog("ActiveStrin:{0} \n BestActiveHour:{1}", {GetHourString(), GetBestActiveHour()});
}

}  // namespace home
