// The shop pages headless in the home scene: the tabs and panels, the rows' ways of paying, the
// confirmation page's yes and no, the chest rows and the chest opening page, the diamond store and
// chest reward dialogs, and the daily store's day change.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <algorithm>
#include <memory>
#include <optional>

#include "engine/console.h"
#include "engine/render/graphics.h"
#include "engine/resources.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/dialog.h"
#include "framework/floating_window.h"
#include "framework/localization_manager.h"
#include "framework/ui_manager.h"
#include "home/achievement_system.h"
#include "home/activity_system.h"
#include "home/equip_system.h"
#include "home/function_open_system.h"
#include "home/got_equip_controller.h"
#include "home/month_card_system.h"
#include "home/shop_system.h"
#include "home/store_data.h"
#include "home/task_system.h"
#include "home/user_purchase_habit_system.h"
#include "home/daily_shop_data.h"
#include "home/treasure_chest_data.h"
#include "home_pages/commodity_strip.h"
#include "support/temp_asset_root.h"
#include "home_pages/diamond_store_dialog.h"
#include "battle_ui/screens_bridge.h"
#include "framework/game_bridge.h"
#include "home_pages/home_bag_ui.h"
#include "home_pages/home_open_bag_page.h"
#include "home_pages/home_shop_goods_page.h"
#include "home_pages/home_shop_ui.h"
#include "home_pages/reward_table.h"
#include "home_pages/shop_components.h"
#include "home_pages/store_chest_reward_dialog.h"
#include "home_pages/treasure_chest_strip.h"
#include "home_ui/home_equip_ui.h"
#include "home_ui/home_get_reward_page.h"
#include "home_ui/mutex_button.h"
#include "services/ad_mudule.h"
#include "support/home_page_fixture.h"
#include "support/analytics_records.h"
#include "support/screen_pictures.h"

namespace {

using framework::App;
using framework::RewardData;
using framework::UIName;
using home::PayType;
using home::TreasureType;
using home_pages::CommodityStrip;
using home_pages::HomeShopUI;
using home_pages::StoreState;

// A rewarded ad that is ready or not and completes as told.
class FakeAd : public services::IAD {
 public:
  // This is only the answer to IsRewardedAdReady. ShowRewardedAd does not look at it, so the code
  // under test has to ask before it shows an ad.
  bool ready = true;
  // Handed to the callback of a rewarded ad: true when the player watched to the end, false when
  // the ad was broken off.
  bool completes = true;
  // Counts rewarded ads only, and counts those that did not complete too.
  int shown = 0;
  void ShowBanner() override {}
  void HideBanner() override {}
  bool IsBannerShowing() override { return false; }
  void ShowInterstitialAds(std::string_view, services::AdCallback cb) override { if (cb) cb(true); }
  // The callback runs inside this call, so the result of an ad is already handled when
  // ShowRewardedAd returns.
  void ShowRewardedAd(std::string_view, services::AdCallback cb) override {
    ++shown;
    if (cb) cb(completes);
  }
  bool IsInterstitialReady() override { return true; }
  bool IsRewardedAdReady() override { return ready; }
  void ShowMRec() override {}
  void HideMRec() override {}
  bool IsMRecShowing() override { return false; }
};

// Every test starts in the home scene with the fake ad installed. The helpers reach the pages by
// name and the counts through the app's systems, so a test can set a balance, click and compare.
class ShopPages : public test_support::HomePageFixture {
 protected:
  void SetUp() override {
    HomePageFixture::SetUp();
    auto ad = std::make_unique<FakeAd>();
    // The plain pointer is taken before the ownership moves to the delegate. The local variable
    // hides the member of the same name, hence the explicit this.
    this->ad = ad.get();
    services::IADDelegate::SetDelegate(std::move(ad));
    // The shop's components are registered before the home scene is entered, so they are known by
    // the time a page needs them.
    home_pages::RegisterShopComponents();
    EnterHome();
  }
  void TearDown() override {
    // The fake is given up here, before the base fixture closes down. The member ad must not be
    // used after this line.
    services::IADDelegate::SetDelegate(nullptr);
    HomePageFixture::TearDown();
  }

  framework::UIManager& pages() { return *framework::UIManager::Instance(); }
  framework::AppCurrencyModel& currency() { return App::Instance().CurrencyModel(); }
  home::ShopSystem& shop() { return App::Instance().GetSystem<home::ShopSystem>(); }
  // The model is changed by a difference: with 100 held and 29 wanted, -71 is added. Coins are set
  // the same way below.
  void SetDiamonds(int n) { currency().AddDiamond(n - currency().Diamond()); }
  void SetCoins(int n) { currency().AddCoin(n - currency().CoinNum()); }
  int OwnedEquipment() { return App::Instance().GetSystem<home::EquipSystem>().GotEquip().Count(); }

