// The debug console's pages over the whole game: which rows show without a battle and in one, and
// what their buttons change.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/in_game_static.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_model.h"
#include "battle/in_game.h"
#include "battle/weapon_data.h"
#include "combat/main_player.h"
#include "engine/engine.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "home/blueprint_controller.h"
#include "home/chapter_system.h"
#include "home/daily_challenge_system.h"
#include "home/equip_system.h"
#include "home/leaf_system.h"
#include "services/app_suite_manager.h"
#include "tools/debug_console.h"
#include "tools/debug_pages.h"
#include "tools/dev_tools.h"
#include "tools/game_composition.h"
#include "enemies/in_game_cage_controller.h"
#include "enemies/deputy.h"
#include "tools/game_worker.h"
#include "tools_fixture.h"

namespace {

using framework::App;

// Lists a pass's rows ("label", "[button]") and presses the button named for this pass.
class RecordingLayout : public tools::DebugPageLayout {
 public:
  // Kept in draw order, with a spacer written as a row too, so one vector comparison can check a
  // whole page including its gaps.
  std::vector<std::string> Rows;
  std::string Press;
  void Label(const std::string& text) override { Rows.push_back(text); }
  // The row is stored before the comparison, so a pressed button is listed like the others. The
  // whole text must match, trailing space included: "Switch RemoteConfig Level Mode " presses, the
  // same words without the last space do not.
  bool Button(const std::string& text) override {
    Rows.push_back("[" + text + "]");
    return text == Press;
  }
  // The cast drops the fraction, so a gap of 30.0 units is listed as "<30>".
  void Space(float units) override { Rows.push_back("<" + std::to_string(static_cast<int>(units)) + ">"); }
  void SameLine() override {}
  bool Has(const std::string& row) const { return std::find(Rows.begin(), Rows.end(), row) != Rows.end(); }
};

// Draws the page once on a fresh layout. Rows drawn before the pressed button still show the old
// state, so a test that wants the changed text needs a second pass. A press that matches no button
// changes nothing and raises no error, so check the effect as well.
std::vector<std::string> Pass(tools::DebugPage& page, const std::string& press = {}) {
  RecordingLayout layout;
  layout.Press = press;
  page.Draw(layout);
  return layout.Rows;
}

bool Contains(const std::vector<std::string>& rows, const std::string& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

class DebugPagesTest : public tools_test::ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    engine().RegisterScene("InGame", &tools::BuildInGameScene);
    engine().RegisterScene("Home", [] {});
    tools::InstallGame(7u);
  }
  // The app is disposed before its configuration is cleared, and the base fixture goes last, after
  // the game's own statics are reset.
  void TearDown() override {
    if (App::HasInstance()) App::Instance().Dispose();
    App::Configure({});
    battle::InGameStatic::Reset();  // the battle's run-wide values outlive the scene
    tools::GameWorkerConfig::FreeInstance();  // the tester's script as loaded here
    ToolsFixture::TearDown();
  }
  // A normal run of the selected chapter, stepped into its weapon pick.
  battle::InGame* EnterBattle() {
    App::Instance().EnterGame();
    for (int i = 0; i < 600; ++i) {
      StepFrames(1);
      auto* game = framework::SceneElementManager::Instance().Resolve<battle::InGame>();
      if (game && game->IsElementInited() && game->CurrentState() == battle::InGameState::Standby) return game;
    }
    return nullptr;
  }
};

TEST_F(DebugPagesTest, WithoutABattleThePagesDrawOnlyTheirHomeRows) {
  std::vector<std::unique_ptr<tools::IDebugPage>> pages = tools::MakeDebugPages();
  std::vector<std::string> titles;
  for (const auto& p : pages) titles.push_back(p->Title());
  EXPECT_EQ(titles, (std::vector<std::string>{"Level", "Player", "Buff", "GoldenKey"}));

  tools::DebugLevel level;
  // Equality rather than a search: an extra battle row on this page, such as the wave number,
  // would fail the test.
  EXPECT_EQ(Pass(level), (std::vector<std::string>{"Level RemoteConfig Mode:2", "[Switch RemoteConfig Level Mode ]",
                                                   "Normal Chapter Selected Num:0", "[Previous]", "[Next]"}));
  tools::DebugPlayer player;
  const std::vector<std::string> playerRows = Pass(player);
  EXPECT_FALSE(Contains(playerRows, "[Level up]"));  // no hero
  EXPECT_EQ(playerRows.front(), "language:English");
  EXPECT_EQ(playerRows.back(), "[Add 107 Equip drawing 10]");
  tools::DebugBuff buff;
  EXPECT_TRUE(Pass(buff).empty());
  tools::DebugGoldenKey keys;
  const std::vector<std::string> keyRows = Pass(keys);
  EXPECT_EQ(keyRows.back(), "<30>");  // no companion buttons
  // rfind with start position 0 can match only at the front of the string, so this counts the
  // buttons whose label begins with that prefix.
  EXPECT_EQ(std::count_if(keyRows.begin(), keyRows.end(), [](const std::string& r) { return r.rfind("[试玩 ", 0) == 0; }),
            9);  // every hero but the first
}

