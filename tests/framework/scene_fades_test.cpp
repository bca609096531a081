// Scene fades: cover, load the next scene at full cover, uncover; through white, black and the
// tips panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "framework/localization_manager.h"
#include "framework/scene_fade.h"
#include "framework/transition_manager.h"
#include "framework/ui_components.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

// Registers an empty scene named "Next" so that the fades have somewhere to go.
class SceneFades : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine().RegisterScene("Next", [] {});
  }
  // Steps frames until pred holds (at most `seconds`); the seconds it took.
  template <class Pred>
  float StepUntil(Pred pred, float seconds) {
    // Returns 0 if pred already holds. When time runs out the result is about `seconds`, which
    // looks like a late success, so callers check the condition again themselves.
    float t = 0;
    while (!pred() && t < seconds) {
      StepFrames(1, 0.02f);
      t += 0.02f;
    }
    return t;
  }
};

TEST_F(SceneFades, PlainFadeCoversLoadsAndUncoversInBlackOrWhite) {
  for (bool black : {true, false}) {
    float alphaAtCover = -1;
    bool done = false;
    SceneFade::Transition(
        0.5f,
        [&] {
          // Read inside the callback to catch the alpha at the moment the load is requested. The
          // starting -1 also serves as "not called yet" for the StepUntil below.
          alphaAtCover = TransitionManager::Instance()->_transitionImage->alpha();
          engine().LoadScene("Next");
        },
        0.5f, [&] { done = true; }, black);
    TransitionManager* fade = TransitionManager::Instance();
    engine::ui::Image* cover = fade->_transitionImage.Get();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(cover->color().r, black ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(cover->alpha(), 0);
    // 13 frames of 0.02 s are 0.26 s, about half of the 0.5 s cover time, so the alpha is well
    // between its ends and some 0.25 s remain.
    StepFrames(13, 0.02f);
    EXPECT_GT(cover->alpha(), 0.3f);
    EXPECT_LT(cover->alpha(), 0.9f);
    const float covered = StepUntil([&] { return alphaAtCover >= 0; }, 2);
    EXPECT_NEAR(covered, 0.25f, 0.1f);
    EXPECT_FLOAT_EQ(alphaAtCover, 1);
    // The load requested in the callback is given one more frame before the active scene is
    // checked.
    StepFrames(1, 0.02f);
    EXPECT_EQ(engine().ActiveSceneName(), "Next");
    EXPECT_EQ(TransitionManager::Instance(), fade);  // kept across the load
    EXPECT_FALSE(done);
    StepUntil([&] { return done; }, 2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(cover->alpha(), 0);
    EXPECT_FALSE(cover->gameObject()->activeInHierarchy());
    EXPECT_FALSE(SceneFade::IsRunning());
  }
}

TEST_F(SceneFades, TipsFadeShowsATipFromTheStartAndLoadsAtFullCover) {
  bool covered = false;
  SceneFade::TipsTransition(1.0f, [&] {
    covered = true;
    engine().LoadScene("Next");
  }, 0.5f);
  TipsTransitionManager* fade = TipsTransitionManager::Instance();
  engine::ui::CanvasGroup* panel = fade->_transitionGroup.Get();
  ASSERT_NE(panel, nullptr);
  // The tip is chosen from a list, so the test splits the same localised text and accepts
  // whichever entry is shown.
  const auto tips = TipsTransitionManager::SplitTips(LocalizationManager::Instance().GetTextByTag("loading_tips"));
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(std::find(tips.begin(), tips.end(), fade->_tipsText->text()), tips.end());
  EXPECT_TRUE(SceneFade::IsRunning());

  // The game is paused: the fade holds.
  engine::Time::setTimeScale(0);
  // Two seconds would be enough for the 1 s cover, so the callback staying silent shows that the
  // fade runs on scaled time.
  StepSeconds(2);
  EXPECT_FALSE(covered);
  engine::Time::setTimeScale(1);

  StepUntil([&] { return covered; }, 2);
  EXPECT_FLOAT_EQ(panel->alpha, 1);
  // 0.6 s outlasts the 0.5 s uncover.
  StepSeconds(0.6f, 0.02f);
  EXPECT_EQ(engine().ActiveSceneName(), "Next");
  EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
  EXPECT_FALSE(SceneFade::IsRunning());
}

TEST_F(SceneFades, TheCoverTakesPointersWhileItIsUp) {
  SceneFade::Transition(0.5f, [] {}, 0.5f, nullptr, true);
  StepFrames(2);
  // The first hit is the one that gets the pointer, so the cover has to come before whatever lies
  // under it.
  auto hits = engine::ui::EventSystem::current()->RaycastAll({540, 960});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject, TransitionManager::Instance()->_transitionImage->gameObject());
}

TEST_F(SceneFades, ANewFadeReplacesARunningOne) {
  int first = 0, second = 0;
  SceneFade::Transition(0.5f, [&] { ++first; }, 0.5f, nullptr, true);
  // Stops inside the first fade's 0.5 s cover, before its callback is due. The 2 s after the
  // replacement would be long enough for both callbacks.
  StepSeconds(0.2f);
  SceneFade::Transition(0.5f, [&] { ++second; }, 0.5f, nullptr, false);
  StepSeconds(2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(LoadingTips, SplitAtBothFullStops) {
  // Pieces are trimmed, and the empty one after the last stop is dropped.
  EXPECT_EQ(TipsTransitionManager::SplitTips("Keep moving. Pick weapons wisely\xE3\x80\x82"),
            (std::vector<std::string>{"Keep moving", "Pick weapons wisely"}));
  EXPECT_EQ(TipsTransitionManager::SplitTips("\n  No stop at all  \n"), (std::vector<std::string>{"No stop at all"}));
  EXPECT_TRUE(TipsTransitionManager::SplitTips(". .\xE3\x80\x82.").empty());
}

}  // namespace
