#include "framework/data_formater.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace framework;

using namespace std::chrono;

// Runs a test under a fixed zone, given as a POSIX TZ rule so no zone database is needed.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";  // UTC+1, summer time UTC+2
constexpr const char* kShanghai = "CST-8";                      // UTC+8 all year

system_clock::time_point Utc(int y, unsigned m, unsigned d, int h, int mi, int s) {
  return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(DataFormater, StampsAtUtcPlus8) {
  ScopedTimeZone tz(kShanghai);
  EXPECT_EQ(DataFormater::LocalEpoch(), DataFormater::MakeDateTime(1970, 1, 1, 8));
  EXPECT_EQ(DataFormater::GetDayTimeStamp(DataFormater::MakeDateTime(1970, 1, 2, 15, 30)), 57600);
  EXPECT_EQ(DataFormater::ConvertTimeStampToDateTime(86400), DataFormater::MakeDateTime(1970, 1, 2, 8));
  // Truncation toward zero on both sides of the epoch.
  EXPECT_EQ(DataFormater::ConvertDateTimeToTimeStamp(DataFormater::MakeDateTime(1970, 1, 1, 8, 0, 0, 500)), 0);
  EXPECT_EQ(DataFormater::ConvertDateTimeToTimeStamp(DataFormater::MakeDateTime(1970, 1, 1, 7, 59, 59, 500)), 0);
  // A UTC instant reads on the local wall clock, and its stamp is the Unix time at a fixed offset.
  const auto instant = Utc(2024, 5, 31, 16, 30, 0);
  EXPECT_EQ(DataFormater::DateTimeText(DataFormater::ToLocal(instant)), "2024-06-01 00:30:00");
  EXPECT_EQ(DataFormater::ConvertDateTimeToTimeStamp(DataFormater::ToLocal(instant)),
            duration_cast<seconds>(instant.time_since_epoch()).count());
}

TEST(DataFormater, SummerTimeMovesStampsWithTheWallClock) {
  ScopedTimeZone tz(kBerlin);
  EXPECT_EQ(DataFormater::LocalEpoch(), DataFormater::MakeDateTime(1970, 1, 1, 1));
  // 2024-03-31: 02:00 CET becomes 03:00 CEST; one real second moves the stamp by 3601.
  const DateTime before = DataFormater::ToLocal(Utc(2024, 3, 31, 0, 59, 59));
  const DateTime after = DataFormater::ToLocal(Utc(2024, 3, 31, 1, 0, 0));
  EXPECT_EQ(DataFormater::DateTimeText(before), "2024-03-31 01:59:59");
  EXPECT_EQ(DataFormater::DateTimeText(after), "2024-03-31 03:00:00");
  EXPECT_EQ(DataFormater::ConvertDateTimeToTimeStamp(after) - DataFormater::ConvertDateTimeToTimeStamp(before), 3601);
  EXPECT_EQ(DataFormater::GetDayTimeStamp(before), DataFormater::GetDayTimeStamp(after));
}

TEST(DataFormater, DayKeysChangeAtLocalMidnightAcrossSummerTimeEnd) {
  ScopedTimeZone tz(kBerlin);
  // 2024-10-27 is 25 hours long: it starts at 22:00 UTC the day before (CEST) and ends at 23:00 UTC (CET).
  struct Case {
    system_clock::time_point utc;
    const char* date;
  };
  const Case cases[] = {{Utc(2024, 10, 26, 21, 59, 59), "2024-10-26"},
                        {Utc(2024, 10, 26, 22, 0, 0), "2024-10-27"},
                        {Utc(2024, 10, 27, 22, 59, 59), "2024-10-27"},
                        {Utc(2024, 10, 27, 23, 0, 0), "2024-10-28"}};
  const int day26 = DataFormater::GetDayTimeStamp(DataFormater::MakeDateTime(2024, 10, 26));
  const int expectedDay[] = {day26, day26 + 86400, day26 + 86400, day26 + 2 * 86400};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const DateTime local = DataFormater::ToLocal(cases[i].utc);
    EXPECT_EQ(DataFormater::DateText(local), cases[i].date) << i;
    EXPECT_EQ(DateExtension::DateToDayTimeStamp(local), expectedDay[i]) << i;
  }
}

TEST(DataFormater, RoundTripAndTextsUnderBothZones) {
  for (const char* zone : {kBerlin, kShanghai}) {
    ScopedTimeZone tz(zone);
    const DateTime t = DataFormater::MakeDateTime(2024, 7, 15, 23, 59, 58, 999);
    const int stamp = DataFormater::ConvertDateTimeToTimeStamp(t);
    EXPECT_EQ(DataFormater::ConvertTimeStampToDateTime(stamp), floor<seconds>(t)) << zone;
    EXPECT_EQ(stamp - DataFormater::GetDayTimeStamp(t), 86398) << zone;
    EXPECT_EQ(DataFormater::DateTimeText(DataFormater::ConvertTimeStampToDateTime(stamp)), "2024-07-15 23:59:58");
    // Now is the system clock read in the zone.
    const int now = DataFormater::NowTimeStamp();
    const int expected = DataFormater::ConvertDateTimeToTimeStamp(DataFormater::ToLocal(system_clock::now()));
    EXPECT_NEAR(now, expected, 2) << zone;
  }
  // Countdowns: hours, minutes and seconds under a day; days, hours and minutes from a day on.
  EXPECT_EQ(DataFormater::DurationText(3 * 3600 + 4 * 60 + 5), "03:04:05");
  EXPECT_EQ(DataFormater::DurationText(86399), "23:59:59");
  EXPECT_EQ(DataFormater::DurationText(86400), "1d 00:00");
  EXPECT_EQ(DataFormater::DurationText(2 * 86400 + 6 * 3600 + 23 * 60 + 59), "2d 06:23");
  EXPECT_EQ(DataFormater::DurationText(-3), "00:00:00");
}

}  // namespace
