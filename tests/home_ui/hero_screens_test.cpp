// The hero screens as the player meets them at home: the hero list with its lock states, merging a
// hero from fragments, choosing the battle hero, the level-up with its costs and refusals, the
// property page and the new-hero announcement.
#include <gtest/gtest.h>

#include "home_ui/currency_text_helper.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle_ui/in_game_att_view_ui.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/floating_window.h"
#include "framework/localization_manager.h"
#include "framework/persistence_data.h"
#include "framework/player_data_storage.h"
#include "framework/scene_element_manager.h"
#include "framework/screen_size_fitter.h"
#include "framework/ui_manager.h"
#include "home/achievement_system.h"
#include "home/character_item.h"
#include "home/character_system.h"
#include "home/function_open_system.h"
#include "home/mainline_task_system.h"
#include "home/map_system.h"
#include "home/red_dot_manager.h"
#include "home/task_system.h"
#include "home_ui/character_info_ui.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home.h"
#include "home_ui/home_character_ui.h"
#include "home_ui/home_property_page.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/home_unlock_hero_page.h"
#include "home_ui/mutex_button.h"
#include "support/engine_fixture.h"
#include "support/screen_pictures.h"
#include "tools/game_composition.h"

namespace {

using framework::App;
using framework::CharacterName;
using framework::UIManager;
using framework::UIName;
using home_ui::CharacterState;
using home_ui::CharacterStrip;
using home_ui::Home;
using home_ui::HomeCharacterUI;

// Expected texts are looked up by tag, so a reworded translation does not break the comparisons;
// the tag is what the tests pin down.
std::string Tr(const char* tag) { return framework::LocalizationManager::Instance().GetTextByTag(tag); }

// Shared set-up and helpers for the hero page tests. A test normally calls EnterHome, then
// OpenHeroPage, and after that the helpers that go through Page(). Fragment counts are often set
// before EnterHome so that the rows are built from them.
class HeroScreens : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine().RegisterScene("Home", &tools::BuildHomeScene);
    // An empty scene: TearDown loads it to leave Home before the app goes.
    engine().RegisterScene("InGame", [] {});
    tools::InstallGame(7u);
    // Heroes 1 and 5 are unlocked: the list shows them first.
    framework::PlayerDataStorage::SetListState(home::CharacterSystem::UnlockCharacterID, {1, 5});
    // First use of the app in the test. It comes after InstallGame and after the unlock list is
    // stored, so the systems start with heroes 1 and 5 already in place.
    App::Instance();
  }
  // The order matters: the renderer goes first, then the Home scene is left while the app still
  // exists, since its pages use the app's systems. After that the app is disposed and its
  // configuration emptied. The static screen state is reset last, so that the next test does not
  // inherit it.
  void TearDown() override {
    graphics.reset();
    engine().LoadSceneImmediate("InGame");
    if (App::HasInstance()) App::Instance().Dispose();
    App::Configure({});
    EngineFixture::TearDown();
    engine::Screen::Reset();
    framework::ScreenSizeFitter::Reset();
  }

  // The assertions in here are fatal for this function alone: on a failure it returns and the
  // calling test goes on, with home possibly still null.
  void EnterHome() {
    // Both values are set before the scene loads, because the entry flow of Home may read them
    // while it starts. The label at 0 stands for a home without buildings.
    App::Instance().GetSystem<home::MapSystem>().BuildUnlockLabel->Value(0);
    framework::PersistenceData<bool>("HomeGuide_IsFirstBackHome", true).Value(false);
    ASSERT_TRUE(engine().LoadSceneImmediate("Home"));
    StepFrames(3);
    home = framework::SceneElementManager::Instance().Resolve<Home>();
    ASSERT_NE(home, nullptr);
    // An entry pop-up, if any, is closed: the tests start at the bare home.
    if (framework::UIGroup* pops = UIManager::Instance()->GetUIGroup(framework::UIGroupName::PopPage))
      for (framework::UIBase<>* pop : pops->UIBases()) pop->Close();
    StepFrames(1);
  }
  // Opens the hero page and lets the battle hero's row be pressed.
  HomeCharacterUI* OpenHeroPage() {
    // The page presses the battle hero's row 100 ms after opening. The 0.2 s step goes past that,
    // so callers find the label and the panel already settled.
    UIManager::Instance()->Show(UIName::HomeCharacterUI, {home});
    StepFrames(2);
    StepSeconds(0.2f);
    return Page();
  }
  // Looked up afresh at each call, because the page can close and reopen within a test. It is null
  // while the page is closed, so the helpers built on it need an open page.
  HomeCharacterUI* Page() { return dynamic_cast<HomeCharacterUI*>(UIManager::Instance()->GetOpened(UIName::HomeCharacterUI)); }
  // Returns null when no row carries the hero. Rows are rebuilt after a merge, so fetch the row
  // again then instead of keeping an old pointer.
  CharacterStrip* Row(CharacterName hero) {
    for (CharacterStrip* row : Page()->Strips())
      if (row->CharacterName == hero) return row;
    return nullptr;
  }
  void PressRow(CharacterName hero) {
    Row(hero)->Mutex()->Button->Press();
    StepFrames(1);
  }
  void Confirm() {
    Page()->SureSelectButton()->Press();
    StepFrames(2);
  }
  std::string Label() { return Page()->SureSelectText()->text(); }
  // Gives an empty string when there is no toast window or no text in it, so a missing toast shows
  // up as a failed comparison and not as a crash.
  std::string LastToast() {
    if (!framework::FloatingWindow::IsInited()) return {};
    engine::ui::Text* text = framework::FloatingWindow::Instance()->_text.Get();
    return text ? text->text() : std::string();
  }
  // The toast text stays after it was shown. Emptying it first is what lets a test tell a repeated
  // message from the earlier one.
  void ClearToast() {
    if (framework::FloatingWindow::IsInited())
      if (engine::ui::Text* text = framework::FloatingWindow::Instance()->_text.Get()) text->setText("");
  }
  home::CharacterSystem& Heroes() { return App::Instance().GetSystem<home::CharacterSystem>(); }
  // Returns the live item, not a copy: writing Fragment or Level through it changes what the pages
  // and systems see.
  home::CharacterItem& Item(CharacterName hero) { return *Heroes().GetCharacterItemByName(hero); }
  home_ui::CharacterInfoUI* Info() { return Page()->InfoUI(); }
  int RedDot(const std::string& path) { return home::RedDotManager::Instance()->GetValue(path); }

  // Renders the current frame offscreen and returns how many distinct colours a coarse sample
  // finds (0 without an offscreen renderer). The picture is kept under $HERO_SCREENS_PICTURES when
  // that is set.
  int Picture(const std::string& name) {
    // The frame is rendered first because the screenshot takes what was last drawn. A failed
    // screenshot is reported, but the colour count is still returned.
    graphics->RenderFrame();
    EXPECT_TRUE(graphics->Screenshot(test_support::PictureFile("HERO_SCREENS_PICTURES", dataDir().str(), name)));
    return test_support::DistinctColours(*graphics);
  }

  // Not owned: it belongs to the Home scene and is null until EnterHome has run.
  Home* home = nullptr;
  // Set by the picture test alone; in the other tests it stays null and nothing is drawn.
  std::unique_ptr<engine::Graphics> graphics;
};

