// The offer, sign-in and gift pages driven through their buttons in the home scene: each claim
// hands its goods out once through the reward page, with the page's source label; a cash offer is
// claimed directly by the game's store and counts one purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/templates.h"
#include "engine/render/screen.h"
#include "framework/analytics_outlet.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/dialog.h"
#include "framework/loading_scene.h"
#include "home/achievement_system.h"
#include "home/activity_system.h"
#include "home/chapter_gift_bag_data.h"
#include "home/chapter_system.h"
#include "home/function_open_system.h"
#include "home/grow_fund_system.h"
#include "home/limited_gift_system.h"
#include "home/month_card_system.h"
#include "home/new_hand_data.h"
#include "home/leaf_system.h"
#include "home/patrol_system.h"
#include "home/player_system.h"
#include "home/store_data.h"
#include "home_pages/home_add_up_pay_page.h"
#include "home_pages/home_bubble_pop_page.h"
#include "home_pages/home_grow_up_page.h"
#include "home_pages/home_limited_gift_bag_page.h"
#include "home_pages/home_month_card_got_page.h"
#include "home_pages/home_new_hand_page.h"
#include "home_pages/home_shop_ui.h"
#include "home_pages/new_hand_gift_dialog.h"
#include "home_pages/offer_module.h"
#include "home_ui/home_get_reward_page.h"
#include "home_ui/home_main_ui.h"
#include "home_ui/home_ui_nodes.h"
#include "services/ad_mudule.h"
#include "support/home_page_fixture.h"
#include "support/analytics_records.h"
#include "support/screen_pictures.h"

namespace {

using framework::App;
using framework::RewardData;
using framework::UIManager;
using framework::UIName;
using home_pages::OfferModule;

// A rewarded-ad back-end that answers with a fixed result.
class FixedAd : public services::NullableADDelegate {
 public:
  // The counter is borrowed, not owned: the int behind the pointer must outlive every call of
  // ShowRewardedAd on this object.
  explicit FixedAd(bool result, int* shown) : result_(result), shown_(shown) {}
  void ShowRewardedAd(std::string_view, services::AdCallback callBack) override {
    ++*shown_;
    // The answer comes inside the call, so a test can check what a failed ad did right after the
    // click, with no frames stepped in between.
    if (callBack) callBack(result_);
  }

 private:
  bool result_;
  int* shown_;
};

// Balances are read before an action and compared as differences, so the tests do not depend on
// what the player starts with. Rewards are checked twice where it matters: the list the reward
// page shows, and the change in the currency itself.
class OfferPages : public test_support::HomePageFixture {
 protected:
  void SetUp() override {
    HomePageFixture::SetUp();
    RecordAnalytics();
  }
  void TearDown() override {
    // The delegate is set through a static call and so is not tied to one test. A FixedAd left in
    // place would carry a pointer to a counter that was a local of the finished test.
    services::IADDelegate::SetDelegate(nullptr);
    HomePageFixture::TearDown();
  }

  template <class T>
  T& System() {
    return App::Instance().GetSystem<T>();
  }
  int Coins() { return App::Instance().CurrencyModel().CoinNum(); }
  int Diamonds() { return App::Instance().CurrencyModel().Diamond(); }
  home_ui::HomeGetRewardPage* RewardPage() { return Opened<home_ui::HomeGetRewardPage>(UIName::HomeGetRewardPage); }
  // Closes the reward page (and lets a queued one open).
  void CloseRewardPage() {
    // With no reward page open this only steps frames, so it may be called without a check. The
    // frames are also what gives a queued reward page the time to open.
    if (auto* page = RewardPage()) page->Close();
    StepFrames(2);
  }
  template <class T>
  T* Show(UIName name, framework::UIParams params = {}) {
    // The page is looked up two frames after the request, not at once, so its first frames have
    // run before a test reads its rows, texts or buttons.
    UIManager::Instance()->Show(name, std::move(params));
    StepFrames(2);
    return Opened<T>(name);
  }
  // Reads the object's own flag and not its parents' state: a button under a hidden panel still
  // counts as shown, so the tab checks ask activeInHierarchy instead. Null counts as not shown,
  // which means that an EXPECT_FALSE also passes for a node that is not there.
  static bool Shown(engine::GameObject* o) { return o && o->activeSelf(); }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }

  // Unlike the balances this is compared with plain numbers such as 1 and 2, so the tests using it
  // rely on starting with no purchase counted.
  int Purchases() { return App::Instance().Model().PurchaseTime.Value(); }
};