  // Without parameters the page gets no requested state, which is not the same as asking for
  // StoreState::Null. The result is null when the page did not open, so tests check it before use.
  HomeShopUI* OpenShop(framework::UIParams params = {}) {
    pages().Show(UIName::HomeShopUI, std::move(params));
    StepFrames(2);
    return Opened<HomeShopUI>(UIName::HomeShopUI);
  }
  home_ui::HomeGetRewardPage* RewardPage() { return Opened<home_ui::HomeGetRewardPage>(UIName::HomeGetRewardPage); }
  // Does nothing when no reward page is open. Tests close the page between purchases so that a
  // later look for it cannot find the one from an earlier purchase.
  void CloseRewardPage() {
    if (auto* page = RewardPage()) page->Close();
    StepFrames(2);
  }
  std::string ToastText() {
    framework::FloatingWindow* toast = framework::FloatingWindow::Instance();
    // A missing toast or text gives an empty string, so a comparison fails instead of crashing.
    return toast && toast->_text ? toast->_text->text() : std::string();
  }
  static std::string Text(std::string_view tag) { return framework::LocalizationManager::Instance().GetTextByTag(tag); }
  // The first daily row paid in that currency.
  CommodityStrip* DailyRow(HomeShopUI* page, PayType pay) {
    // Rows without goods are passed over because callers read the type of the goods. Null means
    // that today's offers have no row with this way of paying.
    for (CommodityStrip* row : page->DailyRows())
      if (row->Data.PayType == pay && row->Goods()) return row;
    return nullptr;
  }
  // Null when the table has no chest of this type.
  home_pages::TreasureChestStrip* Chest(HomeShopUI* page, TreasureType type) {
    for (auto* row : page->TreasureRows())
      if (row->Type() == type) return row;
    return nullptr;
  }
  FakeAd* ad = nullptr;
};

TEST_F(ShopPages, PanelsFollowTheRequestedStateAndTabsTheUnlockLevel) {
  struct Case {
    int progress;
    bool bag, diamond, daily;
  };
  // Progress 0 leaves the bag and daily tabs locked, 1 opens the bag, 2 still keeps the daily tab
  // locked and 5 has both open.
  for (const Case& c : {Case{0, false, false, false}, Case{1, true, false, false}, Case{2, true, true, false},
                        Case{5, true, true, true}}) {
    // The progress is set before the page opens, and the page is closed after each case, so every
    // case is judged on a fresh opening.
    shop().StoreUnlockProgress->Value(c.progress);
    HomeShopUI* page = OpenShop();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->State(), StoreState::Diamond) << "no argument: the diamond panel";
    EXPECT_TRUE(page->DiamondStore()->activeSelf());
    EXPECT_FALSE(page->DailyStore()->activeSelf());
    EXPECT_EQ(page->BagTab()->enabled(), c.bag) << c.progress;
    EXPECT_TRUE(page->DiamondTab()->enabled()) << c.progress << ": the store it opened on stays reachable";
    EXPECT_EQ(page->DailyTab()->enabled(), c.daily) << c.progress;
    EXPECT_EQ(page->LockBag()->activeSelf(), !c.bag);
    EXPECT_FALSE(page->LockDiamond()->activeSelf());
    EXPECT_EQ(page->LockDaily()->activeSelf(), !c.daily);
    page->Close();
    StepFrames(1);
  }

  // Opened on the chests with only the bag open: the bag and back to the chests.
  shop().StoreUnlockProgress->Value(1);
  // At progress 1 the diamond tab is reachable only because the page was opened on it. The test
  // leaves it for the bag and comes back, to show that this lasts after the first switch.
  HomeShopUI* page = OpenShop({StoreState::Diamond});
  Click(page->BagTab()->Button);
  StepFrames(2);
  EXPECT_TRUE(page->BagStore()->activeSelf());
  Click(page->DiamondTab()->Button);
  StepFrames(2);
  EXPECT_TRUE(page->DiamondStore()->activeSelf()) << "the chests can be reached again";
  EXPECT_FALSE(page->LockDiamond()->activeSelf());
  EXPECT_FALSE(page->DailyTab()->enabled()) << "a store neither open nor opened on stays locked";
  page->Close();
  StepFrames(1);

  shop().StoreUnlockProgress->Value(0);
  // At progress 0 every tab would be locked, yet the requested state still decides which panel
  // shows.
  page = OpenShop({StoreState::Bag});
  EXPECT_TRUE(page->BagStore()->activeSelf()) << "the panel shows though its tab is locked";
  EXPECT_TRUE(page->BagTab()->IsSelectedLook());
  page->Close();
  StepFrames(1);
  // An explicit Null selects no panel and no tab, unlike a missing argument, which falls back to
  // the diamond panel.
  page = OpenShop({StoreState::Null});
  EXPECT_FALSE(page->BagStore()->activeSelf() || page->DiamondStore()->activeSelf() || page->DailyStore()->activeSelf());
  EXPECT_FALSE(page->BagTab()->IsSelectedLook() || page->DiamondTab()->IsSelectedLook() || page->DailyTab()->IsSelectedLook());
}

