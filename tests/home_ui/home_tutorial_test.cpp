// The home tutorial: its chains point at working copies of the home's controls, each tap performs
// the real control's action and moves the chain on, every step is reported, and a chain that has
// reached its end never runs again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/analytics_outlet.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/persistence_data.h"
#include "framework/scene_element_manager.h"
#include "framework/screen_size_fitter.h"
#include "framework/ui_manager.h"
#include "home/character_item.h"
#include "home/character_system.h"
#include "home/equip_system.h"
#include "home/map_system.h"
#include "home/wear_equip_controller.h"
#include "home/patrol_system.h"
#include "home/shop_system.h"
#include "home_ui/home.h"
#include "home_ui/home_character_ui.h"
#include "home_ui/home_new_player_guide_ui.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/player_controller.h"
#include "support/home_page_fixture.h"
#include "tools/game_composition.h"

namespace {

using framework::App;
using framework::CharacterName;
using framework::UIManager;
using framework::UIName;
using home_ui::HomeNewPlayerGuideUI;

class HomeTutorial : public test_support::HomePageFixture {
 protected:
  void SetUp() override {
    HomePageFixture::SetUp();
    RecordAnalytics();
  }

  void EnterHome(int buildings = 0) {
    HomePageFixture::EnterHome(buildings, false, /*entryPopUps=*/true);
    // An entry pop-up, if any, is closed: the tests start at the bare home.
    if (framework::UIGroup* pops = UIManager::Instance()->GetUIGroup(framework::UIGroupName::PopPage))
      for (framework::UIBase<>* pop : pops->UIBases()) pop->Close();
    StepFrames(1);
    guide = home->GetView<HomeNewPlayerGuideUI>();
    ASSERT_NE(guide, nullptr);
  }
  // Gives the battle hero what its next level costs (its level-up dot lights).
  void AffordLevelUp() {
    home::CharacterItem& hero = *Hero(CharacterName::Normal);
    App::Instance().CurrencyModel().AddCoin(100000, "test");
    App::Instance().CurrencyModel().EnergyCore.Value(100);
    hero.Fragment.Value(100);
    App::Instance().GetSystem<home::CharacterSystem>().SetRedPoint();
  }
  std::shared_ptr<home::CharacterItem> Hero(CharacterName name) {
    return App::Instance().GetSystem<home::CharacterSystem>().GetCharacterItemByName(name);
  }
  // Taps where the step's copy is drawn, as a finger would (after checking that the copy is what
  // takes a press there and that the hand points at it), then lets the next step set itself up.
  void Tap(int expectedStep, float settle = 1.0f) {
    ASSERT_TRUE(guide->IsRunning());
    ASSERT_EQ(guide->CurrentStep(), expectedStep);
    ASSERT_NE(guide->CopyButton(), nullptr) << "step " << expectedStep;
    EXPECT_TRUE(guide->Mask()->activeSelf() || expectedStep == 15);
    const engine::Rect r = guide->CurrentCopy()->GetComponent<engine::ui::RectTransform>()->worldRect();
    const engine::Vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    ASSERT_GT(at.x, 0);
    ASSERT_GT(at.y, 0);
    ASSERT_LT(at.x, engine::Screen::width()) << "step " << expectedStep;
    ASSERT_LT(at.y, engine::Screen::height()) << "step " << expectedStep;
    const auto hits = engine::ui::EventSystem::current()->RaycastAll(at);
    ASSERT_FALSE(hits.empty());
    ASSERT_TRUE(hits[0].gameObject->transform()->IsChildOf(guide->CurrentCopy()->transform()))
        << "step " << expectedStep << ": the tap would reach " << hits[0].gameObject->name();
    if (expectedStep != 15) {  // the close button's step keeps its hand hidden
      const engine::Vec2 hand = guide->HandTip()->transform()->position();
      EXPECT_NEAR(hand.x, at.x, 1.0f) << "step " << expectedStep;
      EXPECT_NEAR(hand.y, at.y, 61.0f) << "step " << expectedStep;  // it bobs 60 units
    }
    engine::Input::InjectPointerDown(0, at);
    StepFrames(1);
    engine::Input::InjectPointerUp(0, at);
    StepFrames(2);
    StepSeconds(settle);
  }
  HomeNewPlayerGuideUI* guide = nullptr;
};

TEST_F(HomeTutorial, TheLevelUpChainLevelsTheHeroThroughItsCopiesAndRunsOnce) {
  AffordLevelUp();
  EnterHome();
  EXPECT_FALSE(guide->IsRunning());
  StepSeconds(1.0f);  // the home is idle: the due chain starts
  ASSERT_TRUE(guide->IsRunning());
  EXPECT_EQ(guide->CurrentStep(), 10);
  EXPECT_TRUE(guide->HandTip()->activeSelf());
  EXPECT_EQ(Count("NewPlayerGuideStep_10"), 1);

  Tap(10);  // the hero button's copy: the hero page opens
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomeCharacterUI), nullptr);
  EXPECT_EQ(guide->CurrentStep(), 11);
  Tap(11);  // the level-up tab's copy: the level-up panel shows
  auto* page = dynamic_cast<home_ui::HomeCharacterUI*>(UIManager::Instance()->GetOpened(UIName::HomeCharacterUI));
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->SpecialSkillPanel()->activeSelf());
  Tap(12);  // the level-up button's copy: the hero rises a level
  EXPECT_EQ(Hero(CharacterName::Normal)->Level.Value(), 2);
  EXPECT_FALSE(guide->IsRunning());
  EXPECT_FALSE(guide->Mask()->activeSelf());
  EXPECT_TRUE(guide->IsChainDone('A'));
  for (int step : {10, 11, 12}) EXPECT_EQ(Count("NewPlayerGuideStep_" + std::to_string(step)), 1) << step;

  // Done is done: neither this visit nor the next one runs it again (the chest chain, next in
  // line, waits for a silver key).
  App::Instance().GetSystem<home::ShopSystem>().SilverKey->Value(0);
  page->Close();
  AffordLevelUp();
  StepSeconds(2.0f);
  EXPECT_FALSE(guide->IsRunning());
  EnterHome();
  StepSeconds(2.0f);
  EXPECT_FALSE(guide->IsRunning());
  EXPECT_EQ(Count("NewPlayerGuideStep_10"), 1);
}

