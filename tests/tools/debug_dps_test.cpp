// The damage meter's figures over game time, and the battle readout that shows them.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include <climits>

#include "battle/battle_bridge.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/in_game_static.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "framework/game_bridge.h"
#include "support/battle_sides.h"
#include "tools/debug_dps.h"
#include "tools/game_composition.h"
#include "tools/in_game_debug_ui.h"
#include "tools_fixture.h"

namespace {

using tools::DebugDPS;

// The meter is a single shared instance that measures in game time. Each test therefore starts by
// moving the clock off zero and then resetting the meter, in that order.
class DamageMeter : public tools_test::ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    StepSeconds(1);  // game time 0 counts as "no hit yet"
    dps().Reset();
  }
  static DebugDPS& dps() { return DebugDPS::Instance(); }
  // Steps to `seconds` of game time after `start`.
  void At(double start, double seconds) {
    while (engine::Time::time() < start + seconds - 1e-6) StepFrames(1, 0.01f);
  }
};

TEST_F(DamageMeter, PerSecondDividesByTheWholeSecondsSinceTheFirstHitButNeverBelowOne) {
  EXPECT_FALSE(dps().IsInit());
  dps().DoHeart(100);
  EXPECT_TRUE(dps().IsInit());
  EXPECT_EQ(dps().TotalDamage, 100);
  // No whole second has passed yet, so the divisor is held at 1 and the rate equals the total.
  EXPECT_EQ(dps().PreSecondDamage, 100);
  EXPECT_EQ(dps().LastHitDamage, 100);
  // Read in the same frame as the first hit, so it is the moment the meter counts from.
  const double first = engine::Time::time();

  struct Case {
    double after;
    int total, perSecond;
  };
  // Elapsed time is cut to whole seconds and the division drops its remainder: at 1.9 s it is 300
  // / 1, at 2.0 s 400 / 2 = 200, and at 7.9 s 500 / 7 = 71.
  for (const Case& c : {Case{0.5, 200, 200}, Case{1.9, 300, 300}, Case{2.0, 400, 200}, Case{7.9, 500, 71}}) {
    At(first, c.after);
    dps().DoHeart(100);
    EXPECT_EQ(dps().TotalDamage, c.total) << c.after;
    EXPECT_EQ(dps().PreSecondDamage, c.perSecond) << c.after;
  }
  EXPECT_EQ(dps().GetPassSecond(), 7);
}

TEST_F(DamageMeter, ASwingSumsItsHitsAndTheNextSwingStartsAgain) {
  dps().DoHeart(30);
  dps().DoHeart(20);
  EXPECT_EQ(dps().LastHitDamage, 50);
  dps().StopOneAtt();
  dps().DoHeart(7);
  EXPECT_EQ(dps().LastHitDamage, 7);
  // Ending a swing affects just the last-hit sum; the total runs on: 30 + 20 + 7.
  EXPECT_EQ(dps().TotalDamage, 57);

  // A reset starts a new measurement; the sums wrap around like 32-bit ints.
  dps().Reset();
  EXPECT_EQ(dps().TotalDamage, 0);
  EXPECT_EQ(dps().LastHitDamage, 0);
  EXPECT_EQ(dps().PreSecondDamage, 0);
  EXPECT_FALSE(dps().IsInit());
  dps().DoHeart(INT_MAX);
  dps().DoHeart(2);
  // INT_MAX + 1 wraps to INT_MIN, and the second point makes it INT_MIN + 1. The reset before it
  // matters, since the sum has to start from 0.
  EXPECT_EQ(dps().TotalDamage, INT_MIN + 1);
}

TEST_F(DamageMeter, TheGamesBattleBridgeFeedsIt) {
  // The shared pointer keeps the game bridge alive while the battle bridge is used by reference.
  std::shared_ptr<framework::GameBridge> game = tools::MakeGameBridge();
  battle::BattleBridge& bridge = *game->Battle();
  bridge.DamageMeterHit(40);
  bridge.DamageMeterHit(2);
  // The hits went in through the bridge and are read from the shared instance, which shows that
  // both use the same meter.
  EXPECT_EQ(dps().TotalDamage, 42);
  bridge.DamageMeterStopOneAtt();
  bridge.DamageMeterHit(5);
  EXPECT_EQ(dps().LastHitDamage, 5);
  bridge.ResetDamageMeter();
  EXPECT_EQ(dps().TotalDamage, 0);
}

class BattleReadout : public test_support::BattleRunFixture {
 protected:
  void SetUp() override {
    BattleRunFixture::SetUp();
    // The hook runs while the battle scene is built, so it must be set before EnterNormal. Until
    // then readout is null.
    OnBuild = [this](battle::BattleSceneParts& parts) { readout = tools::AddInGameDebugUI(parts); };
  }
  // An unlinked text yields "?", so a missing link fails the comparison instead of dereferencing
  // null.
  static std::string Text(const engine::Ref<engine::ui::Text>& text) { return text ? text->text() : "?"; }
  tools::InGameDebugUI* readout = nullptr;
};

TEST_F(BattleReadout, ShowsTheBattlesCountsAndTheMetersFiguresEveryFrame) {
  AutoplayScreens = true;
  EnterNormal(1);
  ASSERT_TRUE(StepUntil([this] { return state() == battle::InGameState::Playing; }));
  EXPECT_TRUE(game().Views().Contains<tools::InGameDebugUI>());
  engine::GameObject* lines = readout->transform()->Find("Readout")->gameObject();
  EXPECT_FALSE(lines->activeSelf());  // a debug-only object, hidden by the game settings
  Spawn(1);
  Spawn(2)->Kill();
  // Reset after the kill, so no earlier damage is included. A single hit of 12 in the first second
  // then makes all three figures equal.
  DebugDPS::Instance().Reset();
  DebugDPS::Instance().DoHeart(12);
  StepFrames(1);
  // Compared with the live list and not a fixed number, since the battle may place monsters of its
  // own.
  EXPECT_EQ(Text(readout->_textMonsterAlive), std::to_string(flow().MonsterModel->AliveMonsters.size()));
  EXPECT_EQ(Text(readout->_textKillNum), "1");
  EXPECT_EQ(Text(readout->_textChapterNum), std::to_string(battle::InGameStatic::MonsterChapterID()));
  EXPECT_EQ(Text(readout->_textTotalDamage), "12");
  EXPECT_EQ(Text(readout->_textLastHitDamage), "12");
  EXPECT_EQ(Text(readout->_textLastPreSecDamage), "12");
}

}  // namespace

#endif  // GAME_DEV_TOOLS