// A chest row of no known kind is hidden with an error; the rows after it and the daily store are
// still filled (its error used to stop the shop's filling half way).
TEST_F(ShopPages, AChestRowOfNoKnownKindIsHiddenAndTheRestOfTheShopFills) {
  shop().StoreUnlockProgress->Value(5);
  std::optional<nlohmann::json> chests = engine::Resources::LoadJson("config/TreasureChestDataConfig.json");
  // Three rows are needed: one before the changed row, the changed row itself, and one after it to
  // show that filling goes on.
  ASSERT_TRUE(chests && chests->size() >= 3);
  (*chests)[1]["Type"] = 9;
  {
    // The temporary root holds the changed table and lives only to the end of this block, so the
    // table has to be loaded inside it.
    test_support::TempAssetRoot root;
    root.Write("config/TreasureChestDataConfig.json", chests->dump());
    // The table is held as a single instance. It is freed first so that the next call reads the
    // changed file, and the shop then works from that loaded copy after the root is gone.
    home::TreasureChestDataConfig::FreeInstance();
    home::TreasureChestDataConfig::Instance();
  }
  std::vector<std::string> errors;
  // The sink writes into a local vector. The previous one is put back directly after the shop
  // opens and before the next assertion, because a failed assertion leaves the test at once and
  // would leave the sink pointing at a dead vector.
  auto previous = engine::Console::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  HomeShopUI* page = OpenShop({StoreState::Diamond});
  engine::Console::SetSink(previous);
  ASSERT_NE(page, nullptr);
  ASSERT_GE(page->TreasureRows().size(), 3u);
  EXPECT_FALSE(page->TreasureRows()[1]->gameObject()->activeSelf());
  EXPECT_TRUE(page->TreasureRows()[2]->gameObject()->activeSelf());
  // The row after the hidden one must still carry its own entry, so a skipped row may not shift
  // the ones behind it.
  EXPECT_EQ(page->TreasureRows()[2]->Type(), static_cast<TreasureType>((*chests)[2]["Type"].get<int>()));
  EXPECT_NE(DailyRow(page, PayType::Coin), nullptr) << "the daily store is filled after the chests";
  // The message counts rows from 1, so index 1 is reported as row 2. It must come exactly once.
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.find("chests row 2 cannot be shown: type") != std::string::npos; }),
            1)
      << testing::PrintToString(errors);
  // The table with type 9 is dropped so that later tests do not work from it.
  home::TreasureChestDataConfig::FreeInstance();
}

TEST_F(ShopPages, ClickingAnOpenTabSwitchesThePanel) {
  // Progress 3 is enough for the daily tab. The click goes through the tab's real button, so a
  // locked tab would not switch the panel.
  shop().StoreUnlockProgress->Value(3);
  HomeShopUI* page = OpenShop();
  Click(page->DailyTab()->Button);
  StepFrames(2);
  EXPECT_EQ(page->State(), StoreState::Dilay);
  EXPECT_TRUE(page->DailyStore()->activeSelf());
  EXPECT_FALSE(page->DiamondStore()->activeSelf());
  EXPECT_TRUE(page->DailyTab()->IsSelectedLook());
  EXPECT_FALSE(page->DiamondTab()->IsSelectedLook());
}

TEST_F(ShopPages, EveryRowIsFilledFromTheTables) {
  // The expected numbers come from the same tables the page reads, so a change of the shop's
  // contents does not break this test.
  HomeShopUI* page = OpenShop();
  const auto& store = home::StoreDataConfig::Instance();
  EXPECT_EQ(page->DiamondRows().size(), store.GetStoreDataByType(home::StoreType::Diamond).size());
  EXPECT_EQ(page->CoinRows().size(), store.GetStoreDataByType(home::StoreType::Coin).size());
  EXPECT_EQ(page->TicketRows().size(), store.GetStoreDataByType(home::StoreType::RefreshTicket).size());
  EXPECT_EQ(page->TreasureRows().size(), home::TreasureChestDataConfig::Instance().All().size());
  const auto daily = home::DailyShopDataConfig::Instance().GetDailyShopData();
  // An assertion and not an expectation, because the loop below indexes the rows by the offers'
  // positions.
  ASSERT_EQ(page->DailyRows().size(), daily.size());
  for (size_t i = 0; i < daily.size(); ++i) EXPECT_EQ(page->DailyRows()[i]->Data.GoodsID, daily[i].GoodsID);
  EXPECT_EQ(page->DailyRows()[0]->Data.PayType, PayType::Free);
  EXPECT_TRUE(page->DailyRows()[0]->FreeButton()->gameObject()->activeSelf());
  for (CommodityStrip* row : page->DiamondRows()) {
    EXPECT_TRUE(row->ShopButton()->gameObject()->activeSelf()) << "real-money rows show the shop button";
    EXPECT_TRUE(row->DoubleTip()->activeSelf()) << "first purchase doubles";
  }
}

TEST_F(ShopPages, TheConfirmationPageSpendsExactlyThePriceOrNothing) {
  HomeShopUI* page = OpenShop({StoreState::Dilay});
  CommodityStrip* row = DailyRow(page, PayType::Diamond);
  ASSERT_NE(row, nullptr);
  // The price is fixed on the row's own data, so the test does not depend on today's offer. It
  // must be set before Buy, as the confirmation page shows it.
  row->Data.Price = 30;

  // Too little: the toast, the page stays, nothing is spent or granted.
  SetDiamonds(29);
  row->Buy();
  StepFrames(2);
  auto* confirm = Opened<home_pages::HomeShopGoodsPage>(UIName::HomeShopGoodsPage);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->IsEquip(), row->Goods()->Type == framework::GoodType::Equip);
  EXPECT_EQ((confirm->IsEquip() ? confirm->EquipNode()->Price() : confirm->GoodsNode()->Price())->text(), "x30");
  // Equipment and other goods use different parts of the page, so the button is taken from the
  // part in use. The same button serves for both clicks because the refused purchase leaves the
  // page open.
  auto* buy = confirm->IsEquip() ? confirm->EquipNode()->ShopButton() : confirm->GoodsNode()->ShopButton();
  Click(buy);
  StepFrames(2);
  EXPECT_EQ(currency().Diamond(), 29);
  EXPECT_EQ(row->Data.BuyCount(), 0);
  EXPECT_EQ(RewardPage(), nullptr);
  EXPECT_EQ(ToastText(), Text("lack_of_diamonds"));
  EXPECT_NE(Opened<home_pages::HomeShopGoodsPage>(UIName::HomeShopGoodsPage), nullptr);

  // Exactly the price: bought, 0 left, the page closes and the reward page grants once.
  SetDiamonds(30);
  Click(buy);
  StepFrames(2);
  // 30 - 30 leaves 0. The buy count rises only here, not at the refused click above.
  EXPECT_EQ(currency().Diamond(), 0);
  EXPECT_EQ(row->Data.BuyCount(), 1);
  EXPECT_EQ(Opened<home_pages::HomeShopGoodsPage>(UIName::HomeShopGoodsPage), nullptr);
  ASSERT_NE(RewardPage(), nullptr);
  // A list with one entry: the row's reward must be neither doubled nor granted a second time.
  EXPECT_EQ(RewardPage()->Rewards(), std::vector<RewardData>{row->RewardData()});
  EXPECT_TRUE(row->AlreadyBuy()->activeSelf()) << "a daily offer is bought once a day";
}

