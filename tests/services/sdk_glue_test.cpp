// The SDK glue: start-up of the persistent SDK object, install attribution with the organic flag
// and the referring user, local notifications, haptics, sharing and opening addresses.
#include <string>

#include "engine/input.h"
#include "engine/sdk/data_folder.h"
#include "engine/sdk/device_services.h"
#include "engine/sdk/local_notification_service.h"
#include "engine/sdk/progression_analytics.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/ui/button.h"
#include "framework/player_data_storage.h"
#include "framework/storage.h"
#include "services/attribution_manager.h"
#include "services/local_notification_manager.h"
#include "services/local_user_data.h"
#include "services/mediation_manager.h"
#include "services/sdk_manager.h"
#include "services_fixture.h"

namespace {

using services::AttributionManager;
using services::SDKManager;
using services_test::RecordsWith;


class SdkGlue : public services_test::ServicesFixture {
 protected:
  // The app is created before the SDK is started, and the frames let start-up finish. Test bodies
  // therefore begin with the first launch's conversion data already handled, and its events are
  // included in their counts.
  void SetUp() override {
    ServicesFixture::SetUp();
    framework::App::Instance();
    SDKManager::InitSDK();
    StepFrames(5);
  }
  size_t Events(const std::string& id) { return RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "id", id).size(); }
};

TEST_F(SdkGlue, StartUpMakesOnePersistentObjectWithItsThreeManagers) {
  engine::GameObject* object = SDKManager::SDKManagerObj();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->name(), "SDKManagerObj");
  EXPECT_TRUE(object->IsPersistent());
  EXPECT_NE(object->GetComponent<services::MediationManager>(), nullptr);
  EXPECT_NE(object->GetComponent<services::LocalNotificationManager>(), nullptr);
  EXPECT_NE(object->GetComponent<AttributionManager>(), nullptr);
  // InitSDK may be called again at any time after the first start: the existing object is kept,
  // with the same address.
  SDKManager::InitSDK();
  EXPECT_EQ(SDKManager::SDKManagerObj(), object) << "a second start makes no second object";
  EXPECT_TRUE(services::MediationManager::Instance()->InitSuccessFlag());
  EXPECT_TRUE(AttributionManager::Instance()->InitSuccessFlag()) << "started after the ad SDK";
  EXPECT_EQ(Events("AppsFlyer_Install_Type:status:Organic"), 1u) << "the first launch's conversion data";
  EXPECT_EQ(Events("AppsFlyer_Player_Type:type:normal"), 1u);
}

TEST_F(SdkGlue, ConversionDataDecidesOrganicAndReportsTheReferrerOnce) {
  // The doubled slash belongs to the requested path, so the route and the lookups below have to
  // spell it the same way.
  Route("//user/refer/set", [](const httplib::Request&, httplib::Response& res) { res.set_content(Reply("{}"), "application/json"); });
  AttributionManager* attribution = AttributionManager::Instance();
  EXPECT_TRUE(SDKManager::IsOrganicInstall());
  const std::string invite = R"({"media_source":"af_app_invites","referrerUID":"u42","af_status":"Non-organic","is_first_launch":true})";
  attribution->OnConversionDataSuccess(invite);
  // Handing over the same data twice separates two rules: the referrer is uploaded once, while the
  // player type event goes out for both calls, which gives the count of 2 below.
  attribution->OnConversionDataSuccess(invite);
  ASSERT_TRUE(StepUntil([&] { return !SeenAt("//user/refer/set").empty(); }));
  StepFrames(5);
  EXPECT_EQ(SeenAt("//user/refer/set").size(), 1u) << "the referrer goes out once per process";
  EXPECT_EQ(OpenRequest(SeenAt("//user/refer/set").at(0).body), R"({"refer_user":"u42"})");
  EXPECT_FALSE(SDKManager::IsOrganicInstall());
  // The default passed here is 1, so a key that was not stored would fail the check instead of
  // passing for a stored 0.
  EXPECT_EQ(framework::Storage::Instance().GetInt("AppsFlyerOrganicInstall", 1), 0);
  EXPECT_EQ(Events("AppsFlyer_Player_Type:type:cash"), 2u);

  // Without the first-launch mark the media source is still reported but no player type. The one
  // "normal" event counted below dates from SetUp.
  attribution->OnConversionDataSuccess(R"({"media_source":"GoogleAds","af_status":"Non-organic","is_first_launch":false})");
  EXPECT_EQ(Events("AppsFlyer_Media_Source:media_source:GoogleAds"), 1u);
  EXPECT_EQ(Events("AppsFlyer_Player_Type:type:normal"), 1u) << "only the first launch's data names a player type";

  // Data without af_status is passed over as a whole, so not even its media source is reported.
  attribution->OnConversionDataSuccess(R"({"media_source":"x"})");  // no status: nothing
  EXPECT_EQ(Events("AppsFlyer_Media_Source:media_source:x"), 0u);
  services_test::ConsoleLines console;
  // Text that cannot be parsed ends in a log line and does not throw out of the callback.
  attribution->OnConversionDataSuccess("not json");
  EXPECT_TRUE(console.Contains("the conversion data has no dictionary"));
}