TEST_F(OfferPages, SignInDaysOpenWithTheDayClockAndAreClaimedOnce) {
  EnterHome();
  auto* page = Show<home_pages::HomeNewHandPage>(UIName::HomeNewHandPage);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Strips().size(), 7u);
  const auto& strips = page->Strips();
  // On the first day the progress is 1: strip 0 can be claimed, strip 1 is the next to open and
  // shows a countdown, and strips 2 to 6 show only their lock.
  EXPECT_TRUE(Shown(strips[0]->GotButton()));
  EXPECT_FALSE(Shown(strips[1]->GotButton()));
  EXPECT_TRUE(Shown(strips[1]->UnlockTime())) << "day 2 counts down to midnight";
  EXPECT_FALSE(Shown(strips[1]->LockTip()));
  for (int d = 2; d < 7; ++d) EXPECT_TRUE(Shown(strips[d]->LockTip())) << d;
  EXPECT_EQ(strips[0]->Title()->text(), "Day 1");

  const int coins = Coins();
  Click(strips[0]->GotButton());
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  EXPECT_EQ(RewardPage()->Rewards(), home::NewHandDataConfig::Instance().All()[0].RewardDatas);
  EXPECT_EQ(Coins(), coins + 2000);
  EXPECT_TRUE(Shown(strips[0]->GotTip()));
  EXPECT_FALSE(Shown(strips[0]->GotButton()));
  // The button is hidden by now, so the claim is called directly: the refusal has to sit in the
  // strip itself and not only in the hidden button.
  strips[0]->GotReward();  // a second claim of the day
  CloseRewardPage();
  EXPECT_EQ(Coins(), coins + 2000);

  // Two midnights later (the day clock ticks in the running game) days 2 and 3 are open.
  page->Close();
  // The game runs for a little over a second before the first jump and after each one, so the day
  // clock ticks on both sides of every midnight. The days are also passed one at a time, which
  // takes the progress from 1 to 2 and then to 3.
  StepSeconds(1.2f);
  for (int i = 0; i < 2; ++i) {
    AdvanceWallClock(std::chrono::hours(24));
    StepSeconds(1.2f);
  }
  EXPECT_EQ(System<home::ActivitySystem>().NewHandSignProgress->Value(), 3);
  // The strips reference above belongs to the page that was closed, so from here the rows are read
  // through the new pointer. With progress 3, strip 0 stays claimed, strips 1 and 2 can be claimed
  // and strip 3 counts down.
  page = Show<home_pages::HomeNewHandPage>(UIName::HomeNewHandPage);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Shown(page->Strips()[0]->GotTip()));
  EXPECT_TRUE(Shown(page->Strips()[1]->GotButton()));
  EXPECT_TRUE(Shown(page->Strips()[2]->GotButton()));
  EXPECT_TRUE(Shown(page->Strips()[3]->UnlockTime()));
  EXPECT_NE(page->TimeText()->text().find("Time left"), std::string::npos);
}

TEST_F(OfferPages, TheDailyPageNumbersItsDaysFromTheCycleRows) {
  EnterHome();
  System<home::ActivitySystem>().DailySignProgress->Value(4);
  // Days are numbered from 1 here while strips are indexed from 0, so this marks strip 0 as
  // claimed. With progress 4, strips 1 to 3 are then open, strip 4 counts down and strip 5 is
  // locked.
  System<home::ActivitySystem>().SetDailySignRewardState(1);
  auto* page = Show<home_pages::HomeDailySignPage>(UIName::HomeDailySignPage);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Strips()[2]->DayNumber(), 3) << "row InitID 10 is day 3";
  EXPECT_TRUE(Shown(page->Strips()[0]->GotTip()));
  EXPECT_TRUE(Shown(page->Strips()[1]->GotButton()));
  EXPECT_TRUE(Shown(page->Strips()[3]->GotButton()));
  EXPECT_TRUE(Shown(page->Strips()[4]->UnlockTime()));
  EXPECT_TRUE(Shown(page->Strips()[5]->LockTip()));
  // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, each padded to two digits.
  EXPECT_EQ(home_pages::UnlockTimeText(std::chrono::seconds(3725)), "Unlocks in 01:02:05");
}

TEST_F(OfferPages, TheBubbleGiftIsDrawnOnceADayAndTakenOnce) {
  EnterHome();
  auto* page = Show<home_pages::HomeBubblePopPage>(UIName::HomeBubblePopPage, {4});
  ASSERT_NE(page, nullptr);
  // Copied by value, because the page is closed and opened again before the lists are compared.
  const std::vector<RewardData> first = page->RewardData();
  EXPECT_EQ(first.size(), 3u);
  page->Close();
  page = Show<home_pages::HomeBubblePopPage>(UIName::HomeBubblePopPage, {4});
  EXPECT_EQ(page->RewardData(), first) << "the same gift all day";

  int ads = 0;
  services::IADDelegate::SetDelegate(std::make_unique<FixedAd>(false, &ads));
  Click(page->GetButton());
  EXPECT_EQ(ads, 1);
  EXPECT_EQ(RewardPage(), nullptr) << "a failed ad takes nothing";
  // The gift must stay untaken after the failed ad, and the page must stay open, since the same
  // button is pressed again below.
  EXPECT_FALSE(System<home::ActivitySystem>().GetSignState(4));
  ASSERT_FALSE(page->IsClosed());

  // With the advanced card the gift is free, still labelled as an ad reward.
  System<home::MonthCardSystem>().CountDownData(home::MonthCardType::Advanced).Value(100);
  // The failing ad back-end is still installed, so the reward can arrive only if the ad is skipped
  // altogether. The count staying at 1 shows the same.
  Click(page->GetButton());
  StepFrames(2);
  EXPECT_EQ(ads, 1);
  ASSERT_NE(RewardPage(), nullptr);
  EXPECT_EQ(RewardPage()->Rewards(), first);
  EXPECT_TRUE(System<home::ActivitySystem>().GetSignState(4));
  CloseRewardPage();

  // Taken today: the page offers nothing; the garland (only two groups there for the bubble) is open.
  page = Show<home_pages::HomeBubblePopPage>(UIName::HomeBubblePopPage, {4});
  EXPECT_FALSE(Shown(page->GetButton()));
  page->Close();
  page = Show<home_pages::HomeBubblePopPage>(UIName::HomeBubblePopPage, {3});
  EXPECT_EQ(page->RewardData().size(), 2u) << "the bubble's third group is empty";
  page->Close();
  // Opened without a gift number, the page chooses for itself: gift 4 was taken above and gift 3
  // was only looked at, so it settles on 3.
  page = Show<home_pages::HomeBubblePopPage>(UIName::HomeBubblePopPage);
  EXPECT_EQ(page->GiftID(), 3) << "the HUD's opener shows the first gift not taken";
}

