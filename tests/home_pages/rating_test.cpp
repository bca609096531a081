// The rating prompt: the pacing rule's four conditions, the star dialog's choice and its answer, and
// the rating page opened from the settings.
#include <gtest/gtest.h>

#include <chrono>

#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/data_formater.h"
#include "framework/dialog.h"
#include "framework/game_config.h"
#include "framework/localization_manager.h"
#include "framework/storage.h"
#include "home_pages/home_evaluate_page.h"
#include "home_pages/rating_star_dialog.h"
#include "home_pages/rating_system.h"
#include "home_pages_fixture.h"

namespace home_pages_test {
namespace {

using framework::App;
using framework::Storage;
using framework::UIName;
using home_pages::RatingStarDialog;
using home_pages::RatingSystem;

// The tests steer the pacing rule through two inputs, the run count and the wall clock, and read
// the outcome from the system, the dialog and the base fixture's records of events and opened
// addresses.
class Rating : public HomePagesFixture {
 protected:
  void SetUp() override {
    HomePagesFixture::SetUp();
    // Late evening is avoided so that the 300 s steps below stay on one day.
    const auto now = framework::DataFormater::Now();
    // The start of the day is subtracted and the rest cut to whole hours, so 21:40 gives 21.
    const auto midnight = framework::DataFormater::DateOf(now);
    const auto hour = std::chrono::duration_cast<std::chrono::hours>(now - midnight).count();
    // From 20:00 on, six hours more lands between 02:00 and 05:59 of the next day. Before 20:00 at
    // least four hours are left, well over the 900 s that the longest run of steps takes.
    if (hour >= 20) AdvanceWallClock(std::chrono::hours(6));
  }
  RatingSystem& System() { return App::Instance().GetSystem<RatingSystem>(); }
  void SetRuns(int runs) { App::Instance().GameStatic().PlayTime.Value(runs); }
  RatingStarDialog* Dialog() { return framework::DialogManager::Instance()->GetDialog<RatingStarDialog>(); }
  bool DialogShown() { return framework::DialogManager::Instance()->IsActive<RatingStarDialog>(); }
  // Shows the dialog through the pacing rule and closes it without rating.
  bool ShowAndDismiss() {
    System().CheckAndShowRating();
    StepFrames(1);
    // The dialog is dereferenced after a refusal too, so GetDialog must return it closed as well
    // as open. False means that the rule refused.
    if (!Dialog()->IsOpen()) return false;
    Dialog()->Deactivate();
    StepSeconds(0.3f);
    return true;
  }
};

TEST_F(Rating, ThePromptNeedsFifteenRunsAndNoRatingYet) {
  EnterHome();
  // 14 and 15 lie on the two sides of the bound. The request is made at 14 as well, to show that
  // it asks the rule itself and logs no popup.
  SetRuns(14);
  EXPECT_FALSE(System().CanShowRatingNow());
  System().CheckAndShowRating();
  EXPECT_EQ(Count("Rating_Popup"), 0);
  SetRuns(15);
  EXPECT_TRUE(System().CanShowRatingNow());
  // The runs stay at 15, so the mark alone turns the answer to false.
  System().SetHasGotoTheMarket();
  EXPECT_FALSE(System().CanShowRatingNow());
}

TEST_F(Rating, ThePromptComesBackAfterFiveMinutesAtMostThreeTimesADay) {
  EnterHome();
  SetRuns(20);
  EXPECT_TRUE(ShowAndDismiss());
  EXPECT_EQ(Count("Rating_Popup"), 1);
  EXPECT_EQ(System().GetTodayShowDialogTime(), 1);
  EXPECT_EQ(System().Model().LastShowTimestamp.Value(), framework::DataFormater::NowTimeStamp());

  // 299 s after the first showing is one second short. The refused try must not restart the gap,
  // or the try one second later would fail too.
  AdvanceWallClock(std::chrono::seconds(299));
  EXPECT_FALSE(ShowAndDismiss());
  AdvanceWallClock(std::chrono::seconds(1));
  EXPECT_TRUE(ShowAndDismiss());
  AdvanceWallClock(std::chrono::seconds(300));
  EXPECT_TRUE(ShowAndDismiss());
  // The five-minute gap is over again here, so only the count of three can refuse this try.
  AdvanceWallClock(std::chrono::seconds(300));
  EXPECT_FALSE(ShowAndDismiss());  // the fourth of the day
  EXPECT_EQ(Count("Rating_Popup"), 3);
  EXPECT_TRUE(Storage::Instance().HasKey(RatingSystem::TodayKey()));
  // The key is kept before the clock moves, because TodayKey changes with the day.
  const std::string yesterday = RatingSystem::TodayKey();

  // After local midnight the count starts again under the new day's key.
  const auto now = framework::DataFormater::Now();
  // The step ends at 00:01 of the next day: from 10:16 it is 13 h 45 min. That is also far longer
  // than the five-minute gap, so only the day's count is being tested.
  AdvanceWallClock(std::chrono::duration_cast<std::chrono::seconds>(
      framework::DataFormater::DateOf(now) + std::chrono::days(1) + std::chrono::minutes(1) - now));
  EXPECT_NE(RatingSystem::TodayKey(), yesterday);
  EXPECT_EQ(System().GetTodayShowDialogTime(), 0);
  EXPECT_TRUE(ShowAndDismiss());
  EXPECT_EQ(Storage::Instance().GetInt(yesterday, 0), 3);  // old days stay
}

TEST_F(Rating, AnUnreadableDayCountBlocksTheDay) {
  EnterHome();
  SetRuns(20);
  // A negative count is read as the full three. Taken as it stands, -5 would be below the limit
  // and would allow extra prompts.
  Storage::Instance().SetInt(RatingSystem::TodayKey(), -5);
  EXPECT_EQ(System().GetTodayShowDialogTime(), RatingSystem::MaxShowPerDay);
  EXPECT_FALSE(System().CanShowRatingNow());
}

TEST_F(Rating, TheStarDialogRatesForGoodAndOnlyHighRatingsOpenTheStore) {
  EnterHome();
  SetRuns(20);
  System().CheckAndShowRating();
  StepFrames(1);
  RatingStarDialog* dialog = Dialog();
  ASSERT_TRUE(dialog->IsOpen());

  // Rate without a star: the last star blinks and the dialog stays.
  dialog->RateButton()->Press();
  EXPECT_TRUE(dialog->IsOpen());
  ASSERT_NE(dialog->LastStar(), nullptr);
  EXPECT_EQ(dialog->LastStar()->StarIndex(), 5);
  EXPECT_TRUE(dialog->LastStar()->IsBlinking());

  // Choosing three stars lights the first three and stops the blink.
  std::vector<home_pages::RatingClickableStar*> stars;
  // The stars are collected in visiting order, and the presses below rely on that order matching
  // their numbers. StarIndex counts from 1 and the vector from 0, so stars[2] is the third star.
  dialog->gameObject()->VisitHierarchy(true, [&](engine::GameObject* o) {
    if (auto* s = o->GetComponent<home_pages::RatingClickableStar>()) stars.push_back(s);
    return true;
  });
  ASSERT_EQ(stars.size(), 5u);
  stars[2]->StarButton()->Press();
  for (auto* s : stars) EXPECT_EQ(s->IsLit(), s->StarIndex() <= 3) << s->StarIndex();
  EXPECT_FALSE(dialog->LastStar()->IsBlinking());

  // One star: closed, no store page, and the prompt never comes back.
  stars[0]->StarButton()->Press();
  dialog->RateButton()->Press();
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(System().HasGotoTheMarket());
  // 600 s is past the gap and only one prompt was shown today, so the refusal comes from the mark.
  AdvanceWallClock(std::chrono::seconds(600));
  EXPECT_FALSE(System().CanShowRatingNow());
}

TEST_F(Rating, FiveStarsInTheDialogOpenTheStorePage) {
  EnterHome();
  SetRuns(20);
  System().CheckAndShowRating();
  StepFrames(1);
  // The choice is written straight into the model, which shows that the rate button answers by the
  // model's value and not by the star widgets.
  System().Model().CurrentRatingStar(5);
  Dialog()->RateButton()->Press();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], framework::GameConfig::GooglePlayURL);
}

