// The main HUD's main-line task tracker: the current task's text and progress, the claim that moves
// the chain on and grants the reward through the reward page, and the camera tour while the target
// is not reached.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/localization_manager.h"
#include "framework/ui_manager.h"
#include "home/mainline_task_system.h"
#include "home/player_level_data.h"
#include "home/player_system.h"
#include "home_ui/home.h"
#include "home_ui/home_get_reward_page.h"
#include "home_ui/home_main_ui.h"
#include "home_ui/home_ui_nodes.h"
#include "home/function_open_system.h"
#include "home_ui/map_controller.h"
#include "home_ui/player_controller.h"
#include "support/home_page_fixture.h"

namespace {

using framework::App;
using framework::UIName;

class HudTaskTest : public test_support::HomePageFixture {
 protected:
  home::MainlineTaskSystem& Chain() { return App::Instance().GetSystem<home::MainlineTaskSystem>(); }
  home_ui::HomeMainUI* Hud() { return Opened<home_ui::HomeMainUI>(UIName::HomeMainUI); }
  std::string Text(const std::string& tag, framework::FormatArgs args = {}) {
    return framework::LocalizationManager::Instance().GetTextByTag(tag, args);
  }
  // Moves the chain on to sort position `sort` before the home is entered.
  void PlaceChain(int sort) {
    while (Chain().CurrentSortID() < sort) Chain().AddTaskLabel();
  }
};

TEST_F(HudTaskTest, TheTrackerFollowsTheCurrentTaskAndTheClaimMovesTheChainOn) {
  EnterHome();
  ASSERT_NE(Hud(), nullptr);
  const home::MainlineTaskData* first = Chain().GetCurrentTaskData();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(Hud()->TaskNode()->activeSelf());
  EXPECT_EQ(Hud()->TaskInfoText()->text(), Text(first->TaskIntroTag, {first->TaskProgrem}));
  EXPECT_EQ(Hud()->FillProgressText()->text(), "0/" + std::to_string(first->TaskProgrem));

  // The target reached: the card turns to its claim text and the bar fills.
  Chain().DoTask(first->InitID, first->TaskProgrem, false);
  EXPECT_EQ(Hud()->TaskInfoText()->text(), Text("main_task_complete"));
  EXPECT_EQ(Hud()->FillProgressText()->text(), std::to_string(first->TaskProgrem) + "/" + std::to_string(first->TaskProgrem));
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(Hud()->SliderFill()->fillAmount(), 1.0f);

  const int coins = App::Instance().CurrencyModel().CoinNum();
  int rewardCoins = 0;
  for (const auto& r : first->TaskReward) rewardCoins += r.GoodsID == 1 ? r.Count : 0;
  Click(Hud()->CompleteTaskButton());
  auto* page = Opened<home_ui::HomeGetRewardPage>(UIName::HomeGetRewardPage);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Rewards().size(), first->TaskReward.size());
  EXPECT_EQ(App::Instance().CurrencyModel().CoinNum(), coins + rewardCoins);  // granted once, by the page
  EXPECT_EQ(Chain().CurrentSortID(), 2);

  // The tracker now shows and follows the next task; the old counter is no longer followed.
  const home::MainlineTaskData* next = Chain().GetCurrentTaskData();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(Hud()->FollowedCounter(), Chain().GetTaskProgressData(next->InitID));
  EXPECT_EQ(Hud()->TaskInfoText()->text(), Text(next->TaskIntroTag, {next->TaskProgrem}));
  Chain().DoTask(next->InitID, 1, true);
  EXPECT_EQ(Hud()->FillProgressText()->text(), "1/" + std::to_string(next->TaskProgrem));
  // A second tap right away claims nothing: the next task is below its target.
  Click(Hud()->CompleteTaskButton());
  EXPECT_EQ(Chain().CurrentSortID(), 2);
  EXPECT_EQ(App::Instance().CurrencyModel().CoinNum(), coins + rewardCoins);
}