TEST_F(OfferPages, TheAddUpPageClaimsEveryReachedStepAtOnce) {
  EnterHome();
  auto* page = Show<home_pages::HomeAddUpPayPage>(UIName::HomeAddUpPayPage);
  ASSERT_NE(page, nullptr);
  // With no purchase counted there is no reached step, so the claim must leave without opening a
  // reward page.
  page->GotReward();
  EXPECT_EQ(RewardPage(), nullptr) << "nothing claimed yet";
  page->Close();

  // The counter is raised directly, with no store involved. Two purchases reach steps 0 and 1,
  // which gives the progress text 2/5 and leaves step 3 locked.
  App::Instance().Model().PlusPurchaseTime();
  App::Instance().Model().PlusPurchaseTime();
  page = Show<home_pages::HomeAddUpPayPage>(UIName::HomeAddUpPayPage);
  // The page needs a moment after opening before it reports Ready, and the claim below is made
  // only once it does.
  StepSeconds(0.2f);
  ASSERT_TRUE(page->Ready());
  EXPECT_EQ(page->Progress()->text(), "2/5");
  EXPECT_EQ(page->Strips()[0]->State(), home::RewardState::UnLock);
  EXPECT_TRUE(Shown(page->Strips()[0]->Frame()));
  EXPECT_EQ(page->Strips()[3]->StateTip()->text(), "Not unlocked yet");
  const int diamonds = Diamonds();
  page->GotReward();
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  const auto& rows = home::AddUpDataConfig::Instance().All();
  // The expected list is the goods of step 0 followed by those of step 1. Comparing whole vectors
  // checks the order as well as the contents, and would also catch goods of a step not yet
  // reached.
  std::vector<RewardData> both = rows[0].RewardDatas;
  both.insert(both.end(), rows[1].RewardDatas.begin(), rows[1].RewardDatas.end());
  EXPECT_EQ(RewardPage()->Rewards(), both) << "step 0 first";
  EXPECT_EQ(Diamonds(), diamonds + 100);
  EXPECT_EQ(System<home::ActivitySystem>().GetAddUpRewardGetState(1), 2);
  // A successful claim closes the page by itself, so the old page pointer is not used again after
  // this.
  EXPECT_EQ(Opened<home_pages::HomeAddUpPayPage>(UIName::HomeAddUpPayPage), nullptr);
}

TEST_F(OfferPages, GrowFundCellsOpenByLevelAndFundAndAreClaimedOnce) {
  // The system is unlocked and the level set before the home loads, so both the scene and the page
  // start from a state that is already in place.
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::GrowFundSystem);
  const auto& steps = home::GrowFundDataConfig::Instance().All();
  System<home::PlayerSystem>().PlayerLevel->Value(steps[1].Level);  // steps 0 and 1 reached
  EnterHome();
  auto* page = Show<home_pages::HomeGrowUpPage>(UIName::HomeGrowUpPage);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Rows().size(), 11u);
  // The cells of a row run free track, first fund, second fund. Row 1 is reached exactly and row 2
  // is not, so between them the cells cover both conditions: the level and the bought fund.
  auto* free1 = page->Rows()[1]->Cell(0);
  auto* paid1 = page->Rows()[1]->Cell(1);
  auto* free2 = page->Rows()[2]->Cell(0);
  EXPECT_EQ(free1->RewardState, home::RewardState::UnLock) << "level equal to the step's level reaches it";
  EXPECT_EQ(paid1->RewardState, home::RewardState::Lock);
  EXPECT_EQ(free2->RewardState, home::RewardState::Lock);

  const int coins = Coins();
  Click(free1->GotButton());
  StepFrames(2);
  EXPECT_EQ(Coins(), coins + steps[1].FreeReward.Count);
  CloseRewardPage();
  Click(free1->GotButton());
  StepFrames(2);
  EXPECT_EQ(RewardPage(), nullptr) << "claimed once";
  EXPECT_TRUE(System<home::GrowFundSystem>().GetGrowFundRewardState(0, 1));

  // A locked cell still receives the click, so its handler has to refuse it. No reward page may
  // open before the fund is bought.
  Click(paid1->GotButton());
  EXPECT_EQ(RewardPage(), nullptr) << "the fund is not bought";
  Click(page->FirstBuyButton());
  const std::string firstFund = home::StoreDataConfig::Instance().GetConfigByID(53)->StoreID;
  // Comparing with a list of one checks both that the right store ID was used and that the store
  // was asked only once.
  EXPECT_EQ(test_support::ClaimedStoreIds(), std::vector<std::string>{firstFund});
  EXPECT_TRUE(System<home::GrowFundSystem>().IsBuyFirstGrowFund->Value());
  EXPECT_FALSE(Shown(page->FirstBuyButton()));
  // The page is still open when the fund is bought, and its cells must follow at once. Row 1 opens
  // because level and fund are now both met; row 2 has the fund but not the level and stays
  // locked.
  EXPECT_EQ(paid1->RewardState, home::RewardState::UnLock);
  EXPECT_EQ(page->Rows()[2]->Cell(1)->RewardState, home::RewardState::Lock) << "not reached";
  EXPECT_EQ(App::Instance().Model().PurchaseTime.Value(), 1);
  const int diamonds = Diamonds();
  Click(paid1->GotButton());
  StepFrames(2);
  EXPECT_EQ(Diamonds(), diamonds + steps[1].FirstBuyReward.Count);
  CloseRewardPage();

  // The second paid track the same way; a bought track is not claimed again.
  Click(page->FirstBuyButton());
  auto* second1 = page->Rows()[1]->Cell(2);
  EXPECT_EQ(second1->RewardState, home::RewardState::Lock);
  Click(page->SecondBuyButton());
  EXPECT_TRUE(System<home::GrowFundSystem>().IsBuySecondGrowFund->Value());
  EXPECT_EQ(second1->RewardState, home::RewardState::UnLock);
  // The first fund's button was clicked again just above. Two purchases and two store claims in
  // all, not three, show that the repeated click bought nothing.
  EXPECT_EQ(Purchases(), 2);
  EXPECT_EQ(test_support::ClaimedStoreIds().size(), 2u);
  const int coins2 = Coins();
  const int diamonds2 = Diamonds();
  Click(second1->GotButton());
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  EXPECT_EQ(RewardPage()->Rewards(), std::vector<RewardData>{steps[1].SecondBuyReward});
  // The two balances are added together, so the check holds whether this step pays coins or
  // diamonds.
  EXPECT_EQ(Coins() + Diamonds(), coins2 + diamonds2 + steps[1].SecondBuyReward.Count);
}

