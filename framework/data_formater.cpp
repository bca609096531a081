/*
 * Converts between UTC instants, local date-times, int stamps and text. Now passes the wall clock
 * through ToLocal, and both stamp conversions measure from LocalEpoch, so they undo each other for
 * whole seconds within the int range. The text functions share Split, which cuts a date-time into
 * calendar and clock parts.
 */
#include "framework/data_formater.h"

#include "engine/wall_clock.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/console.h"

namespace framework {

using namespace std::chrono;

int DataFormater::ConvertDateTimeToTimeStamp(DateTime dateTime) {
  const int64_t s = duration_cast<seconds>(dateTime - LocalEpoch()).count();  // truncates toward zero
  // Compared in 64 bits, so the range test sees the true count before it is narrowed to int.
  constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (s < lo || s > hi) {
    engine::Console::Error("Time stamp out of range: " + DateTimeText(dateTime));
    return static_cast<int>(std::clamp(s, lo, hi));
  }
  return static_cast<int>(s);
}

DateTime DataFormater::ConvertTimeStampToDateTime(int timeStamp) { return LocalEpoch() + seconds{timeStamp}; }

int DataFormater::GetDayTimeStamp(DateTime dateTime) { return ConvertDateTimeToTimeStamp(DateOf(dateTime)); }

// Uses the zone's offset at the 1970 instant, which may differ from today's.
DateTime DataFormater::LocalEpoch() { return ToLocal(system_clock::time_point{}); }

DateTime DataFormater::ToLocal(system_clock::time_point utc) {
  const auto utcMs = time_point_cast<milliseconds>(utc);
  // Floor, not truncation: 0.5 s before 1970 belongs to second -1, and the zone lookup must get
  // that second.
  const auto whole = floor<seconds>(utcMs);
  const std::time_t t = static_cast<std::time_t>(whole.time_since_epoch().count());
  std::tm local{};
  long offset = 0;
  // If the lookup fails, the offset stays 0 and the result reads as UTC.
  if (localtime_r(&t, &local)) offset = local.tm_gmtoff;
  return DateTime{utcMs.time_since_epoch() + seconds{offset}};
}

DateTime DataFormater::Now() { return ToLocal(engine::WallClock::Now()); }

DateTime DataFormater::MakeDateTime(int year, int month, int day, int hour, int minute, int second,
                                    int millisecond) {
  const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  // The clock parts are added as durations and may overflow their field: hour 24 gives the next
  // day's midnight.
  return local_days{ymd} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millisecond};
}

namespace {
struct Parts {
  int year;
  unsigned month, day;
  long hour, minute, second;
};
Parts Split(DateTime t) {
  // Rounding down to the day keeps the remainder between 0 and 24 hours, also for dates before
  // 1970.
  const auto d = floor<days>(t);
  const year_month_day ymd{d};
  const hh_mm_ss hms{floor<seconds>(t - d)};
  return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
          static_cast<long>(hms.hours().count()), static_cast<long>(hms.minutes().count()),
          static_cast<long>(hms.seconds().count())};
}
}  // namespace

std::string DataFormater::DateText(DateTime dateTime) {
  const Parts p = Split(dateTime);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", p.year, p.month, p.day);
  return buf;
}

std::string DataFormater::DateTimeText(DateTime dateTime) {
  const Parts p = Split(dateTime);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02ld:%02ld:%02ld", p.year, p.month, p.day, p.hour, p.minute,
                p.second);
  return buf;
}

std::string DataFormater::DurationText(int64_t seconds) {
  const long long s = std::max<int64_t>(0, seconds);
  char buf[48];
  // From one day up the seconds are dropped: 195780 gives 2 days, 54 % 24 = 6 hours and 3263 % 60
  // = 23 minutes.
  if (s >= 86400) {
    std::snprintf(buf, sizeof buf, "%lldd %02lld:%02lld", s / 86400, s / 3600 % 24, s / 60 % 60);
  } else {
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  }
  return buf;
}

}  // namespace framework
