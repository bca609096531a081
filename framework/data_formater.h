#pragma once
// The game's time stamps: whole seconds from the local epoch (1970-01-01 00:00 UTC read on the
// local wall clock, e.g. 1970-01-01 08:00 at UTC+8) to a local date-time. Differences are taken
// between wall-clock readings, so a day is always 86400 seconds of stamps and every day key is the
// stamp of local midnight; across a summer-time change stamps jump with the wall clock. All stamps
// of the game are made this way and only compared with each other.
//
// The one place that knows the time zone is ToLocal: it reads the C library's zone (TZ), so tests
// pick a fixed zone with setenv("TZ", ...) and tzset().
#include <chrono>
#include <string>

namespace framework {

// A date-time on the local wall clock, to the millisecond, with no zone attached.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

class DataFormater {
 public:
  // Seconds from the local epoch to dateTime, truncated toward zero. Dates beyond the int range
  // (about 68 years from 1970) are clamped to it and logged.
  static int ConvertDateTimeToTimeStamp(DateTime dateTime);
  // The local epoch plus timeStamp seconds.
  static DateTime ConvertTimeStampToDateTime(int timeStamp);
  // The stamp of local midnight of dateTime's day: the per-day key of daily counters.
  static int GetDayTimeStamp(DateTime dateTime);

  // 1970-01-01 00:00 UTC on the local wall clock.
  static DateTime LocalEpoch();
  // A UTC instant as a local wall-clock date-time, by the zone's offset at that instant.
  static DateTime ToLocal(std::chrono::system_clock::time_point utc);
  // The current local date-time, and its stamp.
  static DateTime Now();
  static int NowTimeStamp() { return ConvertDateTimeToTimeStamp(Now()); }

  // A local date-time from its parts (month 1-12, day 1-31).
  static DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                               int millisecond = 0);
  // dateTime's day at 00:00.
  static DateTime DateOf(DateTime dateTime) { return std::chrono::floor<std::chrono::days>(dateTime); }

  // "yyyy-MM-dd".
  static std::string DateText(DateTime dateTime);
  // "yyyy-MM-dd HH:mm:ss".
  static std::string DateTimeText(DateTime dateTime);
  // A countdown, one rule for the whole game: under a day "HH:mm:ss" ("15:01:09"), a day or more
  // "{days}d HH:mm" ("2d 06:23"); negative durations read "00:00:00".
  static std::string DurationText(int64_t seconds);
};

class DateExtension {
 public:
  static int DateToDayTimeStamp(DateTime dateTime) { return DataFormater::GetDayTimeStamp(dateTime); }
};

}  // namespace framework
