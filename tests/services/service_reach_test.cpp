// What the web client remembers of the game service's last answer, which the loading scene's
// no-network notice follows: any reply counts as reached (an error status too), no reply as not
// reached, and the outside IP lookups do not count.
#include <optional>
#include <string>

#include "services/runa_network_manager.h"
#include "services_fixture.h"

namespace {

using services::RunaNetworkManager;

class ServiceReach : public services_test::ServicesFixture {
 protected:
  // Sends one request and steps until it has reported.
  void Send(const std::function<void(RunaNetworkManager&, RunaNetworkManager::Callback)>& send) {
    bool done = false;
    send(*RunaNetworkManager::Instance(), [&done](bool, const std::optional<std::string>&) { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
  }
  std::optional<bool> Reached() { return RunaNetworkManager::Instance()->ServiceReached(); }
};

TEST_F(ServiceReach, FollowsTheLastGameServiceAnswerAndIgnoresOutsideLookups) {
  EXPECT_EQ(Reached(), std::nullopt) << "nothing known before the first answer";
  Route("/auth/signinD", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  Send([](RunaNetworkManager& c, auto cb) { c.Post("auth/signinD", "{}", cb); });
  EXPECT_EQ(Reached(), true) << "an error status is still an answer";

  const std::string refused = test_support::LoopbackServer::RefusedAddress("/json");
  Send([&](RunaNetworkManager& c, auto cb) { c.Get(refused, cb, true); });
  EXPECT_EQ(Reached(), true) << "an outside lookup says nothing of the game service";

  engine::sdk::DataFolder::WriteFile(services::ServiceSettings::kFileName,
                                     nlohmann::json{{"api_host", test_support::LoopbackServer::RefusedAddress("/")}}.dump());
  services::ServiceSettings::Reload();
  Send([](RunaNetworkManager& c, auto cb) { c.Get("game/config2", cb, false); });
  EXPECT_EQ(Reached(), false) << "a refused connection is no answer";
}

}  // namespace