TEST_F(ShopPages, SayingNoSpendsNothingAndAFractionIsTestedWhole) {
  HomeShopUI* page = OpenShop({StoreState::Dilay});
  CommodityStrip* row = DailyRow(page, PayType::Coin);
  ASSERT_NE(row, nullptr);
  SetCoins(5000);
  row->Buy();
  StepFrames(2);
  auto* confirm = Opened<home_pages::HomeShopGoodsPage>(UIName::HomeShopGoodsPage);
  ASSERT_NE(confirm, nullptr);
  // Closing the page is the answer no. Opening it must not have reserved or spent any of the 5000
  // coins.
  confirm->Close();
  StepFrames(2);
  EXPECT_EQ(currency().CoinNum(), 5000);
  EXPECT_EQ(row->Data.BuyCount(), 0);
  EXPECT_EQ(RewardPage(), nullptr);

  // 29.5 is more than 29 coins; with 30 the whole 29 is spent.
  row->Data.Price = 29.5f;
  SetCoins(29);
  row->Buy();
  StepFrames(2);
  confirm = Opened<home_pages::HomeShopGoodsPage>(UIName::HomeShopGoodsPage);
  ASSERT_NE(confirm, nullptr);
  // Shop is called directly on the page. After the refusal the same page is used again with 30
  // coins, so a refusal must leave it open and ready.
  confirm->Shop();
  EXPECT_EQ(currency().CoinNum(), 29);
  EXPECT_EQ(ToastText(), Text("coin_have_not"));
  SetCoins(30);
  confirm->Shop();
  StepFrames(2);
  // 30 passes the test against 29.5 and the fraction is dropped from what is spent: 30 - 29 = 1.
  EXPECT_EQ(currency().CoinNum(), 1);
  EXPECT_EQ(row->Data.BuyCount(), 1);
}

TEST_F(ShopPages, TheDailyFreeOfferIsTakenOnceFreeThenForAnAd) {
  HomeShopUI* page = OpenShop({StoreState::Dilay});
  CommodityStrip* free = page->DailyRows()[0];
  // Two purchases a day are needed here: the first is free and the second costs an ad.
  ASSERT_EQ(free->Data.BuyTimes, 2);
  Click(free->FreeButton());
  StepFrames(2);
  EXPECT_EQ(ad->shown, 0);
  EXPECT_EQ(free->Data.BuyCount(), 1);
  ASSERT_NE(RewardPage(), nullptr);
  // Closed so that the check after the broken-off ad looks for a new reward page and not this one.
  CloseRewardPage();
  EXPECT_TRUE(free->ADButton()->gameObject()->activeSelf());

  ad->completes = false;
  Click(free->ADButton());
  StepFrames(2);
  // The ad was shown but answered false, so the count stays at 1 and the ad button can be pressed
  // again.
  EXPECT_EQ(ad->shown, 1);
  EXPECT_EQ(free->Data.BuyCount(), 1) << "an ad that does not complete changes nothing";
  EXPECT_EQ(RewardPage(), nullptr);

  ad->completes = true;
  Click(free->ADButton());
  StepFrames(2);
  EXPECT_EQ(free->Data.BuyCount(), 2);
  EXPECT_TRUE(free->AlreadyBuy()->activeSelf());
  CloseRewardPage();

  // Filled again the same day it is still sold out.
  page->RefreshDailyStore();
  EXPECT_TRUE(page->DailyRows()[0]->AlreadyBuy()->activeSelf());
}

TEST_F(ShopPages, TheAdvancedMonthCardSkipsTheAd) {
  // An hour left on the card makes it active. It is set before the shop opens.
  App::Instance().GetSystem<home::MonthCardSystem>().CountDownData(home::MonthCardType::Advanced).Value(3600);
  HomeShopUI* page = OpenShop({StoreState::Dilay});
  CommodityStrip* free = page->DailyRows()[0];
  // The free purchase is marked as used, so the next one would normally need an ad.
  free->Data.IsBuyTimes->Value(1);
  free->Buy();
  StepFrames(2);
  // The count goes from 1 to 2 without an ad being shown, so the purchase was granted and not just
  // skipped.
  EXPECT_EQ(ad->shown, 0);
  EXPECT_EQ(free->Data.BuyCount(), 2);
}

