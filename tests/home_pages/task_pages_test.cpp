// The task, chapter select, energy, patrol and daily challenge pages driven through their buttons in
// the home scene: what each press shows, spends, counts and grants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/floating_window.h"
#include "framework/localization_manager.h"
#include "home/achievement_system.h"
#include "home/chapter_system.h"
#include "home/daily_challenge_system.h"
#include "home/function_open_system.h"
#include "home/leaf_system.h"
#include "home/mainline_task_system.h"
#include "home/month_card_system.h"
#include "home/patrol_system.h"
#include "home/task_system.h"
#include "home_pages/home_chapter_check_page.h"
#include "home_pages/home_daily_challenge_page.h"
#include "home_pages/home_daily_task_page.h"
#include "home_pages/home_patrol_page.h"
#include "home_pages/home_power_tip_page.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_get_reward_page.h"
#include "home_ui/home_ui_nodes.h"
#include "support/home_page_fixture.h"

namespace {

using framework::App;
using framework::DailyChallengeType;
using framework::RewardData;
using framework::UIManager;
using framework::UIName;
using home::TaskName;
using home::TaskState;
using namespace home_pages;

// The helpers keep no state of their own: each call goes to the App, the page manager or the toast
// window again, so a balance needed for a later comparison must be copied into a local before the
// press. System values are set either before EnterHome or while a page is open, depending on
// whether the test is about what a page shows on opening or how it follows a change.
class TaskPages : public test_support::HomePageFixture {
 protected:
  // Hands out the App's own system by reference, so a value written through it in a test is the
  // one the pages then read.
  template <class T>
  T& System() {
    return App::Instance().GetSystem<T>();
  }
  framework::AppCurrencyModel& Currency() { return App::Instance().CurrencyModel(); }
  int Coins() { return Currency().CoinNum(); }
  int Diamonds() { return Currency().Diamond(); }
  // Sets a balance through the model's add call by passing the difference: with 40 held,
  // SetDiamonds(29) adds -11. SetLeaf works the same way for energy.
  void SetDiamonds(int n) { Currency().AddDiamond(n - Diamonds()); }
  home::LeafSystem& Leaf() { return System<home::LeafSystem>(); }
  void SetLeaf(int n) { Leaf().AddLeaf(n - Leaf().LeafValue()); }
  // Reads the last text put on the toast, without looking at whether the window is still showing.
  // Gives an empty string when there is no window or it has no text component.
  static std::string Toast() {
    framework::FloatingWindow* toast = framework::FloatingWindow::Instance();
    return toast && toast->_text ? toast->_text->text() : "";
  }
  // Expected texts are built through the same localization tables as the pages' texts, so the
  // checks hold in whichever language is loaded.
  static std::string Tr(std::string_view tag, const framework::FormatArgs& args = {}) {
    return framework::LocalizationManager::Instance().GetTextByTag(tag, args);
  }
  static std::string TextOf(engine::ui::Text* text) { return text ? text->text() : "<none>"; }
  // Uses activeInHierarchy, so a node that is active itself but sits under a hidden parent counts
  // as hidden. Null counts as hidden too, which means that EXPECT_FALSE(Shown(x)) also passes when
  // x was not found.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }
  // Opens a page by name, lets one frame pass and looks it up again as T. The result is null when
  // the page is not open, so callers check it before using it.
  template <class T>
  T* Show(UIName name, framework::UIParams params = {}) {
    UIManager::Instance()->Show(name, std::move(params));
    StepFrames(1);
    return Opened<T>(name);
  }
  // Closes the reward page if one is open and steps a frame either way. Claims that follow one
  // another need this, because a second reward page waits until the first has been closed.
  void CloseRewardPage() {
    if (auto* page = Opened<home_ui::HomeGetRewardPage>(UIName::HomeGetRewardPage)) page->Close();
    StepFrames(1);
  }
  // Called before the presses in tests that claim daily tasks or read task progress afterwards.
  static void UnlockTasks() { home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::TaskSystem); }
};

// ---- chapter select -----------------------------------------------------------------------------

TEST_F(TaskPages, ChaptersUpToTheUnlockedOneArePlayableAndTheListMovesToThem) {
  System<home::ChapterSystem>().UnlockChapterNumber->Value(4);
  EnterHome();
  auto* page = Show<HomeChapterCheckPage>(UIName::HomeChapterCheckPage, {home});
  ASSERT_NE(page, nullptr);
  // Locked chapters have rows too; chapter 5 is looked up below although only four are unlocked.
  ASSERT_EQ(page->Rows().size(), 33u);
  ChapterStrip* four = page->RowOfChapter(4);
  ChapterStrip* five = page->RowOfChapter(5);
  ASSERT_TRUE(four && five);
  EXPECT_TRUE(Shown(four->PlayButton()));
  EXPECT_FALSE(Shown(five->PlayButton()));
  EXPECT_TRUE(Shown(home_ui::FindNode(five->gameObject(), "_lock")));
  const home::MapData* row = home::MapDataConfig::Instance().GetConfigByID(5);
  EXPECT_EQ(TextOf(home_ui::FindNodeComponent<engine::ui::Text>(four->gameObject(), "_chapterName")),
            "4." + Tr(row->ChapterNameTag)) << "chapter 4 shows map row 5";
  // The list moves to its place over time, so the position is read after 0.8 seconds and compared
  // with a tolerance of 1.
  StepSeconds(0.8f);
  EXPECT_NEAR(page->Content()->anchoredPosition().y, 800, 1) << "400 x 4 - 800";
}

