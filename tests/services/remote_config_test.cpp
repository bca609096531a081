// Remote configuration: the stored switches and their defaults, the fetch and activation at start,
// and a suite that is not available; push messaging's start with the topic "daily".
#include <string>

#include "engine/sdk/app_suite.h"
#include "engine/sdk/progression_analytics.h"
#include "engine/sdk/sdk_settings.h"
#include "framework/storage.h"
#include "services/app_suite_manager.h"
#include "services/push_message_manager.h"
#include "services/sdk_manager.h"
#include "services_fixture.h"

namespace {

using services::AppRemoteConfig;
using services::AppSuiteManager;
using services::PushMessageManager;
using services::RemoteConfigManager;

class RemoteConfig : public services_test::ServicesFixture {
 protected:
  // The file has to be written before the SDK is started, as the tests here do, for the suite to
  // run with these settings.
  void WriteSdk(const nlohmann::json& sdk) {
    engine::sdk::DataFolder::WriteFile(engine::sdk::SdkSettings::kFileName, sdk.dump());
  }
  // Returns whether the remote configuration came up in time, so a test can wrap the call in
  // ASSERT_TRUE and stop there itself.
  bool Start() {
    services::SDKManager::InitSDK();
    return StepUntil([] { return RemoteConfigManager::IsInit(); }, 3);
  }
};

TEST_F(RemoteConfig, AFirstStartWithoutTheServiceReadsTheDefaults) {
  WriteSdk({{"suite", {{"available", false}}}});
  services::SDKManager::InitSDK();
  // A fixed number of frames is stepped instead of calling Start, which waits for the remote
  // configuration to be ready.
  StepFrames(10);
  AppRemoteConfig& config = AppRemoteConfig::Instance();
  EXPECT_TRUE(config.IsAutoShowShop().Value());
  EXPECT_EQ(config.InputType().Value(), 0);
  EXPECT_TRUE(config.UseMonsterDataType().Value());
  // The debug text has one name:value pair to a line, writes booleans as True or False and ends
  // with a line break.
  EXPECT_EQ(config.GetDebugString(), "IsAutoShowShop:True\nInputType:0\nUseMonsterDataType:True\n");
  auto& storage = framework::Storage::Instance();
  EXPECT_TRUE(storage.HasKey("PersistenceData_System.Boolean_RemoteControlSystem_IsAutoShowShop"));
  EXPECT_TRUE(storage.HasKey("PersistenceData_System.Int32_RemoteControlSystem_InputType"));
  // The monster data switch is stored under the field name InputType as well. Only the type part,
  // Boolean against Int32, keeps the two apart, so giving both the same type would make them
  // overwrite each other.
  EXPECT_TRUE(storage.HasKey("PersistenceData_System.Boolean_RemoteControlSystem_InputType")) << "the same key text, apart by type";

  EXPECT_FALSE(AppSuiteManager::SuiteInitialized());
  EXPECT_FALSE(storage.HasKey("GameFlow_InitSuccess_StaticModule_GameFlowKey"));
  EXPECT_TRUE(engine::sdk::AppSuite::Get().Topics().empty()) << "no push messaging without the suite";
  // The switch's own default is true, so the false here can only be the argument passed in.
  EXPECT_EQ(RemoteConfigManager::GetBoolValue("is_auto_show_shop", false), false) << "the caller's default while the suite is off";
}

TEST_F(RemoteConfig, TheFetchedValuesAreAppliedAndStayAcrossAStartWithoutNetwork) {
  // The values are loosely typed on purpose of the check: the number 1.9 has to become the int 1,
  // and the text "false" has to be read as a boolean.
  WriteSdk({{"suite", {{"remote", {{"is_auto_show_shop", false}, {"input_type", 1.9}, {"use_monster_data_type", "false"}}}}}});
  ASSERT_TRUE(Start());
  AppRemoteConfig& config = AppRemoteConfig::Instance();
  EXPECT_FALSE(config.IsAutoShowShop().Value());
  EXPECT_EQ(config.InputType().Value(), 1) << "1.9 is truncated";
  EXPECT_FALSE(config.UseMonsterDataType().Value());
  EXPECT_TRUE(framework::Storage::Instance().HasKey("GameFlow_InitSuccess_StaticModule_GameFlowKey"));

  // The second start is built from nothing: the app is disposed, its configuration cleared and the
  // engine restarted before the failing fetch is written and the game installed again. Only the
  // storage carries the values over.
  framework::App::Instance().Dispose();
  framework::App::Configure({});
  Restart();
  WriteSdk({{"suite", {{"fetch", "failure"}}}});
  tools::InstallGame(7u);
  ASSERT_TRUE(Start());
  // The built-in defaults are 0 and true, so reading 1 and false here proves that the values came
  // from the storage and were not reset by the failed fetch.
  EXPECT_EQ(AppRemoteConfig::Instance().InputType().Value(), 1) << "a failed fetch keeps the stored values";
  EXPECT_FALSE(AppRemoteConfig::Instance().IsAutoShowShop().Value());
}

TEST_F(RemoteConfig, KeysWithoutARemoteValueTakeTheDefaultsHandedOver) {
  WriteSdk({{"suite", {{"remote", {{"input_type", 1}}}}}});
  // Storing false first makes the result telling: the true read after the start must have been
  // written by the activation, since the stored value was the opposite.
  AppRemoteConfig::Instance().IsAutoShowShop().Value(false);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(AppRemoteConfig::Instance().IsAutoShowShop().Value()) << "the service answers with the default true";
  EXPECT_EQ(AppRemoteConfig::Instance().InputType().Value(), 1);

  // The switch flips the current value, here from the default true to false.
  AppRemoteConfig::Instance().SwitchMonsterDataType();
  EXPECT_FALSE(AppRemoteConfig::Instance().UseMonsterDataType().Value());
  EXPECT_EQ(AppRemoteConfig::Instance().InputType().Value(), 1) << "the two values under one key text stay apart";
}

TEST_F(RemoteConfig, PushMessagingSubscribesDailyAtStartAndUploadsTheToken) {
  // The route has to be in place before Start, because the token is uploaded during start-up
  // without a further call from the test.
  Route("/user/firebaseUserToken", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(Reply(R"({"success":true})"), "application/json");
  });
  ASSERT_TRUE(Start());
  ASSERT_TRUE(StepUntil([&] { return !SeenAt("/user/firebaseUserToken").empty(); }));
  EXPECT_EQ(engine::sdk::AppSuite::Get().Topics(), std::vector<std::string>{"daily"});
  EXPECT_EQ(PushMessageManager::SubscribeChannel(), 0) << "no play hours counted yet";
  EXPECT_EQ(OpenRequest(SeenAt("/user/firebaseUserToken").at(0).body), R"({"token":"simulated-registration-token"})");
  EXPECT_EQ(services_test::RecordsWith("push.jsonl", "topic", "daily").size(), 1u);
}