TEST_F(ShopPages, TheCoinStoresFreeRowGoesOnForDiamonds) {
  HomeShopUI* page = OpenShop();
  CommodityStrip* row = nullptr;
  for (CommodityStrip* r : page->CoinRows())
    if (r->Data.PayType == PayType::Free) row = r;
  ASSERT_NE(row, nullptr);
  // The row goes through three stages: free, then for an ad, then for diamonds. A daily free offer
  // would be sold out after the second, while this row changes its own pay type.
  Click(row->FreeButton());
  StepFrames(2);
  CloseRewardPage();
  Click(row->ADButton());
  StepFrames(2);
  CloseRewardPage();
  EXPECT_EQ(row->Data.PayType, PayType::Diamond);
  EXPECT_TRUE(row->BuyButton()->gameObject()->activeSelf());
  EXPECT_FALSE(row->AlreadyBuy()->activeSelf());
  Click(row->BuyButton());
  StepFrames(2);
  EXPECT_NE(Opened<home_pages::HomeShopGoodsPage>(UIName::HomeShopGoodsPage), nullptr);
}

TEST_F(ShopPages, AChestOpensWithAKeyOrItsPriceAndGrantsOnce) {
  HomeShopUI* page = OpenShop();
  auto* silver = Chest(page, TreasureType::Silver);
  ASSERT_NE(silver, nullptr);
  // The rest of the test needs exactly one key: the first opening uses it up and the later ones
  // have to pay the price.
  ASSERT_EQ(shop().GoldenKey->Value(), 1);
  const int owned = OwnedEquipment();
  Click(silver->LotteryButton());
  StepFrames(2);
  EXPECT_EQ(shop().GoldenKey->Value(), 0);
  auto* opening = Opened<home_pages::HomeOpenBagPage>(UIName::HomeOpenBagPage);
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->Result(), std::vector<RewardData>{RewardData(341, 1)}) << "the first silver chest";
  EXPECT_EQ(OwnedEquipment(), owned + 1);
  EXPECT_EQ(silver->Number()->text(), std::to_string(silver->DiamondPrice())) << "the last key used: the price shows";

  // A tap while the opening page is open pays nothing.
  SetDiamonds(silver->DiamondPrice());
  silver->Lottery();
  EXPECT_EQ(currency().Diamond(), silver->DiamondPrice());

  // The reveal has to finish first, because taps are ignored while it runs.
  StepSeconds(1.5f);
  Click(opening->CloseButtonRef());
  StepFrames(2);
  EXPECT_EQ(Opened<home_pages::HomeOpenBagPage>(UIName::HomeOpenBagPage), nullptr);
  // The equipment was counted just after the click and is counted again after closing, so closing
  // the page must not grant it a second time.
  EXPECT_EQ(OwnedEquipment(), owned + 1) << "granted once";

  // No key, exactly the price: opened, 0 left; then too few: the toast and nothing.
  silver->Lottery();
  StepFrames(2);
  EXPECT_EQ(currency().Diamond(), 0);
  EXPECT_EQ(OwnedEquipment(), owned + 2);
  Opened<home_pages::HomeOpenBagPage>(UIName::HomeOpenBagPage)->Close();
  StepFrames(2);
  silver->Lottery();
  StepFrames(2);
  EXPECT_EQ(Opened<home_pages::HomeOpenBagPage>(UIName::HomeOpenBagPage), nullptr);
  EXPECT_EQ(ToastText(), Text("lack_of_diamonds"));
  EXPECT_EQ(OwnedEquipment(), owned + 2);
}

TEST_F(ShopPages, TenEntriesAreRevealedOneByOneThenSummarised) {
  HomeShopUI* page = OpenShop();
  auto* golden = Chest(page, TreasureType::Golden);
  ASSERT_NE(golden, nullptr);
  SetDiamonds(golden->DiamondPrice());
  const int owned = OwnedEquipment();
  golden->Lottery();
  StepFrames(2);
  auto* opening = Opened<home_pages::HomeOpenBagPage>(UIName::HomeOpenBagPage);
  ASSERT_NE(opening, nullptr);
  ASSERT_EQ(opening->Result().size(), 10u);
  // All ten are owned at once, so a player who leaves during the reveals loses nothing. The page
  // only shows what was already granted.
  EXPECT_EQ(OwnedEquipment(), owned + 10) << "granted before the first reveal";
  EXPECT_TRUE(opening->SkipButton()->gameObject()->activeSelf());
  // One reveal takes less than 1.2 s. Index counts the entries revealed so far.
  StepSeconds(1.2f);
  EXPECT_EQ(opening->Index(), 1);
  // Two taps follow each other at once, but only the first starts a reveal. If the second counted,
  // the index would go on to 3.
  Click(opening->CloseButtonRef());
  Click(opening->CloseButtonRef());  // ignored while the reveal runs
  StepSeconds(1.2f);
  EXPECT_EQ(opening->Index(), 2);
  // Eight more taps take the index from 2 to 10, each with enough time for its reveal.
  for (int i = 2; i < 10; ++i) {
    Click(opening->CloseButtonRef());
    StepSeconds(1.2f);
  }
  EXPECT_EQ(opening->Index(), 10);
  // The last entry does not bring up the summary by itself. It takes one more tap, and a further
  // tap then closes the page.
  EXPECT_FALSE(opening->GridShown());
  Click(opening->CloseButtonRef());
  StepSeconds(1.5f);
  EXPECT_TRUE(opening->GridShown());
  EXPECT_EQ(opening->GridCount(), 10);
  Click(opening->CloseButtonRef());
  StepFrames(2);
  EXPECT_EQ(Opened<home_pages::HomeOpenBagPage>(UIName::HomeOpenBagPage), nullptr);
  EXPECT_EQ(OwnedEquipment(), owned + 10);
}