TEST_F(TaskPages, PlayRefusesALockedChapterAndTooLittleEnergyThenHandsTheHeroOver) {
  System<home::ChapterSystem>().UnlockChapterNumber->Value(2);
  EnterHome();
  auto* page = Show<HomeChapterCheckPage>(UIName::HomeChapterCheckPage, {home});
  ASSERT_NE(page, nullptr);
  // The play button of a locked row is hidden, so Play is called directly to reach the refusal
  // inside the handler.
  page->RowOfChapter(3)->Play();
  EXPECT_EQ(Toast(), Tr("chapter_lock_tip", {3}));
  // One below the 5 a run costs; together with the SetLeaf(5) further down this fixes the exact
  // limit.
  SetLeaf(4);
  page->RowOfChapter(2)->Play();
  EXPECT_EQ(Toast(), Tr("lack_of_power"));
  StepFrames(1);
  EXPECT_NE(Opened<HomePowerTipPage>(UIName::HomePowerTipPage), nullptr) << "the energy page opens";
  EXPECT_NE(Opened<HomeChapterCheckPage>(UIName::HomeChapterCheckPage), nullptr) << "the chapter page stays";
  // The energy page is closed first so that the next press starts from the chapter page alone.
  Opened<HomePowerTipPage>(UIName::HomePowerTipPage)->Close();
  StepFrames(1);

  SetLeaf(5);
  Click(page->RowOfChapter(2)->PlayButton());
  StepFrames(1);
  EXPECT_EQ(Opened<HomeChapterCheckPage>(UIName::HomeChapterCheckPage), nullptr);
  EXPECT_EQ(System<home::ChapterSystem>().SelectChapterNumber->Value(), 2);
  EXPECT_EQ(Leaf().LeafValue(), 5) << "the page spends nothing itself";
  // Time for the transport to finish. Energy is taken when it ends and not on the press, which is
  // why the value is checked both before and after this wait.
  StepSeconds(2.2f);
  EXPECT_EQ(Leaf().LeafValue(), 0) << "the transport's end spends 5 and starts the run";
  EXPECT_EQ(App::Instance().LevelModel().EnterGameID, 2);
}

TEST_F(TaskPages, ABoxOpensOnceTheBestWaveHasPassedItAndIsClaimedOnce) {
  auto& chapters = System<home::ChapterSystem>();
  chapters.UnlockChapterNumber->Value(1);
  // Both the box table and the stored best wave are keyed by ChapterTableID(1), not by the plain
  // chapter number, so the test has to use the same conversion for reading and writing.
  const home::ChapterBoxData* boxes = home::ChapterBoxDataConfig::Instance().GetConfigByID(ChapterTableID(1));
  ASSERT_NE(boxes, nullptr);
  const int wave = boxes->ChapterBoxes[0].MonsterWave;
  // The battle keeps chapter 1's best wave under its table id.
  chapters.SetPassMonsterWaveByChapter(ChapterTableID(1), wave);
  EnterHome();
  auto* page = Show<HomeChapterCheckPage>(UIName::HomeChapterCheckPage, {home});
  ChapterSelectBox* box = page->RowOfChapter(1)->Boxes()[0];
  // The comparison is strict: a best wave equal to the box's wave leaves it closed, and one wave
  // more, set below, opens it.
  EXPECT_FALSE(box->IsPass()) << "reaching the box's wave is not passing it";
  box->GetReward();
  EXPECT_EQ(Toast(), Tr("unlock_waves_tip", {wave}));
  page->Close();
  StepFrames(1);

  chapters.SetPassMonsterWaveByChapter(ChapterTableID(1), wave + 1);
  // The page is shown again after the wave changes, and the box is fetched anew, since the earlier
  // pointer belongs to the page that was closed.
  page = Show<HomeChapterCheckPage>(UIName::HomeChapterCheckPage, {home});
  box = page->RowOfChapter(1)->Boxes()[0];
  // Box numbers run on through the chapters instead of starting again at 1: if chapter 1 had three
  // boxes, the first box of chapter 2 would be number 4.
  const int number = box->Index();
  EXPECT_EQ(number, 1) << "the first box of chapter 1";
  EXPECT_EQ(page->RowOfChapter(2)->Boxes()[0]->Index(), static_cast<int>(boxes->ChapterBoxes.size()) + 1);
  ASSERT_TRUE(box->IsPass());
  const int coins = Coins();
  box->GetReward();
  EXPECT_EQ(Coins(), coins + boxes->ChapterBoxes[0].RewardDatas[0].Count) << "the reward page grants it";
  CloseRewardPage();
  // The second claim must be turned down by the box itself: the toast changes and the coins stay
  // at the amount reached by the first claim.
  box->GetReward();
  EXPECT_EQ(Toast(), Tr("award_received"));
  EXPECT_EQ(Coins(), coins + boxes->ChapterBoxes[0].RewardDatas[0].Count);
  page->Close();
  StepFrames(1);
  page = Show<HomeChapterCheckPage>(UIName::HomeChapterCheckPage, {home});
  EXPECT_TRUE(page->RowOfChapter(1)->Boxes()[0]->IsGot()) << "the same key after reopening";
}