// Covers the three row states around the merge cost of 30: Normal is unlocked, Ranger with 30
// waits to be merged, and Warmonger with 29 is locked.
TEST_F(HeroScreens, TheListShowsUnlockedHeroesFirstWithEachRowsState) {
  Item(CharacterName::Ranger).Fragment.Value(30);     // exactly the merge cost
  Item(CharacterName::Warmonger).Fragment.Value(29);  // one short
  EnterHome();
  HomeCharacterUI* page = OpenHeroPage();
  ASSERT_NE(page, nullptr);

  std::vector<CharacterName> order;
  for (CharacterStrip* row : page->Strips()) order.push_back(row->CharacterName);
  const std::vector<CharacterName> expected = {CharacterName::Normal, CharacterName::MechanicalExpert, CharacterName::Ranger,
                                               CharacterName::Warmonger, CharacterName::Master, CharacterName::SingleArm,
                                               CharacterName::Ghost, CharacterName::Berserker, CharacterName::Alchemist,
                                               CharacterName::Robot};
  EXPECT_EQ(order, expected);

  CharacterStrip* normal = Row(CharacterName::Normal);
  EXPECT_EQ(normal->State(), CharacterState::UnLock);
  EXPECT_EQ(normal->Info()->text(), "Lv.1");
  CharacterStrip* ranger = Row(CharacterName::Ranger);
  EXPECT_EQ(ranger->State(), CharacterState::WaitUnlock);
  EXPECT_EQ(ranger->Info()->text(), "30/30");
  EXPECT_TRUE(ranger->UnlockTip()->activeSelf());
  // The red dot goes with a merge that is ready: 1 for Ranger at 30 of 30, 0 for Warmonger at 29
  // of 30 below.
  EXPECT_EQ(RedDot("Character/Ranger"), 1);
  CharacterStrip* warmonger = Row(CharacterName::Warmonger);
  EXPECT_EQ(warmonger->State(), CharacterState::Lock);
  EXPECT_EQ(warmonger->Info()->text(), "29/30");
  EXPECT_FALSE(warmonger->UnlockTip()->activeSelf());
  EXPECT_TRUE(warmonger->Mutex()->IsInvalid);
  EXPECT_EQ(RedDot("Character/Warmonger"), 0);
  // Normal, MechanicalExpert and Ranger come earlier but are unlocked or waiting, so Warmonger's
  // is the first row in the Lock state. That is the button expected here.
  EXPECT_EQ(page->GetCharacterStrip(), warmonger->Mutex()->Button);

  // The battle hero's row was pressed after the rows were built: the label and the panel follow it.
  EXPECT_EQ(home->Model()->TempSelectCharacter(), CharacterName::Normal);
  EXPECT_EQ(Label(), Tr("selected"));
  EXPECT_EQ(Info()->NameText()->text(), Item(CharacterName::Normal).Data->GetName());

  // A fragment gained while the page is open completes Warmonger's merge.
  Heroes().GetCharacterFragment(CharacterName::Warmonger, 1);
  // The row pointer from before the gain is read again, with no frame stepped in between: the
  // fragment event must update the existing row at once, 29 + 1 = 30, without rebuilding the list.
  EXPECT_EQ(warmonger->State(), CharacterState::WaitUnlock);
  EXPECT_EQ(warmonger->Info()->text(), "30/30");
  EXPECT_TRUE(warmonger->UnlockTip()->activeSelf());
}

