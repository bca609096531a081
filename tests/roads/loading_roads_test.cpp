// The loading scene on a connected machine, played through the screen on each device: when the
// game's web service cannot be reached the player sees the no-network notice and the loading waits
// for its "Got it"; when the service answers, the loading goes on into the first battle without it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "support/loopback_server.h"
#include "support/screen_player.h"

namespace {

using test_support::ScreenDevice;
using test_support::ScreenPlayer;

constexpr const char* kNotice = "The network is not reachable";

// Sets an environment variable for the test's length and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (_old) setenv(_name, _old->c_str(), 1);
    else unsetenv(_name);
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

// Steps frames a few milliseconds of wall time apart, so the web requests sent by the loading
// scene get their answers while its one-second bar runs, as on a device; true once done() holds.
bool PlayPaced(ScreenPlayer& game, const std::function<bool()>& done, float maxSeconds) {
  const int frames = static_cast<int>(maxSeconds / game.options().frameSeconds);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    game.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(8));
  }
  return done();
}

class PlayerRoadAtLoading : public ::testing::TestWithParam<ScreenDevice> {};

TEST_P(PlayerRoadAtLoading, AWebServiceThatCannotBeReachedShowsTheNoticeAndTheLoadingWaitsForIt) {
  // A machine with a network whose game service refuses every connection.
  ScopedEnv network("GAME_NETWORK", "service");
  ScopedEnv host("GAME_API_HOST", test_support::LoopbackServer::RefusedAddress("/"));
  ScreenPlayer game(GetParam().profile);

  ASSERT_TRUE(game.WaitForScene("Loading", 10)) << game.SceneName();
  ASSERT_TRUE(PlayPaced(game, [&] { return game.SeesText(kNotice) || game.SceneName() != "Loading"; }, 3));
  ASSERT_TRUE(game.SeesText(kNotice)) << "no notice; the game went on to " << game.SceneName() << " "
                                      << game.Screenshot("no-notice");
  EXPECT_TRUE(game.SeesText("Notice"));
  // Nothing but the notice's button leaves the loading.
  game.Play(5);
  EXPECT_EQ(game.SceneName(), "Loading");
  ASSERT_TRUE(game.WaitUntilTappable("*/YesNoDialog/SafeArea/Panel/Buttons/BtnOk", 5)) << game.Screenshot("notice-untappable");
  ASSERT_TRUE(game.TapText("Got it"));
  ASSERT_TRUE(game.WaitForScene("InGame", 30)) << game.SceneName();
  EXPECT_FALSE(game.SeesText(kNotice));
}

TEST_P(PlayerRoadAtLoading, AWebServiceThatAnswersLetsTheLoadingGoOnWithoutTheNotice) {
  test_support::LoopbackServer service;
  std::atomic<int> requests{0};
  const auto answer = [&](const httplib::Request&, httplib::Response& response) {
    ++requests;
    response.set_content("{}", "application/json");
  };
  service.server().Post(".*", answer);
  service.server().Get(".*", answer);
  service.Start();
  ScopedEnv network("GAME_NETWORK", "service");
  ScopedEnv host("GAME_API_HOST", service.Url("/"));
  ScreenPlayer game(GetParam().profile);

  ASSERT_TRUE(game.WaitForScene("Loading", 10)) << game.SceneName();
  bool noticeSeen = false;
  ASSERT_TRUE(PlayPaced(game, [&] {
    noticeSeen = noticeSeen || game.SeesText(kNotice);
    return game.SceneName() != "Loading";
  }, 10)) << game.SceneName();
  EXPECT_GT(requests.load(), 0) << "the service answered the sign-in while the loading ran";
  ASSERT_TRUE(game.WaitUntil([&] {
    noticeSeen = noticeSeen || game.SeesText(kNotice);
    return game.SceneName() == "InGame";
  }, 30)) << game.SceneName();
  EXPECT_FALSE(noticeSeen) << "the service answered, yet the notice showed";
}

INSTANTIATE_TEST_SUITE_P(Devices, PlayerRoadAtLoading, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

}  // namespace