TEST_F(TaskPages, TheUnlockTipListsPropsThenWeaponsOfTheRowBefore) {
  EnterHome();
  auto* tip = Show<HomeChapterUnlockTip>(UIName::HomeChapterUnlockTip, {1});
  ASSERT_NE(tip, nullptr);
  const home::MapData* row = home::MapDataConfig::Instance().GetConfigByID(1);
  int expected = 0;
  // An id of -1 is an empty slot and gets no icon. The comparison adds 0 or 1, so a list of {12,
  // -1} counts as one; both lists are summed because the tip shows them together.
  for (int id : row->UnlockID) expected += id != -1;
  for (int id : row->WeapUnlockID) expected += id != -1;
  EXPECT_EQ(tip->ListShown(), HasUnlockTip(row));
  EXPECT_EQ(tip->IconCount(), expected);
  EXPECT_FALSE(HasUnlockTip(nullptr));
  // The weapon list is left at its default here, so the row has a prop to unlock and still yields
  // no tip: props alone are not enough.
  home::MapData onlyProps;
  onlyProps.UnlockID = {12};
  EXPECT_FALSE(HasUnlockTip(&onlyProps));
}

TEST_F(TaskPages, TheChapterBoxPageClaimsTheChainsBoxesInOrderAndOnlyWhenUnlocked) {
  auto& chapters = System<home::ChapterSystem>();
  // One box is unlocked and none has been picked up yet, so exactly one claim can succeed before
  // the two counters meet.
  chapters.RewardUnlockProgress->Value(1);
  EnterHome();
  // No page name opens it: the template is made by hand and shown as the page manager would.
  engine::GameObject* object = engine::Templates::Instantiate(std::string("ui/HomeChapterBoxPage"));
  ASSERT_NE(object, nullptr);
  auto* page = object->GetComponent<HomeChapterBoxPage>();
  page->OnShow({});
  object->SetActive(true);
  // Progress counts from zero: the number of boxes already picked up is also the index of the next
  // one to claim.
  const home::ChapterBox* first = home::ChapterBoxDataConfig::Instance().GetRewardBoxByProgress(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(page->RewardData(), first->RewardDatas);
  EXPECT_TRUE(Shown(page->GotRewardButton));
  const int coins = Coins();
  Click(page->GotRewardButton);
  EXPECT_EQ(chapters.RewardPickUpProgress->Value(), 1);
  EXPECT_EQ(Coins(), coins + first->RewardDatas[0].Count);
  EXPECT_FALSE(Shown(page->GotRewardButton)) << "the next box is not unlocked";
  CloseRewardPage();
  // With the button hidden, the handler is called directly to show that it compares the two
  // counters itself; the pick-up count must stay at 1.
  page->GetReward();
  EXPECT_EQ(chapters.RewardPickUpProgress->Value(), 1);
  // The page manager did not create this object, so the test has to destroy it itself.
  engine::GameObject::Destroy(object);
}

TEST_F(TaskPages, AChapterBoxRowKeepsTheRowItIsGivenWithItsLooksAsTheTemplateHasThem) {
  EnterHome();
  engine::GameObject* object = engine::Templates::Instantiate(std::string(home_pages::ChapterBoxStrip::kTemplate));
  ASSERT_NE(object, nullptr);
  auto* row = object->GetComponent<home_pages::ChapterBoxStrip>();
  ASSERT_NE(row, nullptr);
  const auto& table = home::ChapterBoxDataConfig::Instance().All();
  ASSERT_GE(table.size(), 2u);
  // The second table row is used, which is why the table needs at least two. A strip that ignored
  // its argument and kept a default or the first row would fail the InitID check.
  row->OnInit(table[1], {});
  EXPECT_EQ(row->Data.InitID, table[1].InitID);
  EXPECT_EQ(row->Data.ChapterBoxes.size(), table[1].ChapterBoxes.size());
  // OnInit stores the data and leaves the state nodes alone: the closed look stays on, the open
  // and locked ones stay off.
  EXPECT_TRUE(Shown(home_ui::FindNode(object, "_closeNode")));
  EXPECT_FALSE(Shown(home_ui::FindNode(object, "_openNode")));
  EXPECT_FALSE(Shown(home_ui::FindNode(object, "_lockNode")));
  EXPECT_NE(home_ui::FindNode(object, "_intro"), nullptr);
  engine::GameObject::Destroy(object);
}

// ---- energy -------------------------------------------------------------------------------------

TEST_F(TaskPages, DiamondEnergyCostsMoreEachTimeAndStopsAfterThree) {
  EnterHome();
  SetLeaf(28);
  // Exactly the sum of the three prices, 100 + 200 + 300, so the balance ends at 0 and a wrong
  // price in any round shows up.
  SetDiamonds(600);
  for (int price : {100, 200, 300}) {
    // The page has to be opened again in each round because a successful purchase closes it; the
    // new price is read on that fresh page.
    auto* page = Show<HomePowerTipPage>(UIName::HomePowerTipPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->DiamondPrice(), price);
    const int diamonds = Diamonds();
    Click(page->DiamondShopButton());
    StepFrames(1);
    EXPECT_EQ(Diamonds(), diamonds - price);
    EXPECT_EQ(Opened<HomePowerTipPage>(UIName::HomePowerTipPage), nullptr) << "a purchase closes the page";
  }
  EXPECT_EQ(Leaf().LeafValue(), 28 + 45) << "above the regeneration maximum";
  EXPECT_EQ(Diamonds(), 0);
  auto* page = Show<HomePowerTipPage>(UIName::HomePowerTipPage);
  EXPECT_FALSE(Shown(page->DiamondShopButton()));
  // The button is hidden after the third purchase, so the limit is tested by calling the handler
  // directly. Energy stays at 28 + 45 = 73.
  page->ShopLeafByDiamond();
  EXPECT_EQ(Leaf().LeafValue(), 73) << "a press that still arrives does nothing";
}

TEST_F(TaskPages, TooFewDiamondsKeepThePageAndTheAdvancedCardSkipsTheAd) {
  EnterHome();
  SetLeaf(10);
  // One diamond short of the first price of 100: the purchase is refused, nothing is taken and the
  // page stays open for the next step.
  SetDiamonds(99);
  auto* page = Show<HomePowerTipPage>(UIName::HomePowerTipPage);
  page->ShopLeafByDiamond();
  EXPECT_EQ(Toast(), Tr("lack_of_diamonds"));
  EXPECT_EQ(Diamonds(), 99);
  EXPECT_NE(Opened<HomePowerTipPage>(UIName::HomePowerTipPage), nullptr);

  UnlockTasks();
  // With the advanced card the ad reward is paid without an ad being played, so the handler's
  // whole effect can be checked after one frame: energy goes from 10 to 15, and the achievement
  // and the daily task each count one.
  System<home::MonthCardSystem>().BuyMonthCard(home::MonthCardType::Advanced);
  page->ShopLeafByAD();
  StepFrames(1);
  EXPECT_EQ(Leaf().LeafValue(), 15);
  EXPECT_EQ(Leaf().ADShopTimes->Value(), 2);
  EXPECT_EQ(System<home::AchievementSystem>().GetAchievementValue(home::AchievementName::NumberOfShopLeaf), 1);
  EXPECT_EQ(System<home::TaskSystem>().GetTaskProgressByTaskName(TaskName::LeafRewardTasks), 1);
  EXPECT_EQ(Opened<HomePowerTipPage>(UIName::HomePowerTipPage), nullptr);
}

// ---- patrol -------------------------------------------------------------------------------------

TEST_F(TaskPages, PatrolRewardsFollowTheTimeAccrued) {
  // RewardFor is given a handmade row, so the expected amounts do not depend on the shipped table.
  // Gold and experience are hourly rates; DrawTime and EquipTime are the hours after which those
  // rewards join the list.
  home::PatrolData row;
  row.GoldReward = 100;
  row.ExpReward = 30;
  row.DrawReward = {107, 1};
  row.DrawTime = 2;
  row.EquipReward = {51, 1};
  row.EquipTime = 8;
  struct Case {
    int seconds, coins, exp;
    size_t entries;
  };
  // At 100 gold an hour, 90 minutes give 150, so the hourly rate is not cut down to a whole number
  // per minute first, which would give 90. The 59 second case gives 0 although 59/3600 of 100 is
  // above 1: a started minute does not count. Coins and experience stay in the list even at 0,
  // hence two entries; two hours add the draw reward, and sixteen hours have both extras.
  for (const Case& c : {Case{90 * 60, 150, 45, 2}, Case{3600, 100, 30, 2}, Case{2 * 3600, 200, 60, 3},
                        Case{16 * 3600, 1600, 480, 4}, Case{59, 0, 0, 2}}) {
    const auto reward = HomePatrolPage::RewardFor(row, c.seconds);
    // An assertion, not an expectation, because the next lines index the first two entries.
    ASSERT_EQ(reward.size(), c.entries) << c.seconds;
    EXPECT_EQ(reward[0], RewardData(1, c.coins)) << c.seconds;
    EXPECT_EQ(reward[1], RewardData(4, c.exp)) << c.seconds;
  }
  row.GoldReward = 120;
  EXPECT_EQ(HomePatrolPage::RewardFor(row, 90 * 60)[0].Count, 180);
  // The bonus rounds up: 101 x 1.05 = 106.05 becomes 107.
  EXPECT_EQ(HomePatrolPage::WithReturnBonus({{1, 101}}, 0.05f)[0].Count, 107);
}

TEST_F(TaskPages, CollectingNeedsTenMinutesAndStartsTheAccrualAgain) {
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::PatrolSystem);
  UnlockTasks();
  auto& patrol = System<home::PatrolSystem>();
  // One second short of the ten minutes (600 seconds) that collecting needs, which is why the
  // countdown below reads 00:00:01.
  patrol.PatrolSecondTime->Value(599);
  EnterHome();
  auto* page = Show<HomePatrolPage>(UIName::HomePatrolPage);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->GotButton->interactable());
  EXPECT_EQ(TextOf(home_ui::FindNodeComponent<engine::ui::Text>(page->gameObject(), "_countDownTime")), "00:00:01");
  const int coins = Coins();
  page->GotReward();
  EXPECT_EQ(Coins(), coins) << "nothing below ten minutes";

  // The value changes while the page is open, and the button must follow without the page being
  // shown again. One hour is used so that the coins gained equal GoldReward exactly.
  patrol.PatrolSecondTime->Value(3600);
  EXPECT_TRUE(page->GotButton->interactable());
  const home::PatrolData* row = home::PatrolDataConfig::Instance().GetConfigByID(0);
  ASSERT_NE(row, nullptr);
  Click(page->GotButton);
  StepFrames(1);
  EXPECT_EQ(Coins(), coins + row->GoldReward);
  // Collecting sets the accrued time back to zero, which also disables the button again and makes
  // the second GotReward below pay nothing.
  EXPECT_EQ(patrol.PatrolSecondTime->Value(), 0);
  EXPECT_FALSE(page->GotButton->interactable());
  EXPECT_EQ(System<home::TaskSystem>().GetTaskProgressByTaskName(TaskName::PatrolRewardTasks), 1);
  CloseRewardPage();
  page->GotReward();
  EXPECT_EQ(Coins(), coins + row->GoldReward) << "collected once";

  // Sixteen hours is the cap; from there the page shows the maximum text in place of a running
  // time.
  patrol.PatrolSecondTime->Value(16 * 3600);
  EXPECT_EQ(TextOf(home_ui::FindNodeComponent<engine::ui::Text>(page->gameObject(), "_patrolTime")), Tr("patrol_max"));
}

