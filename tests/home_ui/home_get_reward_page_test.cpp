// The reward page: it grants what it is given once, at opening; lists the rewards as rows that pop
// in one after the other; queues the level-up page; runs its close action after closing. A second
// page asked for while one is open is refused and grants nothing; Open queues it instead.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "home/player_system.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_get_reward_page.h"
#include "home_ui/home_ui_nodes.h"
#include "support/home_page_fixture.h"

namespace {

using framework::App;
using framework::RewardData;
using framework::UIManager;
using framework::UIName;
using home::RewardGetType;
using home_ui::HomeGetRewardPage;

class RewardPage : public test_support::HomePageFixture {
 protected:
  int Coins() { return App::Instance().CurrencyModel().CoinNum(); }
  int Diamonds() { return App::Instance().CurrencyModel().Diamond(); }
  HomeGetRewardPage* Page() { return Opened<HomeGetRewardPage>(UIName::HomeGetRewardPage); }
  void Show(std::vector<RewardData> rewards, std::function<void()> onClosed = nullptr) {
    UIManager::Instance()->Show(UIName::HomeGetRewardPage,
                                HomeGetRewardPage::Params(std::move(rewards), "MainLineTask", RewardGetType::System,
                                                          std::move(onClosed)));
  }
  int ShownRows(HomeGetRewardPage* page) {
    int n = 0;
    for (engine::GameObject* row : page->GoodsObjects()) n += row->transform()->GetChild(0)->gameObject()->activeSelf();
    return n;
  }
  int Count(const std::vector<std::string>& list, const std::string& what) {
    int n = 0;
    for (const auto& s : list) n += s == what;
    return n;
  }
};

TEST_F(RewardPage, GrantsAtOpeningAndPopsTheRowsInOneAfterTheOther) {
  EnterHome();
  const int coins = Coins(), diamonds = Diamonds();
  const int soundsBefore = Count(OneShots(), "GetReward");
  Show({{1, 500}, {2, 20}, {3, 5}, {5, 2}, {1, 12000}});
  HomeGetRewardPage* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Coins(), coins + 12500);
  EXPECT_EQ(Diamonds(), diamonds + 20);
  ASSERT_EQ(page->GoodsObjects().size(), 5u);
  EXPECT_EQ(page->StripAt(0)->Number()->text(), "x500");
  EXPECT_EQ(page->StripAt(4)->Number()->text(), "x12K");
  // The sound plays once, as the first row appears; the rest follow 0.1 s apart.
  EXPECT_EQ(Count(OneShots(), "GetReward"), soundsBefore + 1);
  EXPECT_EQ(ShownRows(page), 1);
  EXPECT_NEAR(page->GoodsObjects()[0]->transform()->localScale.x, HomeGetRewardPage::kPopScale, 1e-3f);
  StepSeconds(0.25f);
  EXPECT_EQ(ShownRows(page), 3);
  StepSeconds(0.3f);
  EXPECT_EQ(ShownRows(page), 5);
  EXPECT_TRUE(page->PopInDone());
  StepSeconds(0.6f);
  for (engine::GameObject* row : page->GoodsObjects()) EXPECT_NEAR(row->transform()->localScale.x, 1.0f, 1e-3f);
  EXPECT_EQ(Count(OneShots(), "GetReward"), soundsBefore + 1);
  // Nothing is granted again while the page stays or when it closes.
  Click(page->CloseButton());
  StepFrames(2);
  EXPECT_EQ(Page(), nullptr);
  EXPECT_EQ(Coins(), coins + 12500);
}

TEST_F(RewardPage, ASecondPageWhileOneIsOpenIsRefusedOpenQueuesItInstead) {
  EnterHome();
  const int coins = Coins();
  int closed = 0;
  Show({{1, 100}}, [&] { ++closed; });
  HomeGetRewardPage* first = Page();
  ASSERT_NE(first, nullptr);
  Show({{1, 1000}});
  EXPECT_EQ(Page(), first);
  EXPECT_EQ(Coins(), coins + 100);  // the refused copy granted nothing

  HomeGetRewardPage::Open({{1, 50}}, "Patrol", RewardGetType::AD);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(UIManager::Instance()->WaitQueueCount(), 1);
  StepFrames(2);
  Click(first->CloseButton());
  EXPECT_EQ(closed, 1);
  StepFrames(2);
  HomeGetRewardPage* second = Page();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Rewards(), (std::vector<RewardData>{{1, 50}}));
  EXPECT_EQ(Coins(), coins + 150);
  // The mask closes it too; closing twice runs nothing twice.
  engine::GameObject* mask = home_ui::FindNode(second->gameObject(), "_maskButton");
  ASSERT_NE(mask, nullptr);
  Click(mask->GetComponent<engine::ui::Button>());
  second->Close();
  StepFrames(2);
  EXPECT_EQ(Page(), nullptr);
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardPage, MissingParametersGrantNothing) {
  EnterHome();
  const int coins = Coins();
  UIManager::Instance()->Show(UIName::HomeGetRewardPage, {std::vector<RewardData>{{1, 100}}});
  ASSERT_NE(Page(), nullptr);
  EXPECT_TRUE(Page()->GoodsObjects().empty());
  Page()->Close();
  UIManager::Instance()->Show(UIName::HomeGetRewardPage, {std::string("oops"), std::string("x"), RewardGetType::System});
  EXPECT_EQ(Coins(), coins);
}

TEST_F(RewardPage, AGoodsKindThatCannotBeGrantedIsReportedAndThePageStillOpens) {
  EnterHome();
  const int coins = Coins();
  Show({{1, 10}, {7, 5}, {1, 20}});  // 7: battle experience, which no home grant handles
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Coins(), coins + 10);  // the entries before the failing one stay granted
  EXPECT_EQ(Page()->GoodsObjects().size(), 3u);
}

TEST_F(RewardPage, ALevelUpFromTheRewardQueuesTheLevelUpPage) {
  EnterHome();
  auto& player = App::Instance().GetSystem<home::PlayerSystem>();
  const int level = player.PlayerLevel->Value();
  Show({{4, 100000}});
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(player.PlayerLevel->Value(), level + 1);
  EXPECT_TRUE(player.IsUpgrade);
  EXPECT_EQ(UIManager::Instance()->WaitQueueCount(), 0);  // queued once the rows are in
  StepSeconds(0.2f);
  EXPECT_EQ(UIManager::Instance()->WaitQueueCount(), 1);
}

}  // namespace