TEST_F(HeroScreens, ConfirmMergesAWaitingHeroAndRefusesALockedOne) {
  // Five more than the cost of 30, so the merge must leave 35 - 30 = 5; a merge that emptied the
  // count would be noticed.
  Item(CharacterName::Ranger).Fragment.Value(35);
  Item(CharacterName::Warmonger).Fragment.Value(3);
  EnterHome();
  OpenHeroPage();

  PressRow(CharacterName::Warmonger);
  EXPECT_EQ(Label(), Tr("merge"));
  EXPECT_EQ(home->Model()->TempSelectCharacter(), CharacterName::Warmonger);
  // The flag tells whether the viewed hero can be merged, not whether it is owned: it is false
  // here with 3 of 30 and true below for Ranger, which is not unlocked yet either.
  EXPECT_FALSE(home->Model()->IsTempCharacterUnlock);
  Confirm();
  EXPECT_EQ(LastToast(), Tr("not_enough_hero_pieces"));
  EXPECT_FALSE(Heroes().DetectUnlock(CharacterName::Warmonger));
  EXPECT_EQ(Item(CharacterName::Warmonger).Fragment.Value(), 3);

  PressRow(CharacterName::Ranger);
  // Looking at the waiting hero is enough to hide the tip on its row; the merge itself has not
  // happened yet.
  EXPECT_FALSE(Row(CharacterName::Ranger)->UnlockTip()->activeSelf());
  EXPECT_TRUE(home->Model()->IsTempCharacterUnlock);
  EXPECT_EQ(Info()->NameText()->text(), Item(CharacterName::Ranger).Data->GetName());
  // Read before the merge, so that the check below measures the one step the merge adds, whatever
  // the progress was before.
  const int taskBefore = App::Instance().GetSystem<home::MainlineTaskSystem>().GetTaskProgressByID(12);
  Confirm();
  EXPECT_TRUE(Heroes().DetectUnlock(CharacterName::Ranger));
  EXPECT_TRUE(Item(CharacterName::Ranger).IsUnlock);
  EXPECT_EQ(Item(CharacterName::Ranger).Fragment.Value(), 5);
  EXPECT_EQ(RedDot("Character/Ranger"), 0);
  EXPECT_EQ(App::Instance().GetSystem<home::MainlineTaskSystem>().GetTaskProgressByID(12), taskBefore + 1);
  // The new ID is appended: the stored list keeps the order of unlocking, so 2 comes after 5 and
  // is not sorted in.
  EXPECT_EQ(framework::PlayerDataStorage::GetListState(home::CharacterSystem::UnlockCharacterID),
            (std::vector<int>{1, 5, 2}));
  auto* unlock = dynamic_cast<home_ui::HomeUnlockHeroPage*>(UIManager::Instance()->GetOpened(UIName::HomeUnlockHeroPage));
  ASSERT_NE(unlock, nullptr);
  EXPECT_EQ(unlock->CharacterName(), CharacterName::Ranger);
  EXPECT_NE(unlock->CharacterObj(), nullptr);

  // The rows were rebuilt in their new states, and the view went back to the battle hero.
  StepSeconds(0.2f);
  // Row() finds the new row here; pointers taken before the merge would refer to the old list.
  EXPECT_EQ(Row(CharacterName::Ranger)->State(), CharacterState::UnLock);
  EXPECT_EQ(Row(CharacterName::Ranger)->Info()->text(), "Lv.1");
  EXPECT_EQ(Page()->Strips()[2]->CharacterName, CharacterName::Ranger);  // now among the unlocked heroes
  EXPECT_EQ(home->Model()->TempSelectCharacter(), CharacterName::Normal);
  EXPECT_EQ(Label(), Tr("selected"));

  // A second confirm has nothing left to merge.
  PressRow(CharacterName::Warmonger);
  Confirm();
  // Warmonger still has 3 of 30, so this confirm is refused, and Ranger's remaining 5 must not be
  // touched by it.
  EXPECT_EQ(Item(CharacterName::Ranger).Fragment.Value(), 5);
}

