// The analytics catalogue and its fan-out: every event reaches the five back-ends in their own
// forms, once-per-install events go out once, and the suite back-end waits for the suite.
#include <string>

#include "engine/sdk/attribution_sdk.h"
#include "engine/sdk/event_analytics.h"
#include "engine/sdk/progression_analytics.h"
#include "engine/sdk/social_sdk.h"
#include "framework/analytics_outlet.h"
#include "framework/storage.h"
#include "services/app_suite_manager.h"
#include "services/sdk_manager.h"
#include "services/static_module.h"
#include "services_fixture.h"

namespace {

using nlohmann::json;
using services::IStaticDelegate;
using services::StaticModule;
using services::StaticParameter;
using services_test::Records;
using services_test::RecordsWith;

// The first three names come from the SDK classes, while the suite's file name is spelled out, so
// a rename there has to be repeated here by hand. The progression back-end's file is read through
// Designs or by its full constant.
constexpr const char* kEvents = engine::sdk::EventAnalytics::kFileName;
constexpr const char* kSuite = "analytics-suite.jsonl";
constexpr const char* kSocial = engine::sdk::SocialSdk::kFileName;
constexpr const char* kAttribution = engine::sdk::AttributionSdk::kFileName;

class Analytics : public services_test::ServicesFixture {
 protected:
  // Starts the suite so its back-end sends.
  void StartSuite() {
    services::SDKManager::InitSDK();
    // An ASSERT in a void helper returns from the helper alone. If the suite does not come up, the
    // failure is recorded here but the calling test still runs on, and its suite expectations fail
    // as well.
    ASSERT_TRUE(StepUntil([] { return services::AppSuiteManager::SuiteInitialized(); }));
  }
  // The progression back-end folds the parameters into the id with colons, so a lookup has to give
  // the whole text: RefreshTicket_Get with RefreshTicket = 2 is found as
  // RefreshTicket_Get:RefreshTicket:2.
  std::vector<json> Designs(const std::string& id) { return RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "id", id); }
};

TEST_F(Analytics, EachFormReachesEveryBackEndInItsOwnShape) {
  // This has to come before the first event, because the suite back-end drops what arrives earlier
  // and the suite lookups below would then find nothing.
  StartSuite();
  IStaticDelegate::LogEvent("RefreshTicket_Get", "RefreshTicket", 2);
  EXPECT_EQ(Designs("RefreshTicket_Get:RefreshTicket:2").size(), 1u);
  auto custom = RecordsWith(kEvents, "event", "RefreshTicket_Get");
  ASSERT_EQ(custom.size(), 1u);
  // A single parameter is written as name=value with no closing semicolon. The list form further
  // down ends each pair with one, as in wave=5;reviveTime=0;.
  EXPECT_EQ(custom[0]["value"], "RefreshTicket=2");
  auto suite = RecordsWith(kSuite, "event", "RefreshTicket_Get");
  ASSERT_EQ(suite.size(), 1u);
  EXPECT_EQ(suite[0]["parameters"], json({{"RefreshTicket", 2}})) << "an integer parameter";
  auto social = RecordsWith(kSocial, "event", "RefreshTicket_Get");
  ASSERT_EQ(social.size(), 1u);
  // The sum is 1.0 although the parameter is 2: the event counts as one, and the 2 travels among
  // the parameters.
  EXPECT_EQ(social[0]["valueToSum"], 1.0);
  EXPECT_EQ(social[0]["parameters"], json({{"RefreshTicket", 2}}));
  auto attribution = RecordsWith(kAttribution, "event", "RefreshTicket_Get");
  ASSERT_EQ(attribution.size(), 1u);
  EXPECT_EQ(attribution[0]["values"], json({{"RefreshTicket", "2"}})) << "the attribution map holds texts";

  // The first argument becomes part of the event name, the other two become parameters: (2, 5, 0)
  // gives LevelFailedState_2 with wave 5 and reviveTime 0.
  StaticModule::LevelFailedState(2, 5, 0);
  EXPECT_EQ(Designs("LevelFailedState_2:wave_5:reviveTime_0").size(), 1u);
  EXPECT_EQ(RecordsWith(kEvents, "event", "LevelFailedState_2").at(0)["value"], "wave=5;reviveTime=0;");
  // Here the suite gets the numbers as the texts "5" and "0", unlike the integer form above, which
  // kept 2 as a JSON number. A change that unifies the two would break one of these expectations.
  EXPECT_EQ(RecordsWith(kSuite, "event", "LevelFailedState_2").at(0)["parameters"], json({{"wave", "5"}, {"reviveTime", "0"}}));
  EXPECT_EQ(Designs("FailedShort_2_5").size(), 1u) << "chapters up to 3 also send the short failure";
  StaticModule::LevelFailedState(4, 5, 1);
  EXPECT_EQ(Designs("FailedShort_4_5").size(), 0u);

  // One call goes out under different names: a progression record with status "fail", Stage_Failed
  // in the suite, FailedStage in the social back-end and a stage record with status "failed" in
  // the events file. They share the padded id 00003.
  StaticModule::FailedStage(3);
  auto failed = RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "progression", "00003");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0]["status"], "fail");
  EXPECT_EQ(failed[0]["score"], 0);
  // The suite receives the cause even when it is empty, while the social event below carries no
  // cause member at all.
  EXPECT_EQ(RecordsWith(kSuite, "event", "Stage_Failed").at(0)["parameters"], json({{"stageId", "00003"}, {"cause", ""}}));
  EXPECT_EQ(RecordsWith(kSocial, "event", "FailedStage").at(0)["parameters"], json({{"stageId", "00003"}}));
  EXPECT_EQ(RecordsWith(kEvents, "stage", "00003").at(0)["status"], "failed");

  IStaticDelegate::SourceCurrency("Coin", 150, "AD", "PassLevel");
  auto resource = RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "kind", "resource");
  ASSERT_EQ(resource.size(), 1u);
  EXPECT_EQ(resource[0]["flow"], "source");
  EXPECT_EQ(resource[0]["itemId"], "PassLevel");
}

