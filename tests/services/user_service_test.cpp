// Guest sign-in, the lookups and the profile against a loopback service, and the local fallback
// when the service fails.
#include <string>

#include "engine/wall_clock.h"
#include "framework/game_config.h"
#include "framework/player_data_storage.h"
#include "framework/storage.h"
#include "services/local_user_data.h"
#include "services/local_user_system.h"
#include "services/quil_profile.h"
#include "services/runa_network_manager.h"
#include "services_fixture.h"

namespace {

using framework::App;
using services::LocalUserSystem;
using services_test::ServicesFixture;

// Sign-in tests run against a handler on the loopback server's thread, while the test thread steps
// the frames that deliver callbacks. The handler fills signInPayload_ before it sets the reply, so
// a test may read the member once SignIn has seen the completion.
class UserService : public ServicesFixture {
 protected:
  LocalUserSystem& Users() { return App::Instance().GetSystem<LocalUserSystem>(); }
  services::LocalUserData& Local() { return *App::Instance().LocalUser(); }

  // Signs in and waits for the one completion.
  void SignIn() {
    // The callback writes to this local through a reference, so SignIn has to see the completion
    // before it returns. The three extra frames give a second completion time to show up, which
    // the count of exactly 1 would catch. A failed ASSERT_TRUE leaves only this helper, and the
    // calling test goes on.
    int completions = 0;
    Users().GuestLogin([&] { ++completions; });
    ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
    StepFrames(3);
    EXPECT_EQ(completions, 1);
  }
  void ServeUser(const std::string& userJson) {
    // userJson is captured by value because the handler outlives this call. Routing the same path
    // again replaces the earlier handler.
    Route("/auth/signinD", [this, userJson](const httplib::Request& req, httplib::Response& res) {
      signInPayload_ = OpenRequest(req.body);
      res.set_content(Reply(userJson), "application/json");
    });
  }
  // The opened text of the latest sign-in request, or "<not an envelope>" or "<null>" when
  // OpenRequest could not read it.
  std::string signInPayload_;
};

TEST_F(UserService, ASignInThroughTheServiceStoresTheTokenAndTakesTheServersProfile) {
  // The stored type and the ad flag are both set to differ from what the reply implies: the reply
  // says Type 0 and its profile has no ADRemoved. That way the checks below can tell a kept value
  // from an overwritten one.
  framework::PlayerDataStorage::SetUserType(framework::UserType::OldHand);
  App::Instance().Model().IsAdRemoved.Value(true);
  // The profile is JSON text inside a JSON string. The escaped quotes belong to the inner text, so
  // after one parse it reads {"init":false,"Other":3}, which LocalJson must return with the same
  // key order.
  ServeUser(R"({"user_id":42,"username":"web","token":"tok-1","Type":0,"profile":"{\"init\":false,\"Other\":3}"})");
  SignIn();

  const nlohmann::json sent = nlohmann::json::parse(signInPayload_);
  EXPECT_EQ(sent["IsFetchFormService"], false);
  EXPECT_EQ(sent["Type"], 1) << "the stored user type";
  const std::string deviceId = sent["device_id"];
  const std::string suffix = framework::GameConfig::Instance().DebugUserString;
  // This needs a device id at least as long as the suffix. With a shorter one the unsigned
  // subtraction wraps and substr throws std::out_of_range.
  EXPECT_EQ(deviceId.substr(deviceId.size() - suffix.size()), suffix);
  EXPECT_FALSE(sent.contains("last_login"));
  EXPECT_EQ(sent.size(), 25u) << "every wire member but last_login";

  ASSERT_TRUE(Local().User);
  // The request carried false for this member and the reply does not name it, so true here is set
  // on the client while it takes in the reply.
  EXPECT_TRUE(Local().User->IsFetchFormService);
  EXPECT_EQ(Local().User->Type, framework::UserType::OldHand) << "a reply naming another type keeps the stored one";
  EXPECT_EQ(Local().User->username, "web");
  EXPECT_EQ(framework::Storage::Instance().GetString("user_token"), "tok-1");
  EXPECT_EQ(services::RunaNetworkManager::Instance()->user_token.value_or(""), "tok-1");
  EXPECT_EQ(services::QuilProfile::LocalJson(), R"({"init":false,"Other":3})");
  EXPECT_FALSE(App::Instance().Model().IsAdRemoved.Value()) << "a server profile without ADRemoved clears the flag";
  EXPECT_FALSE(framework::Storage::Instance().HasKey("LoginSecondDay_StaticModule")) << "day 1 sends no login-day event";
}

// Each round breaks the sign-in at a later stage: the HTTP status, the envelope, the shape of the
// user, and last the profile inside a good user. The first three must end with the local user and
// leave the stored token and the ad flag alone. The fourth still signs in as user 9, so it comes
// last, where it cannot disturb the values the others check.
TEST_F(UserService, AFailedOrGarbledSignInFallsBackToTheLocalUserOnce) {
  framework::Storage::Instance().SetString("user_token", "old-token");
  App::Instance().Model().IsAdRemoved.Value(true);
  services_test::ConsoleLines console;
  const std::string replies[] = {"500", "garbage", "not-a-user", "bad-profile"};
  for (const std::string& kind : replies) {
    Route("/auth/signinD", [kind](const httplib::Request&, httplib::Response& res) {
      if (kind == "500") {
        res.status = 500;
      } else if (kind == "garbage") {
        // The second hex escape ends before the g, which is not a hex digit, so the body is two
        // control bytes followed by the word.
        res.set_content("\x01\x02garbage", "text/plain");
      } else if (kind == "not-a-user") {
        // The envelope is sound and opens; only its payload, an array, cannot be read as a user.
        res.set_content(Reply("[1,2,3]"), "application/json");
      } else {
        res.set_content(Reply(R"({"user_id":9,"token":"t9","profile":"{broken"})"), "application/json");
      }
    });
    // Without this reset the user of the previous round would satisfy the ASSERT_TRUE below even
    // if the current round stored nothing.
    Local().User.reset();
    SignIn();
    ASSERT_TRUE(Local().User) << kind;
    if (kind == "bad-profile") {
      EXPECT_EQ(Local().User->user_id, 9);
      EXPECT_EQ(services::QuilProfile::LocalJson(), R"({"init":false})") << "a profile that is not an object is refused";
      // A refused profile leaves the flag as it was, whereas a readable profile without ADRemoved
      // clears it, as the test above shows.
      EXPECT_TRUE(App::Instance().Model().IsAdRemoved.Value());
      continue;
    }
    EXPECT_EQ(Local().User->username, "MockupLoginName") << kind;
    EXPECT_EQ(Local().User->user_id, 0);
    EXPECT_EQ(framework::Storage::Instance().GetString("user_token"), "old-token") << kind;
    EXPECT_TRUE(App::Instance().Model().IsAdRemoved.Value()) << kind;
  }
  EXPECT_TRUE(console.Contains("GuestLogin: the sign-in reply holds no readable user", engine::LogLevel::Error));
  EXPECT_FALSE(console.Contains("t9")) << "sign-in replies and tokens are never logged";
}

// The log never holds what a reply may hide a token in: a sealed sign-in reply cut off mid-way is
// logged by status and size only, and an outside lookup's reply by size and a short printable prefix.
TEST_F(UserService, RepliesThatMayHoldATokenStayOutOfTheLogAndLookupsAreShownShort) {
  const std::string sealed = Reply(R"({"user_id":9,"token":"secret-token-9","username":"web"})");
  Route("/auth/signinD", [sealed](const httplib::Request&, httplib::Response& res) {
    // The provider announces twice the length it has, sends the whole sealed text once, then
    // returns false so the connection closes. The client thus holds a status of 200 and a real
    // sealed body, yet the transfer counts as failed.
    res.set_content_provider(sealed.size() * 2, "application/json", [sealed](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset > 0) return false;  // the connection drops after the first half
      sink.write(sealed.data(), sealed.size());
      return true;
    });
  });
  std::string lookup = "{\"ip\":\"1.2.3.4\",\"note\":\"";
  for (int i = 0; i < 4000; ++i) lookup += static_cast<char>(1 + i % 200);
  lookup += "\"}";
  Route("/ip1/json", [lookup](const httplib::Request&, httplib::Response& res) { res.set_content(lookup, "application/json"); });
  Route("/ip2/json", [](const httplib::Request&, httplib::Response& res) { res.set_content("not json", "text/plain"); });

  services_test::ConsoleLines console;
  SignIn();
  EXPECT_EQ(Local().User->username, "MockupLoginName") << "a reply cut short signs in locally";
  // The searched text is 8 characters long, so adding 8 lands on the first character of the sealed
  // data. Sixteen characters from there are enough to recognise it in a log line.
  const std::string data = sealed.substr(sealed.find("\"data\":\"") + 8, 16);
  EXPECT_TRUE(console.Contains("uwr.downloadHandler.text:(status 200, ", engine::LogLevel::Error));
  EXPECT_FALSE(console.Contains(data)) << "no part of the sealed body is logged";
  EXPECT_FALSE(console.Contains("secret-token-9"));

  int lookups = 0;
  Users().FetchIpInfo([&] { ++lookups; });
  // One FetchIpInfo call reports once for each of the two IP services, hence 2.
  ASSERT_TRUE(StepUntil([&] { return lookups == 2; }));
  EXPECT_TRUE(console.Contains("ip info 1 is:" + std::to_string(lookup.size()) + " bytes: {\"ip\":\"1.2.3.4\",\"note\":\"???"));
  EXPECT_TRUE(console.Contains("ip info 2 is:8 bytes: not json"));
  EXPECT_FALSE(console.Contains(lookup.substr(0, 100))) << "a long reply is cut to its prefix";
}

// The 503 makes both sign-ins fall back to the local user, and the login-day events must go out
// all the same. Their storage keys mark what was sent.
TEST_F(UserService, LoginDayEventsGoOutOncePerInstallForTheHighestDayReached) {
  Route("/auth/signinD", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
  App::Instance();  // the first start is today
  // 49 hours after the first start is the third calendar step, yet it sets the LoginSecondDay key:
  // the number in the key trails the day counted here.
  AdvanceWallClock(std::chrono::hours(24 * 2 + 1));  // day 3
  SignIn();
  auto& storage = framework::Storage::Instance();
  EXPECT_TRUE(storage.HasKey("LoginSecondDay_StaticModule"));
  EXPECT_FALSE(storage.HasKey("LoginThirdDay_StaticModule"));
  // Added to the earlier 49 hours this makes 193, or 8 days and 1 hour. The jump passes the
  // LoginThirdDay event, which must not be sent afterwards.
  AdvanceWallClock(std::chrono::hours(24 * 6));  // day 9
  SignIn();
  EXPECT_TRUE(storage.HasKey("LoginSevenDay_StaticModule"));
  EXPECT_FALSE(storage.HasKey("LoginThirdDay_StaticModule")) << "only the highest day that applies";
  // The clock is moved through static calls, so the advance is undone before another test reads
  // it.
  engine::WallClock::Reset();
}

TEST_F(UserService, LookupsAndTheConfigurationCallBackOncePerServiceWhateverHappens) {
  Route("/ip1/json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"ip":"8.8.4.4","city":"Austin","country":"US","in_eu":false,"latitude":1.5})", "application/json");
  });
  Route("/ip2/json", [](const httplib::Request&, httplib::Response& res) { res.set_content("not json", "text/plain"); });
  Route("/game/config2", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(Reply(R"({"canRedeem":true,"cost":{"lotto":4},"lottoReward":[1,2]})"), "application/json");
  });
  int lookups = 0, configs = 0;
  Users().FetchIpInfo([&] { ++lookups; });
  Users().FetchGameConfig([&] { ++configs; });
  ASSERT_TRUE(StepUntil([&] { return lookups == 2 && configs == 1; }));
  // An ASSERT rather than an EXPECT, because the next lines dereference the optional.
  ASSERT_TRUE(Local().IpGroup.IPInfo_1);
  EXPECT_EQ(Local().IpGroup.IPInfo_1->city, "Austin");
  EXPECT_FLOAT_EQ(Local().IpGroup.IPInfo_1->latitude, 1.5f);
  EXPECT_FALSE(Local().IpGroup.IPInfo_2) << "an unreadable reply stores nothing";
  EXPECT_FALSE(Local().IpGroup.IsIPAvailable()) << "the reviewers' city";
  ASSERT_TRUE(Local().NetGameConfig);
  EXPECT_TRUE(Local().NetGameConfig->canRedeem);
  EXPECT_EQ(Local().NetGameConfig->cost.lotto, 4);

  // The counter goes back to 0 so that only the failing lookups are counted. TearDown stops the
  // server again, so Stop has to accept a server that is already stopped.
  server_.Stop();  // both lookups now fail
  lookups = 0;
  Users().FetchIpInfo([&] { ++lookups; });
  ASSERT_TRUE(StepUntil([&] { return lookups == 2; }));
  StepFrames(3);
  EXPECT_EQ(lookups, 2);
}