TEST_F(ShopPages, SkippingShowsTheSummaryAtOnce) {
  HomeShopUI* page = OpenShop();
  auto* golden = Chest(page, TreasureType::Golden);
  SetDiamonds(golden->DiamondPrice());
  golden->Lottery();
  StepFrames(2);
  auto* opening = Opened<home_pages::HomeOpenBagPage>(UIName::HomeOpenBagPage);
  ASSERT_NE(opening, nullptr);
  // The skip comes a few frames after the opening, during the first reveal, so it also has to cut
  // short a running one.
  Click(opening->SkipButton());
  StepFrames(1);
  EXPECT_TRUE(opening->GridShown());
  EXPECT_FALSE(opening->SkipButton()->gameObject()->activeSelf());
  // The summary gets time to settle before the closing tap.
  StepSeconds(1.5f);
  Click(opening->CloseButtonRef());
  StepFrames(2);
  EXPECT_EQ(Opened<home_pages::HomeOpenBagPage>(UIName::HomeOpenBagPage), nullptr);
}

TEST_F(ShopPages, AFreeAdOpeningStartsTheTimer) {
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::ShopSystem);
  HomeShopUI* page = OpenShop();
  auto* normal = Chest(page, TreasureType::Normal);
  ASSERT_NE(normal, nullptr);
  // An ad that is not ready gives the toast only: the timer stays at 0 and the player can try
  // again.
  ad->ready = false;
  Click(normal->AdButton());
  StepFrames(2);
  EXPECT_EQ(ToastText(), Text("ad_not_ready"));
  EXPECT_EQ(normal->Times()->Value(), 0);

  ad->ready = true;
  Click(normal->AdButton());
  StepFrames(2);
  ASSERT_NE(Opened<home_pages::HomeOpenBagPage>(UIName::HomeOpenBagPage), nullptr);
  // The timer starts at its full length with the opening, and the countdown text takes the place
  // of the ad button.
  EXPECT_EQ(normal->Times()->Value(), normal->Data.CountDownTime);
  EXPECT_FALSE(normal->AdButton()->gameObject()->activeSelf());
  EXPECT_TRUE(normal->CountDownText()->gameObject()->activeSelf());
  const std::string prefix = Text("next_free") + " ";
  // 90000 s is 86400 + 3600, one day and one hour, shown with days, hours and minutes. Below a day
  // the seconds are shown instead: 3600 s is 01:00:00. The label follows the value at once,
  // without a frame in between.
  normal->Times()->Value(90000);
  EXPECT_EQ(normal->CountDownText()->text(), prefix + "1d 01:00");
  normal->Times()->Value(3600);
  EXPECT_EQ(normal->CountDownText()->text(), prefix + "01:00:00");
  // One call takes off one second: 3600 becomes 3599.
  shop().CountDown();
  EXPECT_EQ(normal->Times()->Value(), 3599) << "the shop counts the timer down";
}

TEST_F(ShopPages, TheDailyCountdownAndTheDayChange) {
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::ShopSystem);
  HomeShopUI* page = OpenShop({StoreState::Dilay});
  // One hour, five minutes and nine seconds, chosen so that each part needs its leading zero.
  page->SetDailyCountDown(std::chrono::hours(1) + std::chrono::minutes(5) + std::chrono::seconds(9));
  EXPECT_EQ(page->DailyCountDown()->text(), Text("refresh_countdown") + " 01:05:09");
  // Several days in a row are crossed while the page stays open, since the offers and their number
  // may differ from day to day. The rows must match directly after the call, without a frame in
  // between.
  for (int day = 0; day < 6; ++day) {
    shop().CrossDayHandle();
    // The offers are read after the crossing, so they are those of the new day.
    const auto offers = home::DailyShopDataConfig::Instance().GetDailyShopData();
    ASSERT_EQ(page->DailyRows().size(), offers.size());
    for (size_t i = 0; i < offers.size(); ++i) EXPECT_EQ(page->DailyRows()[i]->Data.GoodsID, offers[i].GoodsID);
  }
}

TEST_F(ShopPages, TheDiamondStoreDialogFillsItsRowsAndClosesOnce) {
  auto* store = framework::DialogManager::Instance()->GetDialog<home_pages::DiamondStoreDialog>();
  ASSERT_NE(store, nullptr);
  int closed = 0;
  // The listener is added before the dialog is shown, so a close raised too early would be counted
  // as well.
  store->OnClose.Add([&] { ++closed; });
  store->Activate();
  StepFrames(2);
  EXPECT_EQ(store->Rows().size(), home::StoreDataConfig::Instance().GetStoreDataByType(home::StoreType::Diamond).size());
  EXPECT_EQ(store->Rows().front()->Data.PayType, PayType::Cash);
  Click(store->MaskButton());
  StepFrames(2);
  // The dialog is already closed at this second click, which must not raise OnClose again.
  Click(store->MaskButton());
  StepFrames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(store->IsOpen());
}