TEST_F(Analytics, TheProgressionManagersDirectEventsReachTheSdkAsGiven) {
  using engine::sdk::ProgressionStatus;
  using engine::sdk::ResourceFlow;
  // These calls go straight to the progression manager and only that back-end's file is read, so
  // the suite need not be started.
  services::ProgressionAnalyticsManager::NewResourceEvent(ResourceFlow::Sink, "Diamond", 80, "Shop", "HeroChest");
  services::ProgressionAnalyticsManager::NewProgressionEvent(ProgressionStatus::Complete, "Chapter_4", 37);
  services::ProgressionAnalyticsManager::NewCustomEvent("Debug_Open");
  auto resource = RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "kind", "resource");
  ASSERT_EQ(resource.size(), 1u);
  EXPECT_EQ(resource[0]["flow"], "sink");
  EXPECT_EQ(resource[0]["currency"], "Diamond");
  EXPECT_DOUBLE_EQ(resource[0]["amount"].get<double>(), 80.0);
  EXPECT_EQ(resource[0]["itemType"], "Shop");
  EXPECT_EQ(resource[0]["itemId"], "HeroChest");
  auto progression = RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "progression", "Chapter_4");
  ASSERT_EQ(progression.size(), 1u);
  EXPECT_EQ(progression[0]["status"], "complete");
  EXPECT_EQ(progression[0]["score"], 37);
  EXPECT_EQ(Designs("Debug_Open").size(), 1u);
}

TEST_F(Analytics, StageIdsArePaddedAndLongListsAreReportedButSent) {
  StartSuite();
  // Five digits is a minimum width and not a limit: 1 is filled up to 00001, 12345 stays as it is
  // and 123456 keeps its sixth digit.
  EXPECT_EQ(StaticModule::StageNumToString(1), "00001");
  EXPECT_EQ(StaticModule::StageNumToString(12345), "12345");
  EXPECT_EQ(StaticModule::StageNumToString(123456), "123456");
  StaticModule::BeginStage(7);
  EXPECT_EQ(RecordsWith(kSuite, "event", "Stage_Begin").at(0)["parameters"]["stageId"], "00007");
  StaticModule::BeginStage(100000);
  EXPECT_EQ(RecordsWith(engine::sdk::ProgressionAnalytics::kFileName, "progression", "100000").size(), 1u);

  services_test::ConsoleLines console;
  std::vector<StaticParameter> many;
  // The loop makes p0 to p16, which is 17 parameters and so one more than the limit of 16. The
  // limit yields an error line, yet the event is still sent.
  for (int i = 0; i < 17; ++i) many.emplace_back("p" + std::to_string(i), std::to_string(i));
  IStaticDelegate::LogEvent("Many", many);
  EXPECT_TRUE(console.Contains("Parameter can not out of 16.", engine::LogLevel::Error));
  for (const char* file : {engine::sdk::ProgressionAnalytics::kFileName, kEvents, kSuite, kSocial, kAttribution}) {
    bool found = false;
    // The progression file names its event in "id" and the others in "event", hence the nested
    // fallback. The match is on the start of the text, because the progression id may go on with
    // parameters after the name.
    for (const json& r : Records(file)) found = found || r.value("event", r.value("id", std::string())).rfind("Many", 0) == 0;
    EXPECT_TRUE(found) << file;
  }
}