TEST_F(TaskPages, QuickPatrolsByEnergyAndByTheDailyAd) {
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::PatrolSystem);
  UnlockTasks();
  EnterHome();
  // Exactly the price of one quick patrol: the first press leaves 0, and the second is refused for
  // lack of energy.
  SetLeaf(15);
  auto& patrol = System<home::PatrolSystem>();
  auto* page = Show<HomePatrolPage>(UIName::HomePatrolPage);
  const home::PatrolData* row = home::PatrolDataConfig::Instance().GetConfigByID(0);
  const int coins = Coins();
  page->LeafQuickly();
  EXPECT_EQ(Leaf().LeafValue(), 0);
  EXPECT_EQ(patrol.LeafQuicklyPatrolTimes->Value(), 2);
  // A quick patrol pays RewardMax hours of the hourly gold in one go.
  EXPECT_EQ(Coins(), coins + row->RewardMax * row->GoldReward);
  CloseRewardPage();
  page->LeafQuickly();
  EXPECT_EQ(Toast(), Tr("lack_of_power"));
  // The refused press must not use up a try, so the counter still stands at 2.
  EXPECT_EQ(patrol.LeafQuicklyPatrolTimes->Value(), 2);

  System<home::MonthCardSystem>().BuyMonthCard(home::MonthCardType::Advanced);
  // The counter holds the tries left, so 0 means the energy kind is used up. After the ad below
  // nothing remains, which is what greys the opener.
  patrol.LeafQuicklyPatrolTimes->Value(0);
  // Read after the card is bought, because the card raises this gain.
  const float gain = patrol.GainOfReturn->Value();
  const int before = Coins();
  page->AdQuicklyPatrol();
  EXPECT_TRUE(patrol.IsDailyAdQuicklyPatrol->Value());
  // The expected amount goes through ToneUp as well, so it is rounded by the same rule as a reward
  // and not by arithmetic repeated in the test.
  RewardData bonus(1, row->RewardMax * row->GoldReward);
  bonus.ToneUp(gain);
  EXPECT_EQ(Coins(), before + bonus.Count) << "with the card's return bonus";
  EXPECT_EQ(System<home::AchievementSystem>().GetAchievementValue(home::AchievementName::NumberOfPatrol), 1);
  EXPECT_EQ(System<home::TaskSystem>().GetTaskProgressByTaskName(TaskName::QuicklyPatrolTask), 1) << "at its target";
  auto* opener = home_ui::FindNodeComponent<engine::ui::Button>(page->gameObject(), "_quickPatrol");
  EXPECT_FALSE(opener->interactable()) << "both kinds used up: the opener greys at once";
  CloseRewardPage();
  // The daily ad is already marked as used, so a second press leaves the patrol achievement at 1.
  page->AdQuicklyPatrol();
  EXPECT_EQ(System<home::AchievementSystem>().GetAchievementValue(home::AchievementName::NumberOfPatrol), 1);
}