TEST_F(DebugPagesTest, TheHomeButtonsChangeTheSavedGame) {
  tools::DebugLevel level;
  auto& chapters = App::Instance().GetSystem<home::ChapterSystem>();
  // Set to 1 so that two presses cross zero: 1, 0, -1.
  chapters.SelectChapterNumber->Value(1);
  Pass(level, "Previous");
  Pass(level, "Previous");
  EXPECT_EQ(chapters.SelectChapterNumber->Value(), -1);  // nothing clamps it
  chapters.SelectChapterNumber->Value(3);
  Pass(level, "Next");
  EXPECT_EQ(chapters.SelectChapterNumber->Value(), 4);
  // Next also unlocks the chapter it moves to. At least 4, because a save may already have
  // unlocked more.
  EXPECT_GE(chapters.UnlockChapterNumber->Value(), 4);
  const bool mode = services::AppRemoteConfig::Instance().UseMonsterDataType().Value();
  // The mode row comes before the button on this page, so the pass that presses it still reads 2;
  // the change shows in the setting itself.
  EXPECT_TRUE(Contains(Pass(level, "Switch RemoteConfig Level Mode "), "Level RemoteConfig Mode:2"));
  EXPECT_NE(services::AppRemoteConfig::Instance().UseMonsterDataType().Value(), mode);

  tools::DebugPlayer player;
  auto& blueprints = App::Instance().GetSystem<home::EquipSystem>().Blueprint();
  // One press fills all six slots. A slot without a number becomes -1 in the check below, so it
  // cannot pass for a count.
  Pass(player, "Add Blueprint 20");
  for (int slot = 1; slot <= 6; ++slot)
    EXPECT_EQ(blueprints.GetBlueprintNum(static_cast<framework::EquipType>(slot)).value_or(-1), 20) << slot;
  EXPECT_EQ(blueprints.RandomBlueprintNum.Value(), 0);

  auto& currency = App::Instance().CurrencyModel();
  // Read before the presses, so that the checks compare differences and do not depend on what a
  // new save starts with.
  const int coins = currency.CoinNum(), diamonds = currency.Diamond(), tickets = currency.ADTicket.Value();
  Pass(player, "Add Coin 10000");
  Pass(player, "Add Diamond 10000");
  Pass(player, "Add ADTicket 1");
  EXPECT_EQ(currency.CoinNum(), coins + 10000);
  EXPECT_EQ(currency.Diamond(), diamonds + 10000);
  EXPECT_EQ(currency.ADTicket.Value(), tickets + 1);
  const int leaf = App::Instance().GetSystem<home::LeafSystem>().LeafValue();
  Pass(player, "增加10点体力");
  EXPECT_EQ(App::Instance().GetSystem<home::LeafSystem>().LeafValue(), leaf + 10);
  auto& challenge = App::Instance().GetSystem<home::DailyChallengeSystem>();
  // Types count from 1 and this list from 0: type 1 is compared with tries[0], type 4 with
  // tries[3].
  std::vector<int> tries;
  for (int type = 1; type <= 4; ++type) tries.push_back(challenge.GetTimesByType(static_cast<framework::DailyChallengeType>(type)));
  Pass(player, "增加每日挑战次数增加一次");
  for (int type = 1; type <= 4; ++type)
    EXPECT_EQ(challenge.GetTimesByType(static_cast<framework::DailyChallengeType>(type)), tries[type - 1] + 1) << type;
}