TEST_F(SdkGlue, TheEighthTapMarksTheInstallNonOrganicAndReenablingRestartsTheCount) {
  engine::GameObject* object = engine::GameObject::Create("Extra");
  auto* button = object->AddComponent<engine::ui::Button>();
  auto* extra = object->AddComponent<services::OrganicInstallExtra>();
  (void)button;
  // Seven taps are one short of the threshold. Had the count survived the disabling, the first tap
  // of the second round would have been the eighth; as it starts again from zero, the flag changes
  // at the fifteenth tap overall.
  for (int i = 0; i < 7; ++i) extra->OnClickSelf();
  EXPECT_TRUE(SDKManager::IsOrganicInstall());
  object->SetActive(false);
  object->SetActive(true);
  for (int i = 0; i < 7; ++i) extra->OnClickSelf();
  EXPECT_TRUE(SDKManager::IsOrganicInstall()) << "the count started again";
  extra->OnClickSelf();
  EXPECT_FALSE(SDKManager::IsOrganicInstall());
}

TEST_F(SdkGlue, LocalNotificationsAreScheduledOnAChannelOfTheirOwn) {
  services::LocalNotificationManager* manager = services::LocalNotificationManager::Instance();
  ASSERT_NE(manager, nullptr);
  manager->SendDailyFreeLifeNotification(std::chrono::system_clock::now() + std::chrono::hours(20));
  // The id of the last notification is kept in the manager and also in the storage, so it can
  // still be looked up after the process has ended.
  const std::string id = manager->LastSendLifeNotificationId();
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(framework::Storage::Instance().GetString("PersistenceData_System.String_LocalNotificationManager_lastId"), id);
  const auto scheduled = RecordsWith(engine::sdk::LocalNotificationService::kFileName, "kind", "scheduled");
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0]["title"], "Zen Time!");
  const auto channels = RecordsWith(engine::sdk::LocalNotificationService::kFileName, "kind", "channel");
  ASSERT_EQ(channels.size(), 1u);
  // The channel id is generated, so the test cannot know it beforehand; it checks that the name is
  // built from the id that was recorded.
  EXPECT_EQ(channels[0]["name"], "Android_" + channels[0]["id"].get<std::string>());
  EXPECT_EQ(channels[0]["description"], "Generic notifications");
  EXPECT_EQ(channels[0]["importance"], "high");

  services::LocalNotificationAndroid android;
  android.CancelScheduledNotification("abc");  // not an id: nothing
  // The two cancel calls cover different states: CancelNotification acts on delivered
  // notifications and CancelScheduledNotification on waiting ones. This one still waits, so just
  // the second call leaves a record.
  android.CancelNotification(id);              // not delivered yet: nothing
  EXPECT_TRUE(RecordsWith(engine::sdk::LocalNotificationService::kFileName, "kind", "cancel_delivered").empty());
  android.CancelScheduledNotification(id);
  EXPECT_EQ(RecordsWith(engine::sdk::LocalNotificationService::kFileName, "kind", "cancel_scheduled").size(), 1u);

  EXPECT_EQ(services::LocalNotificationCommon::ChannelIdFor("261226101010123456"),
            services::LocalNotificationCommon::ChannelIdFor("261226101010123456"))
      << "the same microsecond, the same channel";
  // The generated id is a text but has to read as a non-negative number; std::stoll throws when it
  // does not start with one or does not fit.
  EXPECT_GE(std::stoll(services::LocalNotificationCommon::GenerateChannelID()), 0);
}

// The engine's focus events are the pause and its end: the return checks the notification.
TEST_F(SdkGlue, ComingBackFromAPauseLogsTheNotificationThatOpenedTheApp) {
  services_test::ConsoleLines console;
  // An injected event takes effect when a frame runs, so each focus change gets a frame of its own
  // and the loss and the return are handled one after the other.
  auto focus = [this](engine::InputEvent::Type type) {
    engine::Input::Inject({type, 0, {}, engine::Key::Other, {}});
    StepFrames(1);
  };
  focus(engine::InputEvent::Type::FocusLost);
  focus(engine::InputEvent::Type::FocusGained);
  EXPECT_FALSE(console.Contains("CheckLastNotification")) << "no notification opened the app";
  // The intent is set after a complete pause without one, so the log lines below can only stem
  // from the second return.
  engine::sdk::LocalNotificationService::Get().SetLastNotificationIntent(engine::sdk::LocalNotificationService::Intent{42, "c", "x"});
  focus(engine::InputEvent::Type::FocusLost);
  EXPECT_FALSE(console.Contains("CheckLastNotification")) << "a pause starting does nothing";
  focus(engine::InputEvent::Type::FocusGained);
  EXPECT_TRUE(console.Contains("GetLastRespondedNotification Id:42,Channel:c,data:x"));
  EXPECT_TRUE(console.Contains("CheckLastNotification identifier:42,data:x"));
}