TEST_F(OfferPages, AMonthCardIsClaimedWithItsDayAndTheDayPageGrantsOnce) {
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::MonthCardSystem);
  EnterHome();
  auto* page = Show<home_pages::HomeGrowUpPage>(UIName::HomeGrowUpPage);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Cards().size(), 3u);
  home_pages::MonthCardStrip* basic = page->Cards()[0];
  EXPECT_FALSE(page->MonthCardNode()->activeInHierarchy()) << "the fund tab shows first";
  Click(page->MonthCardTab()->Button);
  EXPECT_TRUE(page->MonthCardNode()->activeInHierarchy());
  EXPECT_FALSE(page->GrowUpNode()->activeInHierarchy());
  EXPECT_TRUE(Shown(basic->BuyButton()));

  auto& patrol = System<home::PatrolSystem>();
  // Taken before any card is bought, as the benefits of both cards are measured against this one
  // starting value.
  const int quickPatrols = patrol.MaxLeafQuicklyPatrolTimes->Value();
  const int diamonds = Diamonds();
  Click(basic->BuyButton());
  StepFrames(2);
  const home::MonthCardData& row = home::MonthCardDataConfig::Instance().All()[0];
  ASSERT_NE(RewardPage(), nullptr);
  // Buying a card pays its one-time goods and the first day's reward together, in that order.
  EXPECT_EQ(RewardPage()->Rewards(), (std::vector<RewardData>{row.RewardDatas, row.DailyReward})) << "no weekly reward";
  EXPECT_EQ(Diamonds(), diamonds + row.RewardDatas.Count + row.DailyReward.Count);
  EXPECT_FALSE(Shown(basic->BuyButton()));
  EXPECT_EQ(basic->AlreadyTip()->text(), "Active");
  EXPECT_EQ(basic->CountDownText()->text(), "Time left: 30d 00:00");
  // The day's reward came with the purchase, so the day already counts as paid. Without this flag
  // the card would pay a second time on the day it was bought.
  EXPECT_TRUE(System<home::MonthCardSystem>().IsTodayRewardGot->Value());
  EXPECT_EQ(patrol.MaxLeafQuicklyPatrolTimes->Value(), quickPatrols + 1) << "the card's benefit";
  EXPECT_EQ(Purchases(), 1);
  CloseRewardPage();
  // The buy button is hidden while the card runs, so this click tests that the purchase itself is
  // refused. The purchase count has to stay at 1.
  Click(basic->BuyButton());
  StepFrames(2);
  EXPECT_EQ(RewardPage(), nullptr) << "a running card is not sold again";
  EXPECT_EQ(Purchases(), 1);

  // The advanced card: its benefits, and rewarded ads are skipped while it runs.
  auto& energy = System<home::LeafSystem>();
  const int maxEnergy = energy.MaxLeafValue->Value();
  Click(page->Cards()[1]->BuyButton());
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  EXPECT_TRUE(System<home::MonthCardSystem>().GetMonthCardState(home::MonthCardType::Advanced));
  EXPECT_EQ(energy.MaxLeafValue->Value(), maxEnergy + 20);
  // The basic card's extra patrol is still counted: 1 from the basic card and 2 more from the
  // advanced one make 3 above the start.
  EXPECT_EQ(patrol.MaxLeafQuicklyPatrolTimes->Value(), quickPatrols + 3);
  EXPECT_EQ(Purchases(), 2);
  CloseRewardPage();
  page->Close();
  int ads = 0;
  // The back-end would refuse the reward if asked, so a reward page together with a count of 0
  // shows that it was never called.
  services::IADDelegate::SetDelegate(std::make_unique<FixedAd>(false, &ads));
  auto* gift = Show<home_pages::HomeBubblePopPage>(UIName::HomeBubblePopPage, {4});
  ASSERT_NE(gift, nullptr);
  Click(gift->GetButton());
  StepFrames(2);
  EXPECT_EQ(ads, 0) << "no ad with the advanced card";
  EXPECT_NE(RewardPage(), nullptr);
  CloseRewardPage();

  // The next day the day page pays each running card's daily reward once.
  System<home::MonthCardSystem>().CrossDayHandle();
  System<home::MonthCardSystem>().IssueReward();
  StepFrames(2);
  auto* got = Opened<home_pages::HomeMonthCardGotPage>(UIName::HomeMonthCardGotPage);
  ASSERT_NE(got, nullptr);
  const home::MonthCardData& advanced = home::MonthCardDataConfig::Instance().All()[1];
  EXPECT_EQ(got->Rewards(), (std::vector<RewardData>{row.DailyReward, advanced.DailyReward})) << "one per running card";
  // Opening the day page is not yet the claim. The flag turns only in GetReward, so a page that
  // was merely shown has not used up the day's reward.
  EXPECT_FALSE(System<home::MonthCardSystem>().IsTodayRewardGot->Value());
  got->GetReward();
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  EXPECT_TRUE(System<home::MonthCardSystem>().IsTodayRewardGot->Value());
  CloseRewardPage();
  // The day is paid now, so asking once more must open nothing.
  System<home::MonthCardSystem>().IssueReward();
  StepFrames(2);
  EXPECT_EQ(Opened<home_pages::HomeMonthCardGotPage>(UIName::HomeMonthCardGotPage), nullptr);
  // From a full day upwards the text gives days, hours and minutes: 25 hours become 1d 01:00.
  // Below a day it gives hours, minutes and seconds: 3599 seconds become 00:59:59.
  EXPECT_EQ(home_pages::MonthCardTimeText(25 * 3600), "Time left: 1d 01:00");
  EXPECT_EQ(home_pages::MonthCardTimeText(3599), "Time left: 00:59:59");
}