// ---- daily tasks and achievements ---------------------------------------------------------------

TEST_F(TaskPages, ClaimingATaskAddsItsPointsAndOpensAChestAtOnce) {
  UnlockTasks();
  auto& tasks = System<home::TaskSystem>();
  // 15 lies below the first chest's 20, and the 10 points of the login task lift it to 25, so the
  // claim itself is what opens the chest.
  tasks.ActivityDeep->Value(15);
  tasks.SetDailyTaskLabel(TaskName::DailyLoginTasks);  // 10 points, first chest at 20
  EnterHome();
  auto* page = Show<HomeDailyTaskPage>(UIName::HomeDailyTaskPage, {home});
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->TaskStrips().size(), 11u);
  ASSERT_EQ(page->DailyReward().size(), 5u);
  EXPECT_TRUE(page->DailyContentShown());
  EXPECT_EQ(TextOf(page->TitleText()), Tr("daily_task"));
  DailyTaskStrip* login = page->TaskStrips()[0];
  EXPECT_EQ(login->RewardState, TaskState::WaitCollected);
  EXPECT_EQ(page->TaskStrips()[0]->transform()->GetSiblingIndex(), 0) << "claimable rows first";
  ActivityRewardStrip* first = page->DailyReward()[0];
  EXPECT_FALSE(first->IsCanGet());
  // Called while the activity value is still 15: the chest refuses with its toast and stays
  // claimable for later.
  first->GetReward();
  EXPECT_EQ(Toast(), Tr("underactive_value"));

  Click(login->GetButton());
  EXPECT_EQ(tasks.ActivityDeep->Value(), 25);
  EXPECT_EQ(login->RewardState, TaskState::AlreadyComplete);
  EXPECT_TRUE(Shown(login->GotTip()));
  EXPECT_EQ(TextOf(login->FillText()), "1/1");
  // The bar is full at 110 points, so 25 points fill about 0.227 of it.
  EXPECT_NEAR(page->TaskFill()->fillAmount(), 25 / 110.0f, 1e-4f);
  EXPECT_TRUE(first->HighlightShown()) << "without reopening the page";
  StepFrames(2);

  const int coins = Coins();
  first->GetReward();
  const home::ActivityPackData* chest = home::ActivityPackDataConfig::Instance().GetByPosition(0);
  EXPECT_EQ(Coins(), coins + chest->RewardData[0].Count);
  EXPECT_TRUE(first->IsGot());
  CloseRewardPage();
  first->GetReward();
  EXPECT_EQ(Toast(), Tr("award_received"));
  EXPECT_EQ(Coins(), coins + chest->RewardData[0].Count);
  // Far above 110: the fill must stop at 1 and not reach 200 / 110. The value is also high enough
  // for the second and third chests claimed below.
  tasks.ActivityDeep->Value(200);
  EXPECT_NEAR(page->TaskFill()->fillAmount(), 1.0f, 1e-4f);

  // Two chests claimed in a row: the second reward page waits for the first and still comes.
  page->DailyReward()[1]->GetReward();
  StepFrames(1);
  auto* shown = Opened<home_ui::HomeGetRewardPage>(UIName::HomeGetRewardPage);
  ASSERT_NE(shown, nullptr);
  page->DailyReward()[2]->GetReward();
  // The chest counts as claimed at once, although its reward page is still waiting behind the open
  // one.
  EXPECT_TRUE(page->DailyReward()[2]->IsGot());
  CloseRewardPage();
  StepFrames(2);
  EXPECT_NE(Opened<home_ui::HomeGetRewardPage>(UIName::HomeGetRewardPage), nullptr) << "the queued page opens";
}

