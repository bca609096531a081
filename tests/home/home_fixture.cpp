#include "home_fixture.h"

#include <cstdlib>
#include <ctime>

#include "engine/wall_clock.h"
#include "framework/config_group.h"
#include "home/game_habit_time_helper.h"
#include "tools/game_composition.h"

namespace home_test {

void HomeFixture::SetUp() {
  if (const char* tz = std::getenv("TZ")) {
    hadTz_ = true;
    oldTz_ = tz;
  }
  setenv("TZ", "CST-8", 1);
  tzset();
  SetLocalNow(2024, 3, 10, 12, 0, 0);
  EngineFixture::SetUp();
  StartGame();
}

void HomeFixture::TearDown() {
  if (framework::App::HasInstance()) framework::App::Instance().Dispose();
  framework::App::Configure({});
  EngineFixture::TearDown();
  engine::WallClock::Reset();
  if (hadTz_) {
    setenv("TZ", oldTz_.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

void HomeFixture::StartGame() {
  for (const char* name : {"Home", "InGame"}) engine().RegisterScene(name, [] {});
  tools::InstallGame(7u);
  framework::App::Instance();
  home::GameHabitTimeHelper::InitDic();
}

void HomeFixture::RestartGame() {
  framework::App::Instance().Dispose();
  framework::App::Configure({});
  Restart();
  StartGame();
}

void HomeFixture::EnterHomeScene() { engine().LoadSceneImmediate("Home"); }

void HomeFixture::SetLocalNow(int year, int month, int day, int hour, int minute, int second) {
  SetLocalNow(framework::DataFormater::MakeDateTime(year, month, day, hour, minute, second));
}

void HomeFixture::SetLocalNow(framework::DateTime local) {
  // The fixed zone is UTC+8.
  const std::chrono::sys_time<std::chrono::milliseconds> utc{local.time_since_epoch() - std::chrono::hours(8)};
  engine::WallClock::SetNow(utc);
}

}  // namespace home_test