TEST_F(HeroScreens, ConfirmOnAnUnlockedHeroMakesItTheBattleHero) {
  EnterHome();
  OpenHeroPage();
  PressRow(CharacterName::MechanicalExpert);
  EXPECT_EQ(Label(), Tr("select"));
  Confirm();
  EXPECT_EQ(Heroes().CurrentSelectCharacter(), CharacterName::MechanicalExpert);
  // The 1 is the default for a value that was not saved, so reading 5 shows that the choice was
  // really stored.
  EXPECT_EQ(framework::PersistenceData<int>("AppModel_SelectCharacterID", 1).Value(), 5);
  EXPECT_EQ(Label(), Tr("selected"));
  EXPECT_EQ(LastToast(), Tr("hero_selected"));

  // The battle hero's own row: "selected" and the toast again, nothing else.
  ClearToast();
  PressRow(CharacterName::MechanicalExpert);
  EXPECT_EQ(Label(), Tr("selected"));
  Confirm();
  EXPECT_EQ(LastToast(), Tr("hero_selected"));
  EXPECT_EQ(Heroes().CurrentSelectCharacter(), CharacterName::MechanicalExpert);
}

TEST_F(HeroScreens, TheDelayedPressOfTheBattleHeroNeedsNoSwitchAndIsSkippedOnceThePageHasClosed) {
  EnterHome();
  // Normal is made the viewed hero before the listener is added and the page opens. The delayed
  // press then selects the hero already in view, and setting the same hero again raises no event,
  // so the counter must stay 0.
  home->Model()->TempSelectCharacter(CharacterName::Normal);
  int switches = 0;
  home->Model()->OnSwitchCharacter.Add([&](CharacterName) { ++switches; });
  HomeCharacterUI* page = OpenHeroPage();
  EXPECT_EQ(switches, 0);
  EXPECT_EQ(Label(), Tr("selected"));

  // Closed within the 100 ms: the press finds no row and does nothing.
  page->Close();
  StepFrames(1);
  // A different hero is put in view so that the opening has something to change. The page closes
  // after one frame, before the delayed press is due, and the 0.3 s then run past that moment.
  // Normal at the end therefore comes from the opening.
  home->Model()->TempSelectCharacter(CharacterName::Ghost);
  UIManager::Instance()->Show(UIName::HomeCharacterUI, {home});
  StepFrames(1);
  Page()->Close();
  StepSeconds(0.3f);
  EXPECT_EQ(home->Model()->TempSelectCharacter(), CharacterName::Normal);  // set by the opening itself
  EXPECT_EQ(Page(), nullptr);
}

TEST_F(HeroScreens, EachTabShowsItsOwnPanelAndATapOnTheSelectedTabKeepsIt) {
  EnterHome();
  HomeCharacterUI* page = OpenHeroPage();
  EXPECT_TRUE(page->SelectCharacterPanel()->activeSelf());
  EXPECT_FALSE(page->SpecialSkillPanel()->activeSelf());
  // (tab, whether it shows the hero list) in the order a player taps them, twice each.
  const std::vector<std::pair<home_ui::MutexButton*, bool>> taps = {
      {page->ChangeCharacterButton(), true}, {page->SwitchUpgradeButton(), false},
      {page->SwitchUpgradeButton(), false},  {page->ChangeCharacterButton(), true},
      {page->ChangeCharacterButton(), true}};
  // The page opens on the hero list, so the first tap already hits the selected tab. The two
  // panels are checked as opposites: exactly one is active after each tap.
  for (const auto& [tab, list] : taps) {
    tab->Button->Press();
    StepFrames(1);
    EXPECT_EQ(page->SelectCharacterPanel()->activeSelf(), list);
    EXPECT_EQ(page->SpecialSkillPanel()->activeSelf(), !list);
  }
  page->MaskButton()->Press();
  StepFrames(2);
  EXPECT_EQ(Page(), nullptr);
}

