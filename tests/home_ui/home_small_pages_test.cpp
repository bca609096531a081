// The small home pages: the level-up page that grants its level's rewards once and follows the
// reward page, the feature notices that unlock their features one after the other, and the
// currency fly of coin and diamond gains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "home/function_open_data.h"
#include "home/function_open_system.h"
#include "home/player_level_data.h"
#include "home/player_system.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_currency_anim_page.h"
#include "home_ui/home_get_reward_page.h"
#include "home_ui/home_player_upgrade_page.h"
#include "home_ui/home_unlock_tip_page.h"
#include "home_ui/home_ui_nodes.h"
#include "support/home_page_fixture.h"

namespace {

using framework::App;
using framework::RewardData;
using framework::UIManager;
using framework::UIName;
using home_ui::HomeCurrencyAnimPage;
using home_ui::HomeGetRewardPage;
using home_ui::HomePlayerUpgradePage;

// Fixture for pages that come and go by themselves. Coins and Player go through App on each call,
// so a test can compare balances taken at different moments, and CurrencyPages finds pages that
// can be open several at a time.
class SmallPages : public test_support::HomePageFixture {
 protected:
  int Coins() { return App::Instance().CurrencyModel().CoinNum(); }
  home::PlayerSystem& Player() { return App::Instance().GetSystem<home::PlayerSystem>(); }
  // Walks the whole Tip group because two gains give two pages. A page whose object is already
  // being destroyed is left out, so an empty result means that none is still showing. The pointers
  // are not owned and go stale once their page closes.
  std::vector<HomeCurrencyAnimPage*> CurrencyPages() {
    std::vector<HomeCurrencyAnimPage*> out;
    for (framework::UIBase<>* page : UIManager::Instance()->GetUIGroup(framework::UIGroupName::Tip)->UIBases())
      if (auto* p = dynamic_cast<HomeCurrencyAnimPage*>(page); p && !p->gameObject()->IsDestroying()) out.push_back(p);
    return out;
  }
};

TEST_F(SmallPages, ALevelUpFromARewardFollowsThePageAndGrantsItsLevelOnce) {
  EnterHome();
  const int level = Player().PlayerLevel->Value();
  const home::PlayerUpgradData* row = home::PlayerUpgradDataConfig::Instance().GetConfigByID(level + 1);
  ASSERT_NE(row, nullptr);
  // Adds up just goods 1, the id under which a coin gain is reported, so that the level's other
  // rewards do not disturb the coin check.
  int levelCoins = 0;
  for (const RewardData& r : row->RewardDatas) levelCoins += r.GoodsID == 1 ? r.Count : 0;

  // Starts false, so the check after the click also fails when the close action never runs. The
  // action writes to this local by reference and must therefore run before the test ends.
  bool upgradeOpenWhenClosed = false;
  HomeGetRewardPage::Open({{4, 100000}}, "Test", home::RewardGetType::System, [&] {
    upgradeOpenWhenClosed = Opened<HomePlayerUpgradePage>(UIName::HomePlayerUpgradePage) != nullptr;
  });
  StepSeconds(0.3f);
  // Read with the reward page open and before its close, so the difference measured later is the
  // level's own coins.
  const int coins = Coins();
  Click(Opened<HomeGetRewardPage>(UIName::HomeGetRewardPage)->CloseButton());
  // The level-up page opened by the close, before the close action ran.
  EXPECT_TRUE(upgradeOpenWhenClosed);
  auto* upgrade = Opened<HomePlayerUpgradePage>(UIName::HomePlayerUpgradePage);
  ASSERT_NE(upgrade, nullptr);
  EXPECT_FALSE(Player().IsUpgrade);
  EXPECT_EQ(upgrade->LevelText()->text(), std::to_string(level + 1));
  EXPECT_NE(upgrade->LevelTip()->text().find(std::to_string(level + 1)), std::string::npos);
  EXPECT_EQ(upgrade->Rewards(), row->RewardDatas);
  EXPECT_EQ(upgrade->Rows().size(), row->RewardDatas.size());
  EXPECT_EQ(Coins(), coins + levelCoins);

  // Closing it refreshes the main HUD's feature buttons (the new-player button before day 8).
  engine::GameObject* hud = UIManager::Instance()->GetOpened(UIName::HomeMainUI)->gameObject();
  engine::GameObject* newHand = home_ui::FindNode(hud, "_newHandButton");
  ASSERT_NE(newHand, nullptr);
  // Hidden by hand: when the button is active again after the close, the refresh must have done
  // it.
  newHand->SetActive(false);
  // A second request for the same level-up grants nothing and closes on its first frame.
  Click(upgrade->CloseButton());
  EXPECT_TRUE(newHand->activeSelf());
  StepFrames(2);
  // Queueing and opening are separate steps: this call puts the page in the wait queue, and
  // PopUpDeQueueUI opens the next one waiting.
  UIManager::Instance()->EnterWaitPopQueue(UIName::HomePlayerUpgradePage);
  UIManager::Instance()->PopUpDeQueueUI();
  auto* copy = Opened<HomePlayerUpgradePage>(UIName::HomePlayerUpgradePage);
  ASSERT_NE(copy, nullptr);
  // Checked before another frame runs, because the copy closes itself on its first frame and the
  // pointer must not be used after that.
  EXPECT_FALSE(copy->Granted());
  StepFrames(2);
  EXPECT_EQ(Opened<HomePlayerUpgradePage>(UIName::HomePlayerUpgradePage), nullptr);
  EXPECT_EQ(Coins(), coins + levelCoins);
}

TEST_F(SmallPages, TwoReachableFeaturesGiveTwoNoticesEachUnlockingItsOwn) {
  EnterHome();
  const home::FunctionOpenData* a = home::FunctionOpenDataConfig::Instance().GetConfigByID(1);
  const home::FunctionOpenData* b = home::FunctionOpenDataConfig::Instance().GetConfigByID(3);
  ASSERT_TRUE(a && b);
  // Both features have to start locked, otherwise the unlock checks below would pass without the
  // notices doing anything.
  ASSERT_FALSE(home::FunctionOpenSystem::DetectIsUnlockSystemByID(1));
  ASSERT_FALSE(home::FunctionOpenSystem::DetectIsUnlockSystemByID(3));
  UIManager::Instance()->EnterWaitPopQueue(UIName::HomeUnlockTipPage, {a});
  UIManager::Instance()->EnterWaitPopQueue(UIName::HomeUnlockTipPage, {b});
  // One call opens one notice. The second stays queued until the first is closed, which is why
  // feature 3 is still locked while feature 1 is already open.
  UIManager::Instance()->PopUpDeQueueUI();
  auto* first = Opened<home_ui::HomeUnlockTipPage>(UIName::HomeUnlockTipPage);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(home::FunctionOpenSystem::DetectIsUnlockSystemByID(1));
  EXPECT_FALSE(home::FunctionOpenSystem::DetectIsUnlockSystemByID(3));
  EXPECT_FALSE(first->NameText()->text().empty());
  StepFrames(6);
  Click(first->CloseButton());
  StepFrames(1);
  auto* second = Opened<home_ui::HomeUnlockTipPage>(UIName::HomeUnlockTipPage);
  ASSERT_NE(second, nullptr);
  // Both notices share one UI name, so the id is what tells the second notice from a first one
  // that never closed.
  EXPECT_EQ(second->Data().InitID, 3);
  EXPECT_TRUE(home::FunctionOpenSystem::DetectIsUnlockSystemByID(3));
}

TEST_F(SmallPages, CoinGainsInTheHomeFlyTenIconsToTheHeaderAndTheCopyGoesAfterFourSeconds) {
  EnterHome();
  App::Instance().CurrencyModel().AddCoin(100, "test");
  App::Instance().CurrencyModel().AddDiamond(5);
  std::vector<HomeCurrencyAnimPage*> pages = CurrencyPages();
  ASSERT_EQ(pages.size(), 2u);  // each gain its own copy, both at once
  // The pages stand in the order of the gains: the coin gain was made first, so index 0 holds
  // goods 1 with count 100.
  EXPECT_EQ(pages[0]->RewardDatas(), (std::vector<RewardData>{{1, 100}}));
  EXPECT_EQ(pages[0]->FlyingIcons(), HomeCurrencyAnimPage::kIcons);
  // Counted while both pages are up. A close that took the next page from the queue would make the
  // later count smaller.
  const int queued = UIManager::Instance()->WaitQueueCount();
  StepSeconds(2.5f);
  EXPECT_EQ(pages[0]->FlyingIcons(), 0);  // every icon has reached the counter and gone
  // 2.5 + 1.6 = 4.1 seconds in all, just past the four seconds a copy lasts; at 2.5 seconds the
  // page was still there with its icons gone.
  StepSeconds(1.6f);
  EXPECT_TRUE(CurrencyPages().empty());
  EXPECT_EQ(UIManager::Instance()->WaitQueueCount(), queued);  // its close opened nothing
}

}  // namespace