TEST_F(HomeTutorial, TheMergeChainMergesWarmongerAndAChainCutShortRunsAgain) {
  Hero(CharacterName::Warmonger)->Fragment.Value(30);
  EnterHome();
  StepSeconds(1.0f);
  ASSERT_TRUE(guide->IsRunning());
  EXPECT_EQ(guide->CurrentStep(), 30);

  // Leaving the home cuts the chain short: it is not done, and the next visit starts it again.
  EnterHome();
  StepSeconds(1.0f);
  ASSERT_TRUE(guide->IsRunning());
  EXPECT_FALSE(guide->IsChainDone('E'));
  Tap(30);
  Tap(31);  // the Warmonger row's copy: the real row is pressed
  auto* page = dynamic_cast<home_ui::HomeCharacterUI*>(UIManager::Instance()->GetOpened(UIName::HomeCharacterUI));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Context()->Model()->TempSelectCharacter(), CharacterName::Warmonger);
  Tap(32);  // the confirm button's copy: the hero is merged
  EXPECT_TRUE(App::Instance().GetSystem<home::CharacterSystem>().DetectUnlock(CharacterName::Warmonger));
  EXPECT_EQ(Hero(CharacterName::Warmonger)->Fragment.Value(), 0);
  EXPECT_TRUE(guide->IsChainDone('E'));
  EXPECT_FALSE(guide->IsRunning());
  EXPECT_EQ(Count("NewPlayerGuideStep_32"), 1);
}

TEST_F(HomeTutorial, ThePatrolChainStartsAtThePatrolBuildingAndClaimsItsReward) {
  auto& patrol = App::Instance().GetSystem<home::PatrolSystem>();
  patrol.PatrolSecondTime->Value(0);
  App::Instance().GetSystem<home::ShopSystem>().SilverKey->Value(0);  // the chest chain, first in line, waits
  EnterHome(7);
  // The hero walks up to the patrol building (near enough for its marker, outside its zone).
  auto* hero = home->GetController<home_ui::PlayerController>();
  hero->transform()->setPosition({-1.0f, -3.5f});
  StepSeconds(1.5f);
  ASSERT_TRUE(guide->IsRunning());
  EXPECT_EQ(guide->CurrentStep(), 21);
  EXPECT_EQ(patrol.PatrolSecondTime->Value(), 600);  // enough to have a reward to claim
  const int coins = App::Instance().CurrencyModel().CoinNum();
  Tap(21);  // the marker's copy: the patrol page opens
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomePatrolPage), nullptr);
  Tap(22);  // the claim button's copy: the reward is collected
  EXPECT_GT(App::Instance().CurrencyModel().CoinNum(), coins);
  EXPECT_EQ(patrol.PatrolSecondTime->Value(), 0);
  EXPECT_TRUE(guide->IsChainDone('C'));
  EXPECT_FALSE(guide->IsRunning());
}

TEST_F(HomeTutorial, TheDailyChallengeChainLeadsFromTheBuildingToTheFirstChallengesPlayButton) {
  App::Instance().GetSystem<home::ShopSystem>().SilverKey->Value(0);  // the chest chain waits
  EnterHome(7);
  home->GetController<home_ui::PlayerController>()->transform()->setPosition({-1.5f, -11.0f});
  StepSeconds(1.5f);
  ASSERT_TRUE(guide->IsRunning());
  EXPECT_EQ(guide->CurrentStep(), 26);
  Tap(26);  // the marker's copy, then the marker itself: the challenge list opens
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomeDailyChallengeUI), nullptr);
  Tap(27);  // the coin challenge: its level page opens
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomeDailyChallengePage), nullptr);
  Tap(28, 0.2f);  // the first level row
  Tap(29, 0.2f);  // the play button: the chain is done (and the challenge starts)
  EXPECT_TRUE(framework::PersistenceData<bool>("HomeGuide_ChainD_Done", false).Value());
  for (int step : {26, 27, 28, 29}) EXPECT_EQ(Count("NewPlayerGuideStep_" + std::to_string(step)), 1) << step;
}