TEST_F(OfferPages, AHeroBagIsClaimedOnceAndTheNextBagFollows) {
  EnterHome();
  auto& bags = System<home::LimitedGiftSystem>();
  // The hero bags follow one another as 201, 202 and 203, and the active one is the first not yet
  // bought. Marking 201 as bought therefore makes 202 the bag on offer.
  bags.IsSingleArmBagShop->Value(true);
  auto* page = Show<home_pages::HomeLimitedGiftBagPage>(UIName::HomeLimitedGiftBagPage, {bags.GetActiveBagID()});
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->Data(), nullptr);
  EXPECT_EQ(page->Data()->InitID, 202);
  EXPECT_EQ(page->Hero(), framework::CharacterName::MechanicalExpert);
  EXPECT_EQ(page->Data()->Commodity.front().GoodsID, 1100 + static_cast<int>(page->Hero())) << "the bag holds its hero";
  // The same call opens and closes the hero panel, so two calls in a row return it to hidden.
  page->OpenHeroInfo();
  EXPECT_TRUE(Shown(page->HeroInfoNode()));
  page->OpenHeroInfo();
  EXPECT_FALSE(Shown(page->HeroInfoNode()));
  // 3661 seconds are 1 hour, 1 minute and 1 second. No frame is stepped before the check, so the
  // text has to follow the value as soon as it is set.
  bags.MechanicalExpertBagRemainTime->Value(3661);
  EXPECT_EQ(page->TimeText()->text(), "Time left: 01:01:01");

  page->Shop();
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  // The goods are read from the store table by ID, so the check does not depend on what the page
  // holds after its claim.
  EXPECT_EQ(RewardPage()->Rewards(), page ? home::StoreDataConfig::Instance().GetConfigByID(202)->Commodity
                                          : std::vector<RewardData>{});
  EXPECT_TRUE(bags.IsMechanicalExpertBagShop->Value());
  // The claim also ends the bag's remaining time, and with 202 bought the next bag in the order,
  // 203, becomes active.
  EXPECT_EQ(bags.MechanicalExpertBagRemainTime->Value(), 0);
  EXPECT_EQ(bags.GetActiveBagID(), 203);
  EXPECT_EQ(Count("PurchaseHabit_HIAP"), 1);
  EXPECT_EQ(Purchases(), 1);
  CloseRewardPage();

  // The limited equipment bag is claimed the same way.
  auto* equipBag = Show<home_pages::HomeLimitedEquipBagPage>(UIName::HomeLimitedEquipBagPage);
  ASSERT_NE(equipBag, nullptr);
  ASSERT_NE(equipBag->Data(), nullptr);
  // Copied before the purchase, because a successful claim closes this page.
  const std::vector<RewardData> equipGoods = equipBag->Data()->Commodity;
  equipBag->Shop();
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  EXPECT_EQ(RewardPage()->Rewards(), equipGoods);
  EXPECT_EQ(Purchases(), 2);
  EXPECT_EQ(Opened<home_pages::HomeLimitedEquipBagPage>(UIName::HomeLimitedEquipBagPage), nullptr);
  CloseRewardPage();

  // No bag left: the page does not stay open.
  bags.IsBerserkerBagShop->Value(true);
  UIManager::Instance()->Show(UIName::HomeLimitedGiftBagPage, {bags.GetActiveBagID()});
  StepFrames(3);
  EXPECT_EQ(Opened<home_pages::HomeLimitedGiftBagPage>(UIName::HomeLimitedGiftBagPage), nullptr);
}