// ---- level-up ----------------------------------------------------------------------------------

class HeroLevelUp : public HeroScreens {
 protected:
  // Opens the page on the level-up panel with the battle hero (Normal) viewed.
  void Open() {
    EnterHome();
    OpenHeroPage();
    Page()->SwitchUpgradeButton()->Button->Press();
    StepFrames(1);
  }
  void ShowTab(bool upgrade) {
    HomeCharacterUI* page = Page();
    // IsSelectPage is true while the hero list shows, so the wanted tab is already open when it
    // differs from upgrade. With the list showing, ShowTab(false) compares true with true and
    // returns, while ShowTab(true) compares true with false and goes on to press. Tests can thus
    // call it from either tab.
    if (page->IsSelectPage() == !upgrade) return;
    (upgrade ? page->SwitchUpgradeButton() : page->ChangeCharacterButton())->Button->Press();
    StepFrames(1);
  }
  void View(CharacterName hero) {
    // The rows are on the list panel, so the tab is switched there for the press and then back to
    // the level-up panel, whichever tab was open before.
    ShowTab(false);
    PressRow(hero);
    ShowTab(true);
  }
  void PressUpgrade() {
    Info()->UpgradeButton()->Press();
    StepFrames(1);
  }
  // Gives exactly the cost of the hero's current level.
  void GiveCost(CharacterName hero) {
    auto& currency = App::Instance().CurrencyModel();
    // Coins are added below, not set, so the balance is brought to zero first; otherwise the coins
    // already held would hide a shortfall of one.
    currency.ConsumeCoin(currency.CoinNum(), "test", "test");
    // The costs come from the data row loaded for the hero's current level, so the level has to be
    // set before this is called. Goods 1 are coins and 5 energy cores; any other entry is taken as
    // the hero's own fragments. Energy cores and fragments are overwritten, and cores keep their
    // old count when the row does not list them.
    for (const framework::RewardData& cost : Item(hero).Data->UpConsume) {
      if (cost.GoodsID == 1) currency.AddCoin(cost.Count, "test");
      else if (cost.GoodsID == 5) currency.EnergyCore.Value(cost.Count);
      else Item(hero).Fragment.Value(cost.Count);
    }
  }
};

TEST_F(HeroLevelUp, ExactCostsPayForOneLevelAndReportIt) {
  GiveCost(CharacterName::Normal);
  Open();
  // Read before the upgrade, because Data moves on to the row of the new level. The cost must be
  // above zero, or the zero fragments checked later would not prove that anything was paid.
  const int fragmentCost = Item(CharacterName::Normal).Data->UpConsume[1].Count;
  ASSERT_GT(fragmentCost, 0);
  // No building stands, so the daily tasks count only once their feature is unlocked.
  home::FunctionOpenSystem::UnlockFunctionSystem(home::SystemName::TaskSystem);
  PressUpgrade();
  App& app = App::Instance();
  // With exactly the cost held, both balances must end at 0, which also shows that an equal amount
  // counts as enough.
  EXPECT_EQ(Item(CharacterName::Normal).Level.Value(), 2);
  EXPECT_EQ(app.CurrencyModel().CoinNum(), 0);
  EXPECT_EQ(Item(CharacterName::Normal).Fragment.Value(), 0);
  EXPECT_EQ(Info()->LevelText()->text(), "Lv.2");
  EXPECT_EQ(Info()->HealthText()->text(), std::to_string(Item(CharacterName::Normal).Data->HP));
  // The daily task counts level-ups and so stands at 1, while the achievement and the two mainline
  // tasks below report the level reached, 2. The equipment achievement must not move.
  EXPECT_EQ(app.GetSystem<home::TaskSystem>().GetTaskProgressByTaskName(home::TaskName::CharacterReinforceTasks), 1);
  EXPECT_EQ(app.GetSystem<home::AchievementSystem>().GetAchievementValue(home::AchievementName::LevelOfCharacter), 2);
  EXPECT_EQ(app.GetSystem<home::AchievementSystem>().GetAchievementValue(home::AchievementName::LevelOfEquip), 0);
  EXPECT_EQ(app.GetSystem<home::MainlineTaskSystem>().GetTaskProgressByID(5), 2);
  EXPECT_EQ(app.GetSystem<home::MainlineTaskSystem>().GetTaskProgressByID(23), 2);
}