TEST_F(TaskPages, TheCountdownShowsHoursMinutesAndSecondsAndGoButtonsLeadOn) {
  EnterHome();
  auto* page = Show<HomeDailyTaskPage>(UIName::HomeDailyTaskPage, {home});
  // A fixed duration is passed in, so the text does not depend on the clock. Each part is padded
  // to two digits: 3, 7 and 59 become 03:07:59.
  page->SetDailyCountDown(std::chrono::hours(3) + std::chrono::minutes(7) + std::chrono::seconds(59));
  EXPECT_EQ(TextOf(page->CountDownText()), Tr("refresh_countdown") + " 03:07:59");
  // TaskStrips is indexed by the TaskName value. The display order is kept separately, in the
  // sibling index, so sorting the rows does not change which strip is found here.
  Click(page->TaskStrips()[static_cast<int>(TaskName::PatrolRewardTasks)]->SelectButton());
  StepFrames(1);
  EXPECT_EQ(Opened<HomeDailyTaskPage>(UIName::HomeDailyTaskPage), nullptr);
  EXPECT_NE(Opened<HomePatrolPage>(UIName::HomePatrolPage), nullptr);
  Opened<HomePatrolPage>(UIName::HomePatrolPage)->Close();
  StepFrames(1);
  page = Show<HomeDailyTaskPage>(UIName::HomeDailyTaskPage, {home});
  Click(page->TaskStrips()[static_cast<int>(TaskName::OpenTreasureTasks)]->SelectButton());
  StepFrames(1);
  EXPECT_EQ(Opened<HomeDailyTaskPage>(UIName::HomeDailyTaskPage), nullptr);
  EXPECT_EQ(Opened<HomePatrolPage>(UIName::HomePatrolPage), nullptr);
  EXPECT_EQ(Opened<HomePowerTipPage>(UIName::HomePowerTipPage), nullptr) << "only closes";
}