TEST_F(ShopPages, TheChestRewardDialogShowsItsClaimAfterTheOpening) {
  auto* dialog = framework::DialogManager::Instance()->GetDialog<home_pages::StoreChestRewardDialog>();
  ASSERT_NE(dialog, nullptr);
  int done = 0;
  // The callback stands for whatever waits on the dialog. It must run when the reward is claimed,
  // once and not before.
  dialog->Show({RewardData(1, 5), RewardData(2, 3)}, 1, [&] { ++done; });
  StepFrames(2);
  EXPECT_FALSE(dialog->ClaimButton()->gameObject()->activeSelf());
  int shown = 0;
  // The dialog may hold more strips than there are rewards, so the active ones are counted. Each
  // true adds 1, which gives 2 for two rewards.
  for (auto* strip : dialog->Strips()) shown += strip->gameObject()->activeSelf();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(dialog->Strips()[0]->PlusNum()->text(), "x5");
  // The claim button appears only when the opening has run, so it cannot be pressed early.
  StepSeconds(1.2f);
  EXPECT_TRUE(dialog->ClaimButton()->gameObject()->activeSelf());
  Click(dialog->ClaimButton());
  StepFrames(2);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(ShopPages, TheBagPanelFollowsItsCountsUntilItIsHidden) {
  shop().StoreUnlockProgress->Value(3);
  shop().FragmentKey->Value(0);
  HomeShopUI* page = OpenShop({StoreState::Bag});
  auto* bag = page->BagStore()->GetComponent<home_pages::HomeBagUI>();
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->Rows().size(), 15u);
  // Rows and entries share their index: entry 5 is good 55, the fragment key, so row 5 is the one
  // to watch.
  ASSERT_EQ(bag->Entries()[5].GoodID, 55);
  home_ui::BackpackStrip* keys = bag->Rows()[5];
  EXPECT_FALSE(keys->gameObject()->activeSelf()) << "no fragment keys: no row";
  // While the panel is visible a change of the count shows the row and sets its number at once,
  // without a frame.
  shop().FragmentKey->Value(2);
  EXPECT_TRUE(keys->gameObject()->activeSelf());
  EXPECT_EQ(keys->NumberText()->text(), "X2");
  Click(page->DiamondTab()->Button);
  StepFrames(2);
  // The count changes while another panel is shown. Back on the bag the text still reads X2, so
  // switching tabs neither catches up nor starts the following again.
  shop().FragmentKey->Value(4);
  Click(page->BagTab()->Button);
  StepFrames(2);
  EXPECT_EQ(keys->NumberText()->text(), "X2") << "once hidden the rows stop following";
}

TEST_F(ShopPages, EquipmentIsConfirmedInTheEquipmentLayout) {
  HomeShopUI* page = OpenShop({StoreState::Dilay});
  CommodityStrip* row = nullptr;
  for (CommodityStrip* r : page->DailyRows())
    if (r->Goods() && r->Goods()->Type == framework::GoodType::Equip) row = r;
  // The offers depend on the day, so a day without equipment skips the test and does not fail it.
  if (!row) GTEST_SKIP() << "today's daily store sells no equipment";
  row->Buy();
  StepFrames(2);
  auto* confirm = Opened<home_pages::HomeShopGoodsPage>(UIName::HomeShopGoodsPage);
  ASSERT_NE(confirm, nullptr);
  EXPECT_TRUE(confirm->IsEquip());
  EXPECT_TRUE(confirm->EquipNode()->gameObject()->activeSelf());
  EXPECT_FALSE(confirm->GoodsNode()->gameObject()->activeSelf());
  // The name shown has to be that of the row's own goods, which shows that the equipment part was
  // filled and not only switched on.
  EXPECT_EQ(confirm->EquipNode()->GoodsName()->text(), home_pages::GoodsName(row->Goods()->IntID));
}

TEST_F(ShopPages, TheMapsDailyItemOpensTheShopOnTheDiamondPanel) {
  // The item stands on a bare object of its own, outside any page, so opening the shop must not
  // depend on where it is placed.
  auto* object = engine::GameObject::Create("Item");
  auto* item = object->AddComponent<home_pages::RewardTable>();
  item->OnInit(home::DailyShopDataConfig::Instance().GetDailyShopData()[0], {});
  item->Shop();
  StepFrames(2);
  HomeShopUI* page = Opened<HomeShopUI>(UIName::HomeShopUI);
  ASSERT_NE(page, nullptr);
  // The offer is a daily one, yet the shop opens on the diamond panel.
  EXPECT_EQ(page->State(), StoreState::Diamond);
  // The test made this object, so it removes it.
  engine::GameObject::Destroy(object);
}

// Renders each panel and page offscreen; the pictures are kept under $SHOP_PICTURES when set.
TEST_F(ShopPages, OffscreenPicturesOfTheShopAreNotBlank) {
  engine::GraphicsOptions options;
  options.profile = engine::DeviceProfile::Phone();
  auto graphics = test_support::OffscreenGraphics(options);
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";
  // The home scene is entered again, this time with the renderer in place. SetUp entered it before
  // the renderer was made.
  EnterHome();
  // Each picture is drawn, saved and judged by its number of colours. More than six means that
  // something besides a plain background was drawn.
  auto picture = [&](const std::string& name) {
    graphics->RenderFrame();
    EXPECT_TRUE(graphics->Screenshot(test_support::PictureFile("SHOP_PICTURES", dataDir().str(), name)));
    return test_support::DistinctColours(*graphics);
  };
  shop().StoreUnlockProgress->Value(3);
  HomeShopUI* page = OpenShop();
  StepSeconds(0.6f, 0.1f);
  EXPECT_GT(picture("shop_diamond"), 6);
  Click(page->DailyTab()->Button);
  StepSeconds(0.3f, 0.1f);
  EXPECT_GT(picture("shop_daily"), 6);
  Click(page->BagTab()->Button);
  StepSeconds(0.3f, 0.1f);
  EXPECT_GT(picture("shop_bag"), 6);
  Click(page->DailyTab()->Button);
  StepFrames(2);
  // Buy only opens the confirmation page here, so no coins are needed for the picture.
  DailyRow(page, PayType::Coin)->Buy();
  StepSeconds(0.6f, 0.1f);
  EXPECT_GT(picture("shop_confirm"), 6);
  Opened<home_pages::HomeShopGoodsPage>(UIName::HomeShopGoodsPage)->Close();
  StepFrames(2);
  // The chest is really paid for, so the balance has to cover its price.
  SetDiamonds(5000);
  Chest(page, TreasureType::Golden)->Lottery();
  StepSeconds(1.2f, 0.1f);
  EXPECT_GT(picture("shop_chest_open"), 6);
  Click(Opened<home_pages::HomeOpenBagPage>(UIName::HomeOpenBagPage)->SkipButton());
  StepSeconds(1.5f, 0.1f);
  EXPECT_GT(picture("shop_chest_summary"), 6);
}