TEST_F(HudTaskTest, BelowTheTargetTheCameraShowsTheTasksBuildingAndComesBack) {
  EnterHome();
  engine::Camera* camera = home->PlayerCamera.Get();
  ASSERT_NE(camera, nullptr);
  auto* hero = home->GetController<home_ui::PlayerController>()->gameObject();
  ASSERT_EQ(camera->followTarget(), hero);
  const home::MainlineTaskData* task = Chain().GetCurrentTaskData();
  ASSERT_NE(task, nullptr);
  ASSERT_LT(Chain().CurrentTaskProgress(), task->TaskProgrem);
  auto* map = home->GetController<home_ui::MapController>();
  ASSERT_NE(map->WaitkBuildTip.Get(), nullptr);
  Click(Hud()->CompleteTaskButton());
  EXPECT_EQ(Opened<home_ui::HomeGetRewardPage>(UIName::HomeGetRewardPage), nullptr);
  home_ui::MapBuild* build = map->BuildAt(task->TaskGuideTag);
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(camera->followTarget(), build->gameObject());
  EXPECT_TRUE(Hud()->IsFocusing());
  // The building's hint arrow bounces over it; the site's own hint waits for the tour to end.
  ASSERT_NE(build->Arche(), nullptr);
  EXPECT_TRUE(build->Arche()->activeSelf());
  EXPECT_FALSE(map->WaitkBuildTip->activeSelf());
  const float y0 = build->Arche()->transform()->localPosition.y;
  StepSeconds(0.4f);
  EXPECT_NEAR(build->Arche()->transform()->localPosition.y, y0 + 1.0f, 0.05f) << "up one unit in 0.4 s";
  StepSeconds(1.7f);
  EXPECT_EQ(camera->followTarget(), hero);
  StepSeconds(0.5f);
  EXPECT_FALSE(Hud()->IsFocusing());
  EXPECT_FALSE(build->Arche()->activeSelf()) << "six bounces, then the arrow goes";
  EXPECT_NEAR(build->Arche()->transform()->localPosition.y, y0, 0.05f);
  EXPECT_TRUE(map->WaitkBuildTip->activeSelf());
  EXPECT_EQ(Chain().CurrentSortID(), 1);
}

TEST_F(HudTaskTest, ClaimingTheLastTaskHidesTheTrackerAndFollowsNoCounter) {
  const int rows = static_cast<int>(home::MainlineTaskDataConfig::Instance().All().size());
  PlaceChain(rows);
  EnterHome();
  const home::MainlineTaskData* last = Chain().GetCurrentTaskData();
  ASSERT_NE(last, nullptr);
  Chain().DoTask(last->InitID, last->TaskProgrem, false);
  Click(Hud()->CompleteTaskButton());
  EXPECT_NE(Opened<home_ui::HomeGetRewardPage>(UIName::HomeGetRewardPage), nullptr);
  EXPECT_TRUE(Chain().IsAllTaskComplete());
  EXPECT_FALSE(Hud()->TaskNode()->activeSelf());
  EXPECT_EQ(Hud()->FollowedCounter(), nullptr);
  Click(Hud()->CompleteTaskButton());  // nothing left to claim
  EXPECT_EQ(Chain().CurrentSortID(), rows + 1);
}

TEST_F(HudTaskTest, ALevelUpPendingOnEntryOpensTheLevelUpPageOnTheHudsFirstFrame) {
  auto& player = App::Instance().GetSystem<home::PlayerSystem>();
  const home::PlayerLevelData* row = home::PlayerLevelDataConfig::Instance().GetConfigByID(player.PlayerLevel->Value());
  ASSERT_NE(row, nullptr);
  const int level = player.PlayerLevel->Value();
  player.PlayerExp->Value(row->NeedExp);
  EnterHome();
  EXPECT_EQ(player.PlayerLevel->Value(), level + 1);
  EXPECT_NE(Opened<framework::UIBase<>>(UIName::HomePlayerUpgradePage), nullptr);
}

TEST_F(HudTaskTest, FeatureButtonsAppearWhenTheirFeatureUnlocks) {
  EnterHome(0);  // a fresh start: the daily tasks open at chapter 2 and player level 2
  auto button = [&](const char* name) { return home_ui::FindNode(Hud()->gameObject(), name); };
  ASSERT_FALSE(home::FunctionOpenSystem::DetectIsUnlockSystemByName(home::SystemName::TaskSystem));
  EXPECT_FALSE(button("_dailyTaskButton")->activeSelf());
  EXPECT_TRUE(button("_equipButton")->activeSelf());  // unlocked silently on entry
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::TaskSystem);
  EXPECT_TRUE(button("_dailyTaskButton")->activeSelf());
}

TEST_F(HudTaskTest, WithTheChainDoneTheTrackerStaysHidden) {
  PlaceChain(static_cast<int>(home::MainlineTaskDataConfig::Instance().All().size()) + 1);
  EnterHome();
  EXPECT_FALSE(Hud()->TaskNode()->activeSelf());
  EXPECT_EQ(Hud()->FollowedCounter(), nullptr);
}

}  // namespace
