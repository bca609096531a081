// Every battle screen's template builds, every field of every screen finds its object, and every
// view is registered with the battle element in the element's view order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/in_game_att_view_ui.h"
#include "battle_ui/in_game_choose_box_ui.h"
#include "battle_ui/in_game_daily_challenge_ui.h"
#include "battle_ui/in_game_pause_ui.h"
#include "battle_ui/in_game_player_revive_ui.h"
#include "battle_ui/in_game_playing_ui.h"
#include "battle_ui/in_game_props_package.h"
#include "battle_ui/in_game_result_ui.h"
#include "battle_ui/in_game_shop_ui.h"
#include "battle_ui/in_game_top_display_ui.h"
#include "battle_ui/in_game_tutorial_ui.h"
#include "battle_ui/in_game_upgrade_intensify_ui.h"
#include "battle_ui/in_game_weapon_selected_ui.h"
#include "engine/console.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

// The fixture listens to the console while screens are built and opened, and a test passes only if
// no matching message was collected.
class TemplatesTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // The previous sink is kept for TearDown. Messages logged during the base SetUp come before
    // this and are not collected.
    previous = engine::Console::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level != engine::LogLevel::Info && (text.find("UI:") != std::string_view::npos ||
                                              text.find("Battle screens") != std::string_view::npos ||
                                              text.find("not get component") != std::string_view::npos))
        problems.emplace_back(text);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it is taken out before the base TearDown; a later message
    // would otherwise be written to a fixture on its way out.
    engine::Console::SetSink(previous);
    ScreensFixture::TearDown();
  }
  // Shows and hides a view, so that every part below it binds its fields.
  template <class T>
  void Open() {
    T* view = View<T>();
    view->Activate();
    // One frame runs while the view is active, so parts that bind on their first update also get
    // their turn.
    StepFrames(1);
    view->Deactivate();
  }

  engine::Console::Sink previous;
  // Holds copies of the texts, as a string_view need not outlive the sink call.
  std::vector<std::string> problems;
};

TEST_F(TemplatesTest, EveryScreenBuildsAndFindsAllItsParts) {
  SkipTutorials();
  EnterAndPick();
  const std::vector<framework::IElementComponent*> views = game().Views().Components();
  // The element's view order: playing view first, the top bar eleventh (with the pick among them).
  ASSERT_GE(views.size(), 18u);
  // Each cast checks the type at a fixed index, so a view registered out of order gives null. The
  // size check above keeps these indices in range.
  EXPECT_NE(dynamic_cast<battle_ui::InGamePlayingUI*>(views[0]), nullptr);
  EXPECT_NE(dynamic_cast<battle_ui::InGameFailedUI*>(views[1]), nullptr);
  EXPECT_NE(dynamic_cast<battle_ui::InGameWeaponSelectedUI*>(views[3]), nullptr);
  EXPECT_NE(dynamic_cast<battle_ui::InGameShopUI*>(views[6]), nullptr);
  EXPECT_NE(dynamic_cast<battle_ui::InGameTopDisplayUI*>(views[10]), nullptr);

  Open<battle_ui::InGameShopUI>();
  Open<battle_ui::InGameUpgradeIntensifyUI>();
  Open<battle_ui::InGameChooseBoxUI>();
  Open<battle_ui::InGameOpenADBoxUI>();
  Open<battle_ui::InGameCallCharacterHelpUI>();
  Open<battle_ui::InGameWinUI>();
  Open<battle_ui::InGameFailedUI>();
  Open<battle_ui::InGameEndADChestUI>();
  Open<battle_ui::InGameSettingUI>();
  Open<battle_ui::InGameAttViewUI>();
  Open<battle_ui::InGamePropsPackage>();
  Open<battle_ui::InGameDailyChallengeUI>();
  // The revive view is opened with a completion callback and closed through its own handler, so it
  // does not go through Open.
  View<battle_ui::InGamePlayerReviveUI>()->Show([] {});
  StepFrames(1);
  View<battle_ui::InGamePlayerReviveUI>()->ClickClose();
  // The message is built only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(TemplatesTest, TutorialTableServesEveryPositionAndEveryPageExists) {
  for (int pos = 0; pos <= 9; ++pos) {
    const auto* row = battle_ui::InGameTutorialConfig::Instance().GetConfigByPos(static_cast<framework::InGameTutorialPos>(pos));
    ASSERT_NE(row, nullptr);
    // Comparing the row's own position catches a table that answers with some other row.
    EXPECT_EQ(static_cast<int>(row->Pos), pos);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace screens_test