// A purchase service that replaces the game's store and refuses a claim: nothing is granted or counted.
TEST_F(OfferPages, AStoreThatRefusesAClaimGrantsNothing) {
  // SetStore hands back the store it replaces. That one is kept and put back at the end of the
  // test, since the setting is shared and not tied to one page or test.
  const OfferModule::Store gameStore =
      OfferModule::SetStore([](std::string_view, OfferModule::Completion done) { done(false); });
  EnterHome();
  auto* page = Show<home_pages::HomeLimitedGiftBagPage>(UIName::HomeLimitedGiftBagPage, {201});
  ASSERT_NE(page, nullptr);
  page->Shop();
  StepFrames(2);
  EXPECT_EQ(RewardPage(), nullptr);
  // The bag must not be marked as bought after a refusal, otherwise the player would lose the
  // offer without receiving the goods.
  EXPECT_FALSE(System<home::LimitedGiftSystem>().IsSingleArmBagShop->Value());
  EXPECT_EQ(Purchases(), 0);
  EXPECT_EQ(Count("PurchaseHabit_HIAP"), 0);
  OfferModule::SetStore(gameStore);
}

TEST_F(OfferPages, TheChapterGiftDialogOffersTheHighestBagOnOffer) {
  EnterHome();
  auto* dialog = framework::DialogManager::Instance()->GetDialog<home_pages::NewHandGiftDialog>();
  ASSERT_NE(dialog, nullptr);
  auto& chapters = System<home::ChapterSystem>();
  // Bags are marked by ID, which starts at 1, while the list of available bags gives positions,
  // which start at 0. ID 1 is thus position 0, and the bag at position 2 has the ID 3.
  chapters.SetChapterBagState(1);  // chapter 0's bag bought, nothing else unlocked
  dialog->Activate();
  EXPECT_FALSE(dialog->IsOpen()) << "no bag on offer";

  // Unlocking up to chapter 2 brings positions 0, 1 and 2 into reach. With the first two marked as
  // bought, only position 2 remains.
  chapters.UnlockChapterNumber->Value(2);
  chapters.SetChapterBagState(2);  // position 1 bought: 0 and 2 left... 0 bought too, so 2 alone
  dialog->Activate();
  ASSERT_TRUE(dialog->IsOpen());
  ASSERT_NE(dialog->Offered(), nullptr);
  EXPECT_EQ(dialog->Offered()->InitID, 3);
  EXPECT_EQ(home_pages::AvailableChapterBags(), (std::vector<int>{2}));
  // Its price shows, and its X closes it.
  char price[32];
  std::snprintf(price, sizeof price, "$%.2f", dialog->Offered()->CurrentPrice);
  EXPECT_EQ(home_ui::FindNodeComponent<engine::ui::Text>(dialog->gameObject(), "_price")->text(), price);
  auto* close = home_ui::FindNodeComponent<engine::ui::Button>(dialog->gameObject(), "_closeButton");
  ASSERT_NE(close, nullptr);
  // Closing is not buying: the dialog can be activated again straight away and offers the same
  // bag, which is then bought below.
  close->Press();
  EXPECT_FALSE(dialog->IsOpen());
  dialog->Activate();
  ASSERT_TRUE(dialog->IsOpen());
  // Copied whole and not kept as a pointer, because the purchase closes the dialog and takes this
  // bag off the offer before the goods are compared.
  const home::ChapterGiftBagData bag = *dialog->Offered();
  dialog->Shop();
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  EXPECT_EQ(RewardPage()->Rewards(), bag.Goods);
  EXPECT_TRUE(chapters.GetChapterBagState(2));
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(Purchases(), 1);
  CloseRewardPage();
  dialog->Activate();
  EXPECT_FALSE(dialog->IsOpen()) << "nothing left on offer";
  // The dialog is closed and has no bag to sell, so calling the purchase directly must neither
  // fail nor add to the count.
  dialog->Shop();
  EXPECT_EQ(Purchases(), 1) << "a bought bag is not claimed again";
}

// The loading scene counts the day's login while the day's flag stands; the first home entry of the
// day uses the flag up, so later starts that day count nothing until midnight sets it again.
TEST_F(OfferPages, TheLoginAchievementCountsOnceADay) {
  // An environment variable belongs to the whole process, so it is removed again at the end of the
  // test.
  setenv("GAME_NETWORK", "online", 1);
  engine().RegisterScene("Loading", &framework::LoadingScene::Build);
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::TaskSystem);
  auto& achievements = System<home::AchievementSystem>();
  auto logins = [&] { return achievements.GetAchievementValue(home::AchievementName::NumberOfLogin); };
  // An ASSERT inside a lambda leaves only the lambda, not the test, and compiles here because the
  // lambda returns nothing.
  auto load = [&] {
    ASSERT_TRUE(engine().LoadSceneImmediate("Loading"));
    StepFrames(2);
  };
  const int before = logins();
  load();
  EXPECT_EQ(logins(), before + 1);
  EnterHome(7, false, true);
  EXPECT_FALSE(System<home::PlayerSystem>().IsDailyFirstLogin->Value());
  // The home entry before this cleared the day's flag, so this second load finds it down and adds
  // nothing: the count stays at one above the start.
  load();
  EnterHome(7, false, true);
  EXPECT_EQ(logins(), before + 1) << "the same day";
  StepSeconds(1.2f);
  // Passing midnight in the running game raises the flag again, and the load after it brings the
  // count to two above the start. The steps around the jump let the day clock notice it.
  AdvanceWallClock(std::chrono::hours(24));
  StepSeconds(1.2f);
  EXPECT_TRUE(System<home::PlayerSystem>().IsDailyFirstLogin->Value());
  load();
  EXPECT_EQ(logins(), before + 2);
  unsetenv("GAME_NETWORK");
}