TEST_F(Analytics, OncePerInstallEventsStoreTheirFlagFirstAndGoOutOnce) {
  StaticModule::GameFlow_EnterHome();
  StaticModule::GameFlow_EnterHome();
  EXPECT_EQ(Designs("GameFlow_EnterHome").size(), 1u);
  // The storage key is the event name followed by _StaticModule_GameFlowKey, so renaming an event
  // would make it go out once more on existing installs.
  EXPECT_TRUE(framework::Storage::Instance().HasKey("GameFlow_EnterHome_StaticModule_GameFlowKey"));
  // The record written before the restart is still in the file, so a count of 1 afterwards means
  // that the stored flag held the third call back.
  Restart();
  StaticModule::GameFlow_EnterHome();
  EXPECT_EQ(Designs("GameFlow_EnterHome").size(), 1u) << "after a restart nothing more";

  IStaticDelegate::IsOpen = false;
  StaticModule::GameFlow_EnterGame();
  // IsOpen is static and outlives the test. It is set back before the expectations, so that later
  // tests in the same process find the fan-out open.
  IStaticDelegate::IsOpen = true;
  EXPECT_TRUE(Designs("GameFlow_EnterGame").empty()) << "with the fan-out closed nothing is sent";
  EXPECT_TRUE(framework::Storage::Instance().HasKey("GameFlow_EnterGame_StaticModule_GameFlowKey")) << "the flag is still written";
}

TEST_F(Analytics, TheSuiteBackEndDropsEventsUntilTheSuiteHasStarted) {
  StaticModule::RewardCompleted();
  EXPECT_TRUE(RecordsWith(kSuite, "event", "Reward_Completed").empty());
  EXPECT_EQ(Designs("Reward_Completed").size(), 1u) << "the other back-ends take it";
  StartSuite();
  StaticModule::RewardCompleted();
  // A count of 1 and not 2 shows that the early event was dropped and not queued for the suite's
  // start.
  EXPECT_EQ(RecordsWith(kSuite, "event", "Reward_Completed").size(), 1u);
}

TEST_F(Analytics, DialogNamesLoseTheirCloneMarkAndTheFrameworksEventsReachTheFanOut) {
  // The mark is cut off before the name is set between UIPoint_ and _Enter, so instances of one
  // dialog share a single id.
  StaticModule::UIPoint_Dialog_Enter("RatingStarDialog(Clone)");
  EXPECT_EQ(Designs("UIPoint_RatingStarDialog_Enter").size(), 1u);
  StaticModule::OpenSingleCharacterShopUI(framework::CharacterName::SingleArm);
  EXPECT_EQ(Designs("OpenSingleCharacterShopUI_SingleArm").size(), 1u);
  framework::AnalyticsOutlet::HomeUIOpen();
  EXPECT_EQ(Designs("HomeUI_Open").size(), 1u);
}

TEST_F(Analytics, TheHeartbeatSendsOncePerPeriodAndKeepsTheRest) {
  engine::GameObject* object = engine::GameObject::Create("HeartBeat");
  auto* beat = object->AddComponent<services::GameHeartBeat>();
  // With a period of 60 s the first frame sends one heartbeat and leaves about 130 - 60 = 70, the
  // second sends another and leaves about 10. The tolerance of 0.1 below takes in the time that
  // the frame itself adds.
  beat->_timer = 130;  // as after one frame of 130 s
  StepFrames(1);
  EXPECT_EQ(Designs("GameHeartBeat").size(), 1u);
  EXPECT_NEAR(beat->_timer, 70, 0.1) << "one heartbeat a frame; the rest stays";
  StepFrames(1);
  EXPECT_EQ(Designs("GameHeartBeat").size(), 2u);
}

}  // namespace