TEST_F(DebugPagesTest, InABattleTheLevelPageReadsTheWaveClockAndStartsTheTester) {
  engine::GameObject* holder = engine::GameObject::Create("DevTools");
  holder->DontDestroyOnLoad();  // the tools outlive the scene loads, as under the base object
  tools::GameWorker* worker = tools::InstallPlayTester(holder->transform());
  tools::DebugConsole* console = tools::InstallDebugConsole(holder->transform());
  // Switched on here so that finding it off near the end of the test shows that the tester's
  // button did it.
  console->setEnabled(true);
  battle::InGame* game = EnterBattle();
  ASSERT_NE(game, nullptr);

  tools::DebugLevel level;
  std::vector<std::string> rows = Pass(level);
  EXPECT_TRUE(Contains(rows, "游戏模式:Normal"));
  EXPECT_TRUE(Contains(rows, "Current Wave:0"));
  EXPECT_FALSE(Contains(rows, " UniformPipeline: "));  // the fight flow is not yet working

  // The weapon is handed over while the battle is in Standby, before StartGame; two frames later
  // the fight flow is expected to be Working.
  game->AddNewWeapon(*battle::WeaponDataConfig::Instance().GetConfigByID(1), -1);
  game->StartGame();
  StepFrames(2);
  ASSERT_EQ(game->FightFlow->CurrentState(), battle::FightFlowState::Working);
  rows = Pass(level);
  EXPECT_TRUE(Contains(rows, " UniformPipeline: "));
  EXPECT_TRUE(Contains(rows, " HeapPipelines: "));
  // No frame is stepped between drawing the rows and this read, so the label and the model show
  // the same second.
  const int remain = game->FightFlow->Model->RemainTime();
  EXPECT_TRUE(Contains(rows, "WaveTime:" + std::to_string(remain)));
  Pass(level, "时间+10");
  // The button moves the clock forward, so the time left shrinks and stops at zero: 25 becomes 15,
  // 6 becomes 0.
  EXPECT_EQ(game->FightFlow->Model->RemainTime(), std::max(0, remain - 10));

  // The hero's rows follow it.
  tools::DebugPlayer player;
  rows = Pass(player);
  EXPECT_TRUE(Contains(rows, "[Level up]"));
  EXPECT_TRUE(Contains(rows, "Input Mode:Joystick"));
  EXPECT_TRUE(Contains(rows, "AttGroup:"));
  auto* hero = framework::SceneElementManager::Instance().Resolve<combat::MainPlayer>();
  ASSERT_NE(hero, nullptr);
  const int hp = hero->DataModel->CurrentHp.Value();
  Pass(player, "Cut hp 50");
  // Health stops at zero as well: 120 becomes 70, 30 becomes 0.
  EXPECT_EQ(hero->DataModel->CurrentHp.Value(), std::max(0, hp - 50));
  Pass(player, "Change");
  EXPECT_TRUE(Contains(Pass(player), "Input Mode:Direct"));
  Pass(player, "Change");  // and back: the mode is a saved setting
  EXPECT_TRUE(Contains(Pass(player), "Input Mode:Joystick"));
  tools::DebugBuff buff;
  // at() throws on a page with fewer than two rows, so an empty page fails the test instead of
  // being read past its end.
  EXPECT_EQ(Pass(buff).at(1), "Active :");

  // Companions 9 to 16 are offered in a battle; one joins a step from the hero.
  tools::DebugGoldenKey keys;
  rows = Pass(keys);
  EXPECT_TRUE(Contains(rows, "[召唤协助 Companion Normal]"));
  auto* deputies = game->GetController<enemies::InGameDeputyController>();
  ASSERT_NE(deputies, nullptr);
  const size_t before = deputies->Model()->Deputies.size();
  Pass(keys, "召唤协助 Companion Normal");
  // Asserted, not just expected, because back() below needs a non-empty list and is taken to be
  // the newcomer.
  ASSERT_EQ(deputies->Model()->Deputies.size(), before + 1);
  const engine::Vec2 at = deputies->Model()->Deputies.back()->transform()->position();
  // Measured before another frame runs, so neither the hero nor the companion has had time to
  // move.
  EXPECT_NEAR((at - hero->Position()).Length(), 1.0f, 0.05f);

  Pass(level, "Open Test Worker 关卡自动测试");
  EXPECT_TRUE(worker->Model->IsWorking);
  EXPECT_FALSE(console->enabled());
  // Pass draws the page directly, so this press works although the console is now off. It stays
  // last because it ends the run.
  Pass(level, "直接胜利");
  EXPECT_EQ(game->CurrentState(), battle::InGameState::Win);
}

}  // namespace

#endif  // GAME_DEV_TOOLS