TEST_F(TaskPages, AnAchievementShowsItsLayersAndLeavesTheListAfterTheLast) {
  UnlockTasks();
  auto& achievements = System<home::AchievementSystem>();
  // Enough logins to meet every layer at once, so the layers can be claimed one after another in
  // the loop without further progress.
  achievements.ExecuteAchievement(home::AchievementName::NumberOfLogin, 1000, true);
  EnterHome();
  auto* page = Show<HomeDailyTaskPage>(UIName::HomeDailyTaskPage, {home});
  ASSERT_EQ(page->AchieveStrips().size(), 26u);
  AchievementStrip* login = page->AchieveStrips()[static_cast<int>(home::AchievementName::NumberOfLogin)];
  const auto& layers =
      home::AchievementDataConfig::Instance().GetAchievement(home::AchievementName::NumberOfLogin).AchievementDatas;
  // The progress is shown uncapped against the first unclaimed layer's target.
  EXPECT_EQ(TextOf(login->FillText()), "1000/" + std::to_string(layers[0]->AchievementTimes));
  const int diamonds = Diamonds();
  int granted = 0;
  for (const auto* layer : layers) {
    // Checked at the start of each round: after a claim the strip must already stand on the next
    // layer and be ready to collect.
    ASSERT_EQ(login->RewardState, TaskState::WaitCollected);
    login->GetReward();
    granted += layer->RewardData.Count;
    CloseRewardPage();
  }
  EXPECT_EQ(Diamonds(), diamonds + granted);
  EXPECT_FALSE(login->gameObject()->activeSelf()) << "the last layer collected";
  // The strip is hidden by now but the handler can still be called; with no layer left it must
  // grant nothing.
  login->GetReward();
  EXPECT_EQ(Diamonds(), diamonds + granted) << "nothing more";
}

// ---- daily challenge ----------------------------------------------------------------------------

TEST_F(TaskPages, TheChallengePageShowsTheTypeItsTriesAndItsLevels) {
  // Chapter 6 opens the third Core level, which the state checks at the end rely on.
  System<home::ChapterSystem>().UnlockChapterNumber->Value(6);
  EnterHome();
  auto* entry = Show<HomeDailyChallengeUI>(UIName::HomeDailyChallengeUI);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->Strips().size(), 4u);
  EXPECT_EQ(TextOf(entry->Strips()[1]->RemainTimes()), Tr("times") + ":2/2");
  Click(entry->Strips()[0]->SelectButton());
  StepFrames(1);
  auto* page = Opened<HomeDailyChallengePage>(UIName::HomeDailyChallengePage);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextOf(page->TitleText()), Tr("gold"));
  EXPECT_EQ(TextOf(page->RemainText()), "2/2");
  // The page opened on the first of four types, so there is nothing to the left. Three presses to
  // the right reach Core, the last one, where the right arrow disappears instead.
  EXPECT_FALSE(Shown(page->LeftButton()));
  EXPECT_TRUE(Shown(page->RightButton()));

  auto& challenge = System<home::DailyChallengeSystem>();
  Click(page->RightButton());
  Click(page->RightButton());
  Click(page->RightButton());
  EXPECT_EQ(challenge.CurrentSelectChallengeType, DailyChallengeType::Core);
  EXPECT_FALSE(Shown(page->RightButton()));
  // Each call passes one more level of the type selected at that moment, so Core must already be
  // selected. The two calls pass levels 1 and 2.
  challenge.PassDailyChallenge();
  challenge.PassDailyChallenge();
  // The strips are refreshed by hand, since the passes were recorded directly in the system and
  // not through the page.
  page->SetDailyChallengeLevel();
  const auto& levels = page->LevelStrips();
  const auto rows = home::DailyChallengeDataConfig::Instance().GetDataByType(DailyChallengeType::Core);
  // The page has a fixed set of strips; those beyond the type's table rows are hidden.
  for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(Shown(levels[i]), i < rows.size()) << i;
  // Levels 1 and 2 passed, level 3 opens with chapter 6: the third row is selected.
  EXPECT_EQ(levels[2]->State(), home::DailyChallengeState::Select);
  EXPECT_EQ(levels[0]->State(), home::DailyChallengeState::Unlock);
  EXPECT_EQ(levels[3]->State(), home::DailyChallengeState::Lock);
  EXPECT_EQ(challenge.DailyChallengeLevel, 1) << "the selected level stays the first";
  // Pressing a locked level names the chapter that opens it and leaves the selection unchanged.
  levels[3]->SelectLevel();
  EXPECT_EQ(Toast(), Tr("pass_chanlleng_unlock", {rows[3]->OpenChapter}));
  EXPECT_EQ(challenge.DailyChallengeLevel, 1);
  // Levels count from 1 and strips from 0: strip 1 selects level 2, and the reward text comes from
  // rows[1].
  Click(levels[1]->SelectButton);
  EXPECT_EQ(challenge.DailyChallengeLevel, 2);
  EXPECT_EQ(TextOf(page->RewardText()), "x" + std::to_string(rows[1]->RewardData.Count));
}