TEST_F(UserService, TheLocalServiceAnswersAtOnceWhenTheWebServiceIsOff) {
  // Despite the name, false selects the local service. TearDown frees the NetworkSetting instance,
  // so the switch does not carry over into the next test.
  services::NetworkSetting::Instance().OpenUserServiceStub = false;
  int completions = 0, lookups = 0;
  Users().GuestLogin([&] { ++completions; });
  Users().FetchIpInfo([&] { ++lookups; });
  // No frames are stepped before these checks: the local service runs its callbacks inside the
  // calls themselves.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(lookups, 2);
  EXPECT_EQ(Local().User->username, "MockupLoginName");
  EXPECT_TRUE(SeenRequests().empty());
  Users().UpdateProfile("{}");
  EXPECT_TRUE(SeenRequests().empty()) << "the local service uploads nothing";
}

TEST_F(UserService, ProfileChangesAreUploadedWholeAndTheReferralIsPosted) {
  // The double slash comes from a base address ending in a slash joined to a path starting with
  // one. The route key must match it exactly or the server answers 404.
  Route("//user/updateUserProfile", [](const httplib::Request&, httplib::Response& res) { res.set_content(Reply("ok"), "application/json"); });
  Route("//user/refer/set", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  Users().SetReferUser("77");
  services::QuilProfile::Set<bool>("ADRemoved", true);
  // The two requests may arrive in either order, so they are looked up by path and not by
  // position.
  ASSERT_TRUE(StepUntil([&] { return SeenRequests().size() >= 2; }));
  // Setting one key sends the whole profile, including the init member that was already there, as
  // JSON text inside a JSON string.
  EXPECT_EQ(OpenRequest(SeenAt("//user/updateUserProfile").at(0).body), R"({"profile":"{\"init\":false,\"ADRemoved\":true}"})");
  EXPECT_EQ(OpenRequest(SeenAt("//user/refer/set").at(0).body), R"({"refer_user":"77"})");
}

// An empty group counts as available, and a single matching record in either slot is enough to
// change that. The second record is removed before the first is tried, so that the organisation
// alone decides, and replacing just that text makes the group available again.
TEST(IpInfoGroup, ReviewersAreToldApartByCityCountryAndOrganisation) {
  services::IpInfoGroup group;
  EXPECT_TRUE(group.IsIPAvailable());
  services::IPInfo second;
  second.countryCode = "SG";
  group.IPInfo_2 = second;
  EXPECT_FALSE(group.IsIPAvailable());
  services::IPInfo first;
  first.org = "AS15169 Google LLC";
  group.IPInfo_2.reset();
  group.IPInfo_1 = first;
  EXPECT_FALSE(group.IsIPAvailable());
  group.IPInfo_1->org = "Example Telecom";
  EXPECT_TRUE(group.IsIPAvailable());
}

}  // namespace