// The settings file's opening notification with a member of another kind: the service is still made
// (the throw out of its construction failed every notification call), the good members read.
TEST_F(SdkGlue, AnOpeningNotificationWithAMemberOfAnotherKindKeepsTheRest) {
  engine::sdk::DataFolder::WriteFile(engine::sdk::SdkSettings::kFileName,
                                     R"({"notifications": {"opened_by": {"id": 7, "channel": 5, "data": "d"}}})");
  services_test::ConsoleLines console;
  // The service is built here, after the file was written, because it reads the opening
  // notification while it is constructed.
  const engine::sdk::LocalNotificationService service;
  const auto intent = service.GetLastNotificationIntent();
  ASSERT_TRUE(intent.has_value());
  EXPECT_EQ(intent->id, 7);
  // The number 5 is not accepted as a channel and is not turned into "5": the member falls back to
  // an empty text, while id and data are kept.
  EXPECT_EQ(intent->channel, "");
  EXPECT_EQ(intent->data, "d");
  EXPECT_TRUE(console.Contains("Settings sdk.json: notifications on opened_by: \"channel\" must be a text, not 5"));

  // A section nested 300,000 levels deep is cut where it is read (its copy recursed once per level).
  engine::sdk::DataFolder::WriteFile(engine::sdk::SdkSettings::kFileName,
                                     R"({"notifications": {"opened_by": )" + std::string(300000, '[') +
                                         std::string(300000, ']') + "}}");
  // Here the notification is lost as a whole, unlike above, where one member was. The service is
  // still constructed and the cut is logged.
  const engine::sdk::LocalNotificationService deep;
  EXPECT_FALSE(deep.GetLastNotificationIntent().has_value());
  EXPECT_TRUE(console.Contains("SdkSettings: sdk.json: values nested too deep are left out"));
}

TEST_F(SdkGlue, VibrationFollowsItsSwitchAndSwitchingOffIsReported) {
  services::VibrationManager* vibration = services::VibrationManager::Instance();
  // PlayedCount is a running count for the process, so the checks compare with its value at the
  // start and not with 0.
  const int before = engine::sdk::Haptics::PlayedCount();
  vibration->MediumImpact();
  EXPECT_EQ(engine::sdk::Haptics::PlayedCount(), before + 1);
  // Each call with false sends VibrateOff, without comparing with the current state, so two calls
  // give two events. Switching on sends none, as the last line checks.
  vibration->SetIsOpen(false);
  vibration->SetIsOpen(false);
  EXPECT_EQ(Events("VibrateOff"), 2u) << "also when it was already off";
  EXPECT_FALSE(framework::PlayerDataStorage::GetVibrationOpen());
  // While the switch is off the impact is swallowed without an error, and the count stays at
  // before + 1.
  vibration->MediumImpact();
  EXPECT_EQ(engine::sdk::Haptics::PlayedCount(), before + 1);
  vibration->SetIsOpen(true);
  EXPECT_EQ(Events("VibrateOff"), 2u);
}

TEST_F(SdkGlue, ASharedTextIsTheChosenTextFollowedByTheLink) {
  services_test::ConsoleLines console;
  // The link has to be set before Share runs, because it is appended to the text there.
  framework::App::Instance().LocalUser()->ShareLink = "https://l.example/x";
  // The optional tells a callback that never ran from one that reported false: an empty optional
  // is not equal to false, so the check below would fail.
  std::optional<bool> result;
  SDKManager::Share([&](bool ok) { result = ok; });
  StepFrames(2);
  EXPECT_EQ(result, false) << "the desktop's sheet cannot tell whether it was shared";
  bool found = false;
  // The test does not know which text was picked, so a match with one of them is enough.
  for (const char* text : SDKManager::kShareTexts) found = found || console.Contains(std::string(text) + "https://l.example/x");
  EXPECT_TRUE(found);
  EXPECT_EQ(Events("ShareSuccess"), 0u);
}

// No fixture is used, as the address check is static and needs neither the engine nor a started
// SDK.
TEST(UrlOpener, OnlyWebAndMailAddressesAreOpened) {
  using engine::sdk::UrlOpener;
  for (const char* ok : {"https://play.example/app", "HTTP://x.example", "mailto:support@example.com?subject=a%20b"}) {
    EXPECT_TRUE(UrlOpener::IsAllowed(ok)) << ok;
  }
  // Besides other schemes, the list covers well-known schemes with a bad rest: a line break inside
  // the address and a mailto: without a recipient. The empty text is refused too.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", "https://x\n.example", "", "mailto:"}) {
    EXPECT_FALSE(UrlOpener::IsAllowed(bad)) << bad;
  }
  // OpenURL returns false for an address that IsAllowed refuses, so a caller can tell that nothing
  // was opened.
  EXPECT_FALSE(UrlOpener::OpenURL("file:///etc/passwd"));
}

}  // namespace