TEST_F(Rating, TheRatingPageAnswersByTheStarsTouched) {
  EnterHome();
  struct Case {
    int touched;  // position of the star touched, -1: none
    bool store;
    const char* toast;  // nothing when empty
    bool staysOpen;
  };
  // Positions count from 0: position 2 is three stars and only thanks the player, position 3 is
  // four stars and opens the store.
  const Case cases[] = {{-1, false, "please_select_grade", true},
                        {0, false, "thank_evaluate", false},
                        {2, false, "thank_evaluate", false},
                        {3, true, "", false},
                        {4, true, "", false}};
  for (const Case& c : cases) {
    // The record of opened addresses grows over the cases, so it is emptied before each one.
    opened.clear();
    auto* page = Open<home_pages::HomeEvaluatePage>(UIName::HomeEvaluatePage);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->StarStrips().size(), 5u);
    // A page opened after an earlier case must start without that case's stars.
    EXPECT_EQ(page->Star(), 0);
    engine::ui::PointerEventData e;
    if (c.touched >= 0) page->StarStrips()[c.touched]->OnPointerDown(e);
    page->EvaluateButton()->Press();
    StepFrames(1);
    EXPECT_EQ(!opened.empty(), c.store) << c.touched;
    if (*c.toast) {
      EXPECT_EQ(ToastText(), framework::LocalizationManager::Instance().GetTextByTag(c.toast)) << c.touched;
    }
    EXPECT_EQ(IsOpen(UIName::HomeEvaluatePage), c.staysOpen) << c.touched;
    // Only the case without a star leaves the page open. It is closed here so that the next case
    // opens it afresh.
    if (c.staysOpen) page->Close();
    StepFrames(1);
  }
  EXPECT_FALSE(App::Instance().GetSystem<RatingSystem>().HasGotoTheMarket());  // the page never marks it
}

TEST_F(Rating, SlidingFromTheFifthStarBackToTheSecondLightsTwo) {
  EnterHome();
  auto* page = Open<home_pages::HomeEvaluatePage>(UIName::HomeEvaluatePage);
  ASSERT_NE(page, nullptr);
  engine::ui::PointerEventData e;
  // The pointer enters positions 4, 3, 2 and 1. The last one entered decides, so the rating falls
  // to 2 and positions 0 and 1 stay lit.
  for (int i = 4; i >= 1; --i) page->StarStrips()[i]->OnPointerEnter(e);
  EXPECT_EQ(page->Star(), 2);
  for (const auto& star : page->StarStrips()) EXPECT_EQ(star->IsLit(), star->Index() <= 1) << star->Index();
}

}  // namespace
}  // namespace home_pages_test