// A diamond pack priced in cash is claimed directly by the game's store: the pack is granted once,
// doubled the first time, and each claim counts one purchase with everything that follows a purchase.
TEST_F(ShopPages, ACashDiamondPackIsClaimedDirectlyAndCountsOnePurchase) {
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::TaskSystem);
  auto& tasks = App::Instance().GetSystem<home::TaskSystem>();
  auto& achievements = App::Instance().GetSystem<home::AchievementSystem>();
  // The achievement value and the diamonds are read before the purchase, and the checks below
  // compare against them, so neither has to start at 0.
  const int recharge = achievements.GetAchievementValue(home::AchievementName::Recharge);
  HomeShopUI* page = OpenShop();
  CommodityStrip* row = page->DiamondRows().front();
  ASSERT_EQ(row->Data.PayType, PayType::Cash);
  // The single pack is kept as the measure for both claims. A pack of 60 would give 120 the first
  // time and 60 the second.
  const RewardData pack = row->RewardData();
  const int diamonds = currency().Diamond();
  // No confirmation page comes in between: the click leads straight to the reward page.
  Click(row->ShopButton());
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr) << "a cash offer cannot fail";
  EXPECT_EQ(RewardPage()->Rewards(), std::vector<RewardData>{RewardData(pack.GoodsID, pack.Count * 2)});
  EXPECT_EQ(currency().Diamond(), diamonds + pack.Count * 2) << "granted once";
  EXPECT_FALSE(row->DoubleTip()->activeSelf());
  EXPECT_EQ(test_support::ClaimedStoreIds(), std::vector<std::string>{row->Data.StoreID});
  EXPECT_EQ(App::Instance().Model().PurchaseTime.Value(), 1);
  // 1 marks a step that can be claimed and 0 one that is still shut, so a single purchase opens
  // the first step and no further one.
  EXPECT_EQ(App::Instance().GetSystem<home::ActivitySystem>().GetAddUpRewardGetState(0), 1) << "the first add-up step opens";
  EXPECT_EQ(App::Instance().GetSystem<home::ActivitySystem>().GetAddUpRewardGetState(1), 0);
  EXPECT_EQ(App::Instance().GetSystem<home::UserPurchaseHabitSystem>().CurrentType(),
            home::UserPurchaseType::HighInAppPurchase);
  EXPECT_EQ(tasks.GetTaskProgressByTaskName(home::TaskName::PayForTasks), 1);
  EXPECT_EQ(achievements.GetAchievementValue(home::AchievementName::Recharge), recharge + 1);
  CloseRewardPage();

  Click(row->ShopButton());
  StepFrames(2);
  ASSERT_NE(RewardPage(), nullptr);
  EXPECT_EQ(RewardPage()->Rewards(), std::vector<RewardData>{pack}) << "double only the first time";
  // Twice the pack from the first claim and once from the second make three packs in all.
  EXPECT_EQ(currency().Diamond(), diamonds + pack.Count * 3);
  EXPECT_EQ(App::Instance().Model().PurchaseTime.Value(), 2);
  EXPECT_EQ(achievements.GetAchievementValue(home::AchievementName::Recharge), recharge + 2);
}

TEST_F(ShopPages, TheBattlesDiamondStoreGrantsAtOnceAndCloses) {
  // The dialog is opened from the battle scene and through the bridge, as the battle does it, and
  // not through the shop page.
  ASSERT_TRUE(engine().LoadSceneImmediate("InGame"));
  StepFrames(2);
  int closed = 0;
  App::Instance().Bridge().Screens()->OpenDiamondStore([&] { ++closed; });
  StepFrames(2);
  auto* dialog = framework::DialogManager::Instance()->GetDialog<home_pages::DiamondStoreDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->IsOpen());
  CommodityStrip* row = dialog->Rows().front();
  const int diamonds = currency().Diamond();
  Click(row->ShopButton());
  StepFrames(2);
  // The row is still read after the dialog has closed, so closing must leave the dialog and its
  // rows in place.
  EXPECT_EQ(currency().Diamond(), diamonds + row->RewardData().Count * 2) << "granted at once, doubled the first time";
  EXPECT_EQ(ToastText(), "purchase succeeds!");
  EXPECT_FALSE(dialog->IsOpen());
  // The purchase closes the dialog by itself, and the battle's callback must run for that just as
  // it would for a tap on the mask.
  EXPECT_EQ(closed, 1);
}

}  // namespace