// In each case the goods are one short or the level is the last one. goodsShort uses the goods IDs
// of the costs; 1201 stands for Normal's fragments.
TEST_F(HeroLevelUp, EachShortfallAndTheLastLevelAreRefusedWithoutSpending) {
  struct Case {
    const char* what;
    int level;
    int goodsShort;  // the goods given one fewer than the cost (0: none)
    const char* toast;
  };
  const Case cases[] = {
      {"coins short", 1, 1, "coin_have_not"},
      {"fragments short", 1, 1201, "not_enough_hero_pieces"},
      {"energy cores short", 29, 5, "energy_have_no"},
      {"the last level", 30, 0, "max_level"},
  };
  Open();
  auto& currency = App::Instance().CurrencyModel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    home::CharacterItem& normal = Item(CharacterName::Normal);
    // UpgradeLevel raises the level by one and loads the matching row, so the level is first set
    // one lower: for 29 it goes 28, then 29. Setting Level alone would leave the costs of another
    // level loaded.
    normal.Level.Value(c.level - 1);
    normal.UpgradeLevel();  // reloads the row of the level
    ASSERT_EQ(normal.Level.Value(), c.level);
    // The exact cost is given first and then one unit is taken away, so just one kind of goods is
    // short and the toast must name that one.
    GiveCost(CharacterName::Normal);
    if (c.goodsShort == 1) currency.ConsumeCoin(1, "test", "test");
    if (c.goodsShort == 5) currency.EnergyCore.Value(currency.EnergyCore.Value() - 1);
    if (c.goodsShort == 1201) normal.Fragment.Value(normal.Fragment.Value() - 1);
    // Taken after the unit is removed: these are the balances the refused upgrade has to leave
    // unchanged.
    const int coins = currency.CoinNum(), cores = currency.EnergyCore.Value(), fragments = normal.Fragment.Value();
    ClearToast();
    PressUpgrade();
    if (c.goodsShort == 0) {
      EXPECT_EQ(LastToast(), Tr(c.toast));
    } else {
      // What is short, held against needed: "Not enough Coins: 499 held, 500 needed".
      const int held = c.goodsShort == 1 ? coins : c.goodsShort == 5 ? cores : fragments;
      EXPECT_TRUE(LastToast().starts_with("Not enough ")) << LastToast();
      // One unit was removed from the exact cost, so the needed amount is the held amount plus
      // one.
      EXPECT_NE(LastToast().find(std::to_string(held) + " held, " + std::to_string(held + 1) + " needed"), std::string::npos)
          << LastToast();
    }
    EXPECT_EQ(normal.Level.Value(), c.level);
    EXPECT_EQ(currency.CoinNum(), coins);
    EXPECT_EQ(currency.EnergyCore.Value(), cores);
    EXPECT_EQ(normal.Fragment.Value(), fragments);
  }
}

TEST_F(HeroLevelUp, CostRowsColourShortfallsAndThePanelFollowsTheViewedHero) {
  GiveCost(CharacterName::Normal);
  Open();
  const auto& rows = Info()->MaterialStrips();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_TRUE(rows[0]->gameObject()->activeSelf());
  EXPECT_EQ(rows[0]->Number()->color(), (engine::Color{1, 1, 1, 1}));  // coins exactly equal: white
  const int coins = App::Instance().CurrencyModel().CoinNum();
  App::Instance().CurrencyModel().ConsumeCoin(1, "test", "test");
  // The panel is refreshed by hand after the coin is spent, so the colour is worked out again with
  // one coin too few.
  Info()->UpgradeLevelRefresh(Item(CharacterName::Normal));
  EXPECT_EQ(rows[0]->Number()->color(), (engine::Color{1, 0, 0, 1}));
  // Each tile shows what is held against what is needed.
  EXPECT_EQ(rows[0]->Number()->text(), home_ui::CurrencyTextHelper::HandleCurrency(coins - 1) + "/" +
                                           home_ui::CurrencyTextHelper::HandleCurrency(coins));

  // A locked hero's talent rows compare with its own level.
  View(CharacterName::Robot);
  EXPECT_EQ(Info()->NameText()->text(), Item(CharacterName::Robot).Data->GetName());
  StepFrames(1);
  auto talents = Info()->LeftNumerical()->Rows();
  ASSERT_FALSE(talents.empty());
  for (home_ui::NumericalStrip* row : talents) {
    // Robot is at level 1, so a talent that opens at level 1 has no lock and one with a higher LV
    // does.
    EXPECT_EQ(row->Level(), 1);
    EXPECT_EQ(row->LockObject()->activeSelf(), row->Data.LV > 1);
  }
  EXPECT_FALSE(Info()->LeftNumerical()->Materials()->activeSelf());

  // Another hero's level-up refreshes the panel with the viewed hero (Robot), not the other one.
  Item(CharacterName::MechanicalExpert).UpgradeLevel();
  // A panel that took the hero from the level-up event would now show MechanicalExpert's name.
  EXPECT_EQ(Info()->NameText()->text(), Item(CharacterName::Robot).Data->GetName());
  EXPECT_EQ(Info()->LevelText()->text(), "Lv.1");
}

