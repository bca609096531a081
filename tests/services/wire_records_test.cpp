// The web service's records that the game keeps for the service's lotto, check-in, task,
// invitation and ad-revenue endpoints: their wire shape and their helpers, which must refuse a
// damaged text with a logged reason instead of failing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/data_formater.h"
#include "services/models.h"
#include "services_fixture.h"

namespace {

using namespace services;
using services_test::ConsoleLines;

// The ordered parser keeps the members as they were written; the plain one would sort them by name
// and hide a change of order. Text that is not JSON throws and so fails the test.
std::vector<std::string> MemberNames(const std::string& json) {
  std::vector<std::string> names;
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
  for (const auto& item : parsed.items()) names.push_back(item.key());
  return names;
}

// ToJson is held to exact names and order, because the whole text is compared. FromJson is held to
// a gentler rule: its result says whether the text was an object, and a member of the wrong kind
// keeps its value without making the call fail.
TEST(WireRecords, WriteMembersInFieldOrderAndReadBackByName) {
  Friend f;
  f.username = "pal";
  f.level = 7;
  f.bonus_energy = 3;
  const std::string json = ToJson(f);
  const auto names = MemberNames(json);
  // An ASSERT, since the checks that follow index from the end of the list and need at least two
  // names.
  ASSERT_EQ(names.size(), 27u) << "the user's 25 wire members, then the friend's two: " << json;
  EXPECT_EQ(names.front(), "IsFetchFormService");
  EXPECT_EQ(names[names.size() - 2], "level");
  EXPECT_EQ(names.back(), "bonus_energy");
  Friend back;
  ASSERT_TRUE(FromJson(json, back));
  EXPECT_EQ(back.username, "pal");
  EXPECT_EQ(back.level, 7);
  EXPECT_EQ(back.bonus_energy, 3);

  // A default record pins how unset values are written: false for a flag and 0.0, not 0, for a
  // float.
  EXPECT_EQ(ToJson(FetchAchivementRewardResponse{}), R"({"succuss":false,"progress":0.0})");
  EXPECT_EQ(ToJson(CheckIn{}), R"({"available":false,"day0":"","day1":"","day2":"","day3":"","day4":"","day5":"","day6":""})")
      << "unset texts are written as empty strings";
  EXPECT_EQ(MemberNames(ToJson(DailyTask{})).size(), 21u);
  EXPECT_EQ(MemberNames(ToJson(ImpressionObject{})).back(), "precision");

  // A list of records; an element of the wrong kind leaves the list as it was (logged).
  Achivements list;
  // The second element has just an id, so its other members keep their defaults, and the unknown x
  // is passed over. Both show in the text written back below.
  ASSERT_TRUE(FromJson(R"({"Items":[{"id":3,"name":"first","progress":2,"status":"open","friendCount":1},{"id":4}],"x":1})", list));
  ASSERT_EQ(list.Items.size(), 2u);
  EXPECT_EQ(list.Items[0].name, "first");
  EXPECT_EQ(list.Items[1].id, 4);
  EXPECT_EQ(ToJson(list), R"({"Items":[{"id":3,"name":"first","progress":2,"status":"open","friendCount":1},)"
                          R"({"id":4,"name":"","progress":0,"status":"","friendCount":0}]})");
  ConsoleLines console;
  // The call still returns true because the outer text is an object. Numbers where records belong
  // refuse the whole list, so the two earlier records remain.
  ASSERT_TRUE(FromJson(R"({"Items":[1,2]})", list));
  EXPECT_EQ(list.Items.size(), 2u);
  EXPECT_EQ(list.Items[0].name, "first");
  EXPECT_TRUE(console.Contains("members of the wrong kind kept their values: Items"));
  EXPECT_FALSE(FromJson("[]", list)) << "not an object";

  LottoData lotto;
  // The achivement value is itself a text that holds a bracketed list, not a JSON array; the
  // helpers tested below take it apart.
  ASSERT_TRUE(FromJson(R"({"id":9,"progress":0.5,"achivement":"[1,2]","updated_at":"2024-03-01 10:00:00"})", lotto));
  EXPECT_EQ(lotto.id, 9);
  EXPECT_FLOAT_EQ(lotto.progress, 0.5f);
  // A float ends near 3.4e38, so 1e39 does not fit and the earlier 0.5 must survive.
  ASSERT_TRUE(FromJson(R"({"progress":1e39})", lotto)) << "a float member beyond a float is of the wrong kind";
  EXPECT_FLOAT_EQ(lotto.progress, 0.5f);
  EXPECT_TRUE(console.Contains("members of the wrong kind kept their values: progress"));
}

// Lists with nothing in them, even a lone bracket, give no value quietly. A text with a bad
// element gives no value either, but is logged, and the good numbers before it are dropped too.
TEST(WireRecords, BracketedListsGiveTheirNumbersOrNothing) {
  struct Case {
    const char* text;
    std::optional<std::vector<int>> numbers;
    bool logged;
  };
  // The last case has only digits but exceeds the largest int, 2147483647, so it is refused
  // instead of wrapped.
  const Case cases[] = {
      {"[1,2,3]", std::vector<int>{1, 2, 3}, false},
      {"[ 40, -2 ]", std::vector<int>{40, -2}, false},
      {"[7]", std::vector<int>{7}, false},
      {"[]", std::nullopt, false},
      {"[", std::nullopt, false},
      {"", std::nullopt, false},
      {"[1,,2]", std::nullopt, true},
      {"[1,x]", std::nullopt, true},
      {"[99999999999]", std::nullopt, true},
  };
  for (const Case& c : cases) {
    // A new console for each case keeps a message logged by an earlier text from answering for
    // this one.
    ConsoleLines console;
    LottoData lotto;
    lotto.achivement = c.text;
    lotto.levelReward = c.text;
    EXPECT_EQ(lotto.GetAchivementIDs(), c.numbers) << c.text;
    EXPECT_EQ(lotto.GetRewardedLevels(), c.numbers) << c.text;
    Reward reward;
    reward.levelsReward = c.text;
    // Reward returns a plain vector, so both kinds of missing value turn into an empty list here.
    EXPECT_EQ(reward.GetRewardedLevels(), c.numbers.value_or(std::vector<int>{})) << "an empty list, never null";
    EXPECT_EQ(console.Contains("is not a list of numbers"), c.logged) << c.text;
  }
}

TEST(WireRecords, LottoOpenDateIsReadAsUniversalTimeAndShownOnTheLocalClock) {
  const char* old = std::getenv("TZ");
  // The value is copied because a later setenv may change or free the text getenv points to.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  // The sign in TZ is reversed: CST-8 lies 8 hours east of universal time, so 10:00 there is 18:00
  // on the local clock. The fixed zone makes the expected hours independent of the machine.
  setenv("TZ", "CST-8", 1);  // UTC+8 all year
  tzset();
  using framework::DataFormater;
  struct Case {
    const char* text;
    std::optional<framework::DateTime> local;
  };
  // An offset in the text is applied first: 10:00+02:00 is 08:00 universal, so 16:00 local. A bare
  // date counts as midnight and shows 8:00, and 30 February is refused instead of rolling over
  // into March.
  const Case cases[] = {
      {"2024-03-01 10:00:00", DataFormater::MakeDateTime(2024, 3, 1, 18)},
      {"2024-03-01T10:00:00.250Z", DataFormater::MakeDateTime(2024, 3, 1, 18, 0, 0, 250)},
      {"2024-03-01T10:00:00+02:00", DataFormater::MakeDateTime(2024, 3, 1, 16)},
      {"2024-03-01", DataFormater::MakeDateTime(2024, 3, 1, 8)},
      {"2024-02-30 10:00:00", std::nullopt},
      {"yesterday", std::nullopt},
      {"1012-03-01T10:00:00Z", std::nullopt},  // beyond the clock's range
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    ConsoleLines console;
    LottoData lotto;
    lotto.updated_at = c.text;
    EXPECT_EQ(lotto.GetOpenDate(), c.local) << c.text;
    EXPECT_EQ(console.Contains("updated_at is not a date"), !c.local.has_value()) << c.text;
  }
  // The zone belongs to the whole process, so it is put back for later tests. The loop uses
  // EXPECT, which does not leave the test, so a failing case still gets here.
  if (saved) setenv("TZ", saved->c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST(WireRecords, HelpersCopyCountAndMark) {
  // Each member has a value other than its default, so one that Clone left out would change the
  // text compared below.
  LottoData source;
  ASSERT_TRUE(FromJson(R"({"id":1,"user_id":2,"available_count":3,"progress":0.25,"achivement":"[1]","adsReward":4,)"
                       R"("adsRewardDate":"d","checkinDay":5,"checkinDate":"c","levelReward":"[2]","created_at":"a","updated_at":"u"})",
                       source));
  LottoData copy;
  copy.Clone(source);
  EXPECT_EQ(ToJson(copy), ToJson(source)) << "all twelve members";

  OpenLottoResponse open;
  open.puzzle = 25;
  // The stored puzzle number counts tenths: 25 stands for 2.5.
  EXPECT_FLOAT_EQ(open.RealPuzzle(), 2.5f);

  DailyTask task;
  EXPECT_FALSE(task.needRedot());
  task.checkin_done = 1;
  task.extra_done = 1;
  EXPECT_FALSE(task.needRedot()) << "only the five task kinds mark a red dot";
  // Pointers to members let one loop set each of the five fields alone, on a fresh task, so a mark
  // can come from no other field.
  for (int DailyTask::*done : {&DailyTask::scratch_done, &DailyTask::lotto_done, &DailyTask::reward_done,
                               &DailyTask::video_done, &DailyTask::share_done}) {
    DailyTask one;
    one.*done = 1;
    EXPECT_TRUE(one.needRedot());
    one.*done = 2;
    EXPECT_FALSE(one.needRedot()) << "exactly 1";
  }
}

}  // namespace