TEST_F(RemoteConfig, HourTopicsMoveOnlyAfterTheOldOneIsLeft) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(PushMessageManager::GetTopFullString(7), "daily-7");
  // The stored hour is 0 at first, so asking for 0 changes nothing and "daily" stays the single
  // topic.
  PushMessageManager::SetChannel(0);  // the stored hour: nothing
  StepFrames(3);
  EXPECT_EQ(engine::sdk::AppSuite::Get().Topics().size(), 1u);

  // The old topic is left before the new one is joined. When leaving fails, neither the stored
  // hour nor the topics change, so the same call can be repeated later.
  engine::sdk::AppSuite::Get().behaviour().unsubscribe = "failure";
  PushMessageManager::SetChannel(5);
  StepFrames(3);
  EXPECT_EQ(PushMessageManager::SubscribeChannel(), 0) << "a failed unsubscribe keeps the hour";
  EXPECT_EQ(engine::sdk::AppSuite::Get().Topics(), std::vector<std::string>{"daily"});

  engine::sdk::AppSuite::Get().behaviour().unsubscribe = "success";
  PushMessageManager::SetChannel(5);
  StepFrames(3);
  EXPECT_EQ(PushMessageManager::SubscribeChannel(), 5);
  // Moving from hour 0 to 5 adds daily-5, while the plain "daily" topic is not part of the
  // exchange and stays.
  EXPECT_EQ(engine::sdk::AppSuite::Get().Topics(), (std::vector<std::string>{"daily", "daily-5"}));
}

TEST_F(RemoteConfig, MessagesAreLoggedAndOnlyNotificationsAreCounted) {
  ASSERT_TRUE(Start());
  services_test::ConsoleLines console;
  engine::sdk::PushMessage message;
  message.from = "sender";
  message.notification = engine::sdk::PushNotification{"Hello", "World", std::string("ch")};
  message.data = {{"a", "1"}, {"b", "2"}};
  engine::sdk::AppSuite::Get().DeliverMessage(message);
  // This message has no notification part, so of the two delivered messages one is counted, as the
  // last expectation of this test shows.
  engine::sdk::PushMessage dataOnly;
  dataOnly.data = {{"k", "v"}};
  engine::sdk::AppSuite::Get().DeliverMessage(dataOnly);
  StepFrames(2);
  // The log line gives the number of data items first and then each pair, closed with a semicolon.
  EXPECT_TRUE(console.Contains("Count:2,data:item key:a,value:1;item key:b,value:2;"));
  EXPECT_TRUE(console.Contains("android channel_id: ch"));
  EXPECT_EQ(services_test::RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "id", "RemoteNotification_Receive").size(), 1u);
}

}  // namespace