TEST_F(HeroLevelUp, ALockedHeroIsNotLevelledAndTheLastHeroPaysWithItsOwnFragments) {
  Open();
  View(CharacterName::Robot);
  // The cost is paid for in advance, so the refusal can come only from the hero being locked.
  GiveCost(CharacterName::Robot);
  PressUpgrade();
  EXPECT_EQ(Item(CharacterName::Robot).Level.Value(), 1);

  EXPECT_FALSE(Info()->UpgradeButton()->gameObject()->activeInHierarchy());  // no level-up part for it
  // Called directly, past the hidden button, to show that UpgradeLevel itself refuses a locked
  // hero.
  Info()->UpgradeLevel();
  EXPECT_EQ(Item(CharacterName::Robot).Level.Value(), 1);

  // Unlocked while viewed, the last hero (whose fragments the bag does not list) pays with them.
  Heroes().GetNewCharacter(static_cast<int>(CharacterName::Robot));
  // No reopening is needed: the panel reacts to the unlock of the viewed hero at once.
  EXPECT_TRUE(Info()->UpgradeButton()->gameObject()->activeInHierarchy());
  UIManager::Instance()->ClosePopPage(UIName::HomeUnlockHeroPage);
  StepSeconds(0.2f);
  // The unlock takes the page back to the battle hero, so Robot is chosen again before the
  // upgrade; otherwise the press would concern the wrong hero.
  View(CharacterName::Robot);
  GiveCost(CharacterName::Robot);
  PressUpgrade();
  EXPECT_EQ(Item(CharacterName::Robot).Level.Value(), 2);
  EXPECT_EQ(Item(CharacterName::Robot).Fragment.Value(), 0);
}

// ---- property and unlock pages -----------------------------------------------------------------

TEST_F(HeroScreens, ThePropertyPageShowsOpenAttributesAndExplainsOne) {
  EnterHome();
  auto* heroPage = OpenHeroPage();
  // Read before the property page opens, as the value to compare its row with.
  const std::string health =
      home_ui::FindNodeComponent<engine::ui::Text>(heroPage->gameObject(), "_health")->text();
  heroPage->PropertyButton()->Press();
  StepFrames(2);
  auto* page = dynamic_cast<home_ui::HomePropertyPage*>(UIManager::Instance()->GetOpened(UIName::HomePropertyPage));
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->Strips().empty());
  // Max HP (attribute 1) is the health the hero page shows (no gear worn).
  for (battle_ui::InGameAttributeStrip* row : page->Strips())
    if (row->_attID == 1) {
      EXPECT_EQ(home_ui::FindNodeComponent<engine::ui::Text>(row->gameObject(), "value")->text(), health);
    }
  battle_ui::InGameAttributeStrip* shown = nullptr;
  battle_ui::InGameAttributeStrip* hidden = nullptr;
  for (battle_ui::InGameAttributeStrip* row : page->Strips()) {
    if (row->gameObject()->activeSelf() && !shown) shown = row;
    if (!row->gameObject()->activeSelf() && !hidden) hidden = row;
  }
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(hidden, nullptr);  // some attributes open only in later chapters
  // A player cannot tap an inactive row, so the handler is called directly; it must ignore the row
  // and leave the detail panel closed.
  page->OnClickAtt(hidden, hidden->_attID);
  EXPECT_FALSE(page->DetailPanel()->gameObject()->activeSelf());
  shown->Button()->Press();
  StepFrames(1);
  EXPECT_TRUE(page->DetailPanel()->gameObject()->activeSelf());
  page->MaskButton()->Press();
  StepFrames(2);
  EXPECT_EQ(UIManager::Instance()->GetOpened(UIName::HomePropertyPage), nullptr);
}