TEST_F(TaskPages, PlayingSpendsATryCountsItAndStartsTheChallengeRun) {
  UnlockTasks();
  auto& challenge = System<home::DailyChallengeSystem>();
  // A single try, so the first press uses up the last one and the second press is refused.
  challenge.EquipChallengeTimes->Value(1);
  EnterHome();
  auto* page = Show<HomeDailyChallengePage>(UIName::HomeDailyChallengePage, {DailyChallengeType::Equip});
  ASSERT_NE(page, nullptr);
  Click(page->GetEnterButton());
  EXPECT_EQ(challenge.EquipChallengeTimes->Value(), 0);
  EXPECT_EQ(challenge.EnterChapterID.Value(), 9);
  EXPECT_EQ(App::Instance().LevelModel().GameMode, framework::GameMode::DailyChallenge);
  auto& achievements = System<home::AchievementSystem>();
  EXPECT_EQ(achievements.GetAchievementValue(home::AchievementName::DailyEquipChallenge), 1);
  EXPECT_EQ(achievements.GetAchievementValue(home::AchievementName::DailyCoinChallenge), 1) << "whatever the type";
  EXPECT_EQ(achievements.GetAchievementValue(home::AchievementName::DailyBlueprintChallenge), 0) << "another type's";
  EXPECT_EQ(System<home::MainlineTaskSystem>().GetTaskProgressByID(22), 1);
  EXPECT_EQ(System<home::TaskSystem>().GetTaskProgressByTaskName(TaskName::JoinChallengeTasks), 1);
  // The refused press must not count either: the achievement stays at 1.
  page->Play();
  EXPECT_EQ(Toast(), Tr("challenges_not_enough"));
  EXPECT_EQ(achievements.GetAchievementValue(home::AchievementName::DailyEquipChallenge), 1);
}

TEST_F(TaskPages, ASweepGrantsTheLastRewardOnceForThirtyDiamonds) {
  auto& challenge = System<home::DailyChallengeSystem>();
  EnterHome();
  auto* page = Show<HomeDailyChallengePage>(UIName::HomeDailyChallengePage, {DailyChallengeType::Coin});
  // One diamond below the price of 30. Nothing has been passed or recorded at this point, so the
  // toast shows which check comes first.
  SetDiamonds(29);
  page->Sweep();
  EXPECT_EQ(Toast(), Tr("lack_of_diamonds")) << "the price first, whatever else fails";
  SetDiamonds(30);
  page->Sweep();
  EXPECT_EQ(Toast(), Tr("pass_chanlleng_first")) << "level 1 not passed";
  challenge.PassDailyChallenge();
  // The page takes the new pass into account after this refresh; the sweep then gets as far as the
  // missing reward.
  page->SetDailyChallengeLevel();
  page->Sweep();
  EXPECT_EQ(Toast(), Tr("pass_chanlleng_first")) << "no reward kept yet";
  // Reward id 1 is coins. The sweep pays out this recorded amount, 2500, and not one taken from
  // the level table.
  challenge.RecordReward({1, 2500});
  const int coins = Coins();
  page->Sweep();
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Coins(), coins + 2500);
  EXPECT_EQ(challenge.CoinChallengeTimes->Value(), 1);
  CloseRewardPage();
  SetDiamonds(30);
  // Diamonds, pass and recorded reward are all in place now, so the missing try is the sole reason
  // for the refusal, and the 30 diamonds must remain.
  challenge.CoinChallengeTimes->Value(0);
  page->Sweep();
  EXPECT_EQ(Toast(), Tr("have_no_challenge"));
  EXPECT_EQ(Diamonds(), 30);
}

}  // namespace