TEST_F(OfferPages, TheHomeEntryPicksOnePopUpAndTheHudOpensTheOffers) {
  // The first entry of the day: the new-player sign-in (day 1, nothing claimed).
  EnterHome(7, false, true);
  StepFrames(2);
  EXPECT_NE(Opened<home_pages::HomeNewHandPage>(UIName::HomeNewHandPage), nullptr);
  auto* hud = Opened<home_ui::HomeMainUI>(UIName::HomeMainUI);
  ASSERT_NE(hud, nullptr);
  auto* newHand = home_ui::FindNode(hud->gameObject(), "_newHandButton");
  auto* daily = home_ui::FindNode(hud->gameObject(), "_dailySignButton");
  // Both nodes are dereferenced just below, so a missing button has to stop the test here.
  ASSERT_TRUE(newHand && daily);
  EXPECT_TRUE(newHand->activeSelf()) << "day 1";
  EXPECT_FALSE(daily->activeSelf());
  // Closed before the next entry, so a later lookup cannot find a page left over from this one.
  Opened<home_pages::HomeNewHandPage>(UIName::HomeNewHandPage)->Close();

  // Back from a hero trial: that bag's page again, once.
  System<home::LimitedGiftSystem>().RialHeroID->Value(203);
  EnterHome(7, false, true);
  StepFrames(2);
  auto* bag = Opened<home_pages::HomeLimitedGiftBagPage>(UIName::HomeLimitedGiftBagPage);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->Data()->InitID, 203);
  EXPECT_EQ(System<home::LimitedGiftSystem>().RialHeroID->Value(), 0);
  bag->Close();

  // Later entries of the day: one offer by the rotation (4: the hero bag on offer), which moves on.
  System<home::ActivitySystem>().BackHomePopPageID->Value(4);
  EnterHome(7, false, true);
  StepFrames(2);
  bag = Opened<home_pages::HomeLimitedGiftBagPage>(UIName::HomeLimitedGiftBagPage);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->Data()->InitID, 201);
  EXPECT_EQ(System<home::ActivitySystem>().BackHomePopPageID->Value(), 1);
  bag->Close();
  StepFrames(2);

  // Step 3: the chapter gift pop-up when a bag is on offer.
  EXPECT_TRUE(home_pages::AvailableChapterBags().size() == 1u);
  System<home::ActivitySystem>().BackHomePopPageID->Value(3);
  EnterHome(7, false, true);
  StepFrames(2);
  auto* giftDialog = framework::DialogManager::Instance()->GetDialog<home_pages::NewHandGiftDialog>();
  ASSERT_NE(giftDialog, nullptr);
  EXPECT_TRUE(giftDialog->IsOpen());
  giftDialog->Deactivate();
  StepFrames(2);

  // The HUD's gift button opens the first gift not taken today.
  hud = Opened<home_ui::HomeMainUI>(UIName::HomeMainUI);
  Click(home_ui::FindNodeComponent<engine::ui::Button>(hud->gameObject(), "_bubbleButton"));
  StepFrames(2);
  auto* gift = Opened<home_pages::HomeBubblePopPage>(UIName::HomeBubblePopPage);
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->GiftID(), 3);
}