TEST_F(HomeTutorial, TheChestChainSpendsAKeyOpensGoods321AndWearsIt) {
  App::Instance().GetSystem<home::ShopSystem>().SilverKey->Value(1);
  App::Instance().GetSystem<home::ShopSystem>().StoreUnlockProgress->Value(1);  // the shop building stands
  EnterHome();
  StepSeconds(1.0f);
  ASSERT_TRUE(guide->IsRunning());
  EXPECT_EQ(guide->CurrentStep(), 13);
  Tap(13, 1.5f);  // the header's diamond button: the shop opens on its chests
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomeShopUI), nullptr);
  Tap(14, 1.5f);  // the normal chest: a key is spent and the chest page shows goods 321
  EXPECT_EQ(App::Instance().GetSystem<home::ShopSystem>().SilverKey->Value(), 0);
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomeOpenBagPage), nullptr);
  Tap(15);  // the chest page's close button
  EXPECT_EQ(UIManager::Instance()->GetOpened(UIName::HomeOpenBagPage), nullptr);
  EXPECT_EQ(Count("NewPlayerGuideStep_16"), 1);
  Tap(16, 1.0f);  // the equipment button: the equipment page opens
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomeEquipUI), nullptr);
  Tap(17, 0.5f);  // the bag's first row: its upgrade page opens
  EXPECT_NE(UIManager::Instance()->GetOpened(UIName::HomeEquipUpgradePage), nullptr);
  const int worn = App::Instance().GetSystem<home::EquipSystem>().WearEquip().CalculateWearEquip();
  Tap(18, 0.5f);  // wear it
  EXPECT_EQ(App::Instance().GetSystem<home::EquipSystem>().WearEquip().CalculateWearEquip(), worn + 1);
  EXPECT_TRUE(guide->IsChainDone('B'));
  EXPECT_FALSE(guide->IsRunning());
}

TEST_F(HomeTutorial, AStepWhoseControlLeavesTheScreenEndsItsChainAndFreesTheHome) {
  App::Instance().GetSystem<home::ShopSystem>().SilverKey->Value(1);
  EnterHome();
  StepSeconds(1.0f);
  ASSERT_TRUE(guide->IsRunning());
  ASSERT_EQ(guide->CurrentStep(), 13);
  // The control moves (a header sliding): the copy and the hand go with it.
  engine::GameObject* target =
      home_ui::FindNode(UIManager::Instance()->GetOpened(UIName::HomeHallUI)->gameObject(), "_diamondButton");
  ASSERT_NE(target, nullptr);
  target->transform()->setPosition(target->transform()->position() + engine::Vec2{-200, -300});
  StepFrames(2);
  const engine::Rect moved = target->GetComponent<engine::ui::RectTransform>()->worldRect();
  EXPECT_NEAR(guide->CurrentCopy()->transform()->position().x, moved.x + moved.width * 0.5f, 1.0f);
  EXPECT_NEAR(guide->CurrentCopy()->transform()->position().y, moved.y + moved.height * 0.5f, 1.0f);
  Tap(13, 1.5f);  // it is tapped where it now is

  // The chest the next step points at is taken out of sight: the step ends the chain instead of
  // leaving the home dimmed.
  ASSERT_EQ(guide->CurrentStep(), 14);
  ASSERT_NE(guide->CurrentCopy(), nullptr);
  engine::GameObject* chest =
      home_ui::FindNode(UIManager::Instance()->GetOpened(UIName::HomeShopUI)->gameObject(), "_lotteryButton");
  ASSERT_NE(chest, nullptr);
  chest->transform()->setPosition(chest->transform()->position() + engine::Vec2{0, 5000});
  StepSeconds(2.0f);
  EXPECT_FALSE(guide->IsRunning());
  EXPECT_FALSE(guide->Mask()->activeSelf());
  EXPECT_FALSE(framework::PersistenceData<bool>("HomeGuide_ChainB_Done", false).Value()) << "cut short, not done";
  EXPECT_EQ(App::Instance().GetSystem<home::ShopSystem>().SilverKey->Value(), 1) << "nothing was spent";
  // The home takes taps again: the shop's close button closes it.
  framework::UIBase<>* shop = UIManager::Instance()->GetOpened(UIName::HomeShopUI);
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->CloseButton(), nullptr);
  const engine::Rect r = shop->CloseButton()->GetComponent<engine::ui::RectTransform>()->worldRect();
  const engine::Vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  engine::Input::InjectPointerDown(0, at);
  StepFrames(1);
  engine::Input::InjectPointerUp(0, at);
  StepSeconds(1.0f);
  EXPECT_EQ(UIManager::Instance()->GetOpened(UIName::HomeShopUI), nullptr);
}

}  // namespace