TEST_F(HeroScreens, HeroesUnlockedAwayFromHomeAreAnnouncedOneAfterTheOther) {
  // Both heroes are gained before the Home scene is loaded, so their announcements have to wait
  // until it opens.
  Heroes().GetNewCharacter(static_cast<int>(CharacterName::Ranger));
  Heroes().GetNewCharacter(static_cast<int>(CharacterName::Ghost));
  // The steps of EnterHome are repeated here because that helper closes the entry pop-ups, which
  // are exactly what this test has to see.
  App::Instance().GetSystem<home::MapSystem>().BuildUnlockLabel->Value(0);
  framework::PersistenceData<bool>("HomeGuide_IsFirstBackHome", true).Value(false);
  ASSERT_TRUE(engine().LoadSceneImmediate("Home"));
  StepFrames(3);
  std::vector<CharacterName> shown;
  // Two announcements are expected, and the four rounds leave room for two other pop-ups before
  // them. If more rounds remain, they would also catch a hero announced twice.
  for (int i = 0; i < 4; ++i) {
    auto* page = dynamic_cast<home_ui::HomeUnlockHeroPage*>(UIManager::Instance()->GetOpened(UIName::HomeUnlockHeroPage));
    if (!page) {
      // Another entry pop-up came first: close it to reach the queue.
      UIManager::Instance()->CloseAllPopPage();
      StepFrames(1);
      continue;
    }
    shown.push_back(page->CharacterName());
    EXPECT_EQ(page->HeroName()->text(),
              framework::LocalizationManager::Instance().GetTextByTag(
                  "new_hero_tip", {Tr(Item(page->CharacterName()).Data->NameTag.c_str())}));
    page->Close();
    StepFrames(1);
  }
  // The order is that of unlocking, with each hero once.
  EXPECT_EQ(shown, (std::vector<CharacterName>{CharacterName::Ranger, CharacterName::Ghost}));
}

TEST_F(HeroScreens, TheViewedHerosItemFollowsAfterTheSwitchEvent) {
  EnterHome();
  home_ui::HomeModel* model = home->Model();
  std::vector<CharacterName> seenItems;
  model->OnSwitchCharacter.Add([&](CharacterName) {
    seenItems.push_back(model->SelectCharacterItem ? model->SelectCharacterItem->CharacterName : CharacterName{});
  });
  model->TempSelectCharacter(CharacterName::Ranger);
  model->TempSelectCharacter(CharacterName::Ghost);
  model->TempSelectCharacter(CharacterName::Ghost);
  // The listener runs before the item is replaced. The switch to Ranger still sees no item and
  // records the empty value, and the switch to Ghost sees Ranger. Setting Ghost again raises no
  // event, so there are two entries, and the item is Ghost by the end.
  EXPECT_EQ(seenItems, (std::vector<CharacterName>{CharacterName{}, CharacterName::Ranger}));
  EXPECT_EQ(model->SelectCharacterItem->CharacterName, CharacterName::Ghost);
}

TEST_F(HeroScreens, OffscreenPicturesOfTheHeroScreensAreNotBlank) {
  engine::GraphicsOptions options;
  options.profile = engine::DeviceProfile::Phone();
  graphics = test_support::OffscreenGraphics(options);
  // Skipping ends the test body here, before home is set; TearDown still runs.
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";
  Item(CharacterName::Ranger).Fragment.Value(30);
  EnterHome();
  HomeCharacterUI* page = OpenHeroPage();
  StepSeconds(0.6f, 0.1f);
  // A blank picture would have a single colour; the limit only separates drawn screens from empty
  // ones and does not check the layout.
  EXPECT_GT(Picture("hero_list"), 6);
  page->SwitchUpgradeButton()->Button->Press();
  StepSeconds(0.3f, 0.1f);
  EXPECT_GT(Picture("hero_upgrade"), 6);
  // Back to the list, because Ranger's row has to be pressed there. With its 30 fragments the
  // confirm merges it and brings up the unlock page for the next picture.
  page->ChangeCharacterButton()->Button->Press();
  StepFrames(1);
  PressRow(CharacterName::Ranger);
  Confirm();
  StepSeconds(0.8f, 0.1f);
  EXPECT_GT(Picture("hero_unlock"), 6);
  // The announcement is closed first so that it does not cover the property page in the last
  // picture. The hero page stayed open below it, so the page pointer still holds.
  UIManager::Instance()->ClosePopPage(UIName::HomeUnlockHeroPage);
  StepFrames(1);
  page->PropertyButton()->Press();
  StepSeconds(0.6f, 0.1f);
  EXPECT_GT(Picture("hero_property"), 6);
}

}  // namespace