TEST_F(OfferPages, TheChapterGiftPagerShowsEveryBagOnOfferAndStartsAgainAfterAClaim) {
  EnterHome();
  auto& chapters = System<home::ChapterSystem>();
  // Unlocking up to 5 gives six positions, 0 to 5. Without position 1 there are five rows, so rows
  // and positions differ after the first: rows 1 to 4 hold positions 2, 3, 4 and 5.
  chapters.UnlockChapterNumber->Value(5);
  chapters.SetChapterBagState(2);  // position 1 bought: positions 0, 2, 3, 4, 5 on offer
  // The panel is made directly from its template under the pop-up group, so no page name or page
  // manager call is involved.
  engine::GameObject* panelObject =
      engine::Templates::Instantiate(std::string(home_pages::HomeChapterGiftBagUI::kTemplate),
                                     UIManager::Instance()->GetUIGroup(framework::UIGroupName::PopPage)->transform());
  ASSERT_NE(panelObject, nullptr);
  StepFrames(2);
  auto* panel = panelObject->GetComponent<home_pages::HomeChapterGiftBagUI>();
  ASSERT_EQ(panel->Rows().size(), 5u);
  // MaxIndex is the number of rows, not the last index: with five rows it is 5, while BagIndex
  // stops at 4.
  EXPECT_EQ(panel->MaxIndex(), 5);
  // The background goes by the bag's position, not its row, and repeats after four: position 2
  // takes 2, position 4 takes 0 and position 5 takes 1.
  EXPECT_EQ(panel->Rows()[1]->BackgroundIndex(), 2);
  EXPECT_EQ(panel->Rows()[4]->BackgroundIndex(), 1) << "position 5 repeats the second background";
  EXPECT_EQ(panel->Rows()[3]->BackgroundIndex(), 0) << "position 4 the first";
  EXPECT_EQ(panel->Rows()[1]->TitleText()->text(), "Chapter 2 Gift") << "the bag of chapter 2, as the chapter list numbers it";
  EXPECT_FALSE(Shown(panel->PreviousButton()));
  EXPECT_TRUE(Shown(panel->NextButton()));
  // Two clicks more than needed: four take the index from 0 to 4, and the last two must leave it
  // there.
  for (int i = 0; i < 6; ++i) Click(panel->NextButton());
  EXPECT_EQ(panel->BagIndex(), 4) << "not past the last bag";
  EXPECT_FALSE(Shown(panel->NextButton()));
  EXPECT_TRUE(Shown(panel->PreviousButton()));

  // Copied, because the claim rebuilds the rows. Only four remain afterwards, so index 4 no longer
  // exists.
  const home::ChapterGiftBagData bag = panel->Rows()[4]->Data;
  const int diamonds = Diamonds();
  panel->Rows()[4]->BuyBag();
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  EXPECT_EQ(RewardPage()->Rewards(), bag.Goods);
  EXPECT_GT(Diamonds(), diamonds);
  EXPECT_TRUE(chapters.GetChapterBagState(5));
  EXPECT_EQ(panel->Rows().size(), 4u);
  EXPECT_EQ(panel->BagIndex(), 0) << "back to the first bag";
  EXPECT_FALSE(Shown(panel->PreviousButton()));

  // Nothing left on offer: the panel hides itself.
  for (int id = 1; id <= 6; ++id) chapters.SetChapterBagState(id);
  panel->ResetChapterBag();
  EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(OfferPages, TheFirstTopUpGiftSendsANewPlayerToTheShopAndKeepsNoRecordOfItsGrant) {
  EnterHome();
  // No page name opens it: the template is made and shown as the page manager would.
  auto open = [] {
    engine::GameObject* object = engine::Templates::Instantiate(
        std::string("ui/HomeFirstPayPage"), UIManager::Instance()->GetUIGroup(framework::UIGroupName::PopPage)->transform());
    auto* page = object ? object->GetComponent<home_pages::HomeFirstPayPage>() : nullptr;
    if (!page) return page;
    // Each call makes a new page object. OnShow fills it before it is switched on, and the result
    // is null when the template or its component is missing.
    page->OnShow({});
    object->SetActive(true);
    return page;
  };
  const auto& gift = home::AddUpDataConfig::Instance().FirstTopOnReward();
  home_pages::HomeFirstPayPage* page = open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Tip()->text(), "Make your first purchase to claim");
  // There are four reward slots, and a slot shows only when the gift has goods for it: a gift of
  // two would show slots 0 and 1 and hide 2 and 3.
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(Shown(home_ui::FindNode(page->gameObject(), "_rewards" + std::to_string(k))), k < gift.size());
  Click(page->TopOnButton());
  StepFrames(2);
  EXPECT_NE(Opened<home_pages::HomeShopUI>(UIName::HomeShopUI), nullptr) << "nothing bought yet: on to the shop";
  EXPECT_EQ(RewardPage(), nullptr);
  Opened<home_pages::HomeShopUI>(UIName::HomeShopUI)->Close();
  StepFrames(2);

  // One counted purchase is enough to change what the button does: it now hands out the gift where
  // it led to the shop before.
  App::Instance().Model().PlusPurchaseTime();
  page = open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Tip()->text(), "Claimed");
  const int diamonds = Diamonds();
  Click(page->TopOnButton());
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  EXPECT_EQ(RewardPage()->Rewards(), gift);
  EXPECT_GT(Diamonds(), diamonds);
  CloseRewardPage();

  // The page keeps no record: a second opening hands the gift out again.
  const int after = Diamonds();
  page = open();
  ASSERT_NE(page, nullptr);
  Click(page->TopOnButton());
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  EXPECT_EQ(RewardPage()->Rewards(), gift);
  CloseRewardPage();
  EXPECT_GT(Diamonds(), after);
}

// Pictures of the pages (written next to the test program) hold more than a plain backdrop.
TEST_F(OfferPages, OffscreenPicturesOfThePagesAreNotBlank) {
  engine::GraphicsOptions options;
  options.profile = engine::DeviceProfile::Phone();
  // Null means that no offscreen renderer could be made. The test is then skipped, not failed,
  // before the home is loaded.
  auto graphics = test_support::OffscreenGraphics(options);
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::GrowFundSystem);
  EnterHome();
  const std::pair<UIName, framework::UIParams> pages[] = {
      {UIName::HomeNewHandPage, {}}, {UIName::HomeGrowUpPage, {}}, {UIName::HomeLimitedGiftBagPage, {201}},
      {UIName::HomeAddUpPayPage, {}}, {UIName::HomeBubblePopPage, {5}}};
  for (const auto& [name, params] : pages) {
    UIManager::Instance()->Show(name, params);
    // Eight frames of 0.1 seconds make 0.8 seconds of game time before the picture is taken.
    StepFrames(8, 0.1f);  // past the opening animations
    graphics->RenderFrame();
    const std::string file =
        (std::filesystem::path(GAME_TEST_BINARY_DIR) / (std::string(framework::UINameText(name)) + ".png")).string();
    ASSERT_TRUE(graphics->Screenshot(file));
    // Six distinct colours or fewer count as blank. The page name is added to the message because
    // the same check runs for several pages.
    EXPECT_GT(test_support::DistinctColours(*graphics), 6) << framework::UINameText(name);
    // Closed before the next page opens, so that each picture holds one page and not a stack of
    // them.
    UIManager::Instance()->ClosePopPage(name);
    StepFrames(2);
  }
  graphics.reset();
}

}  // namespace
