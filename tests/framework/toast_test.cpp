// Toasts rise and fade in, stay, then sink and fade out, on their timings.
#include <gtest/gtest.h>

#include "engine/time.h"
#include "engine/ui/canvas_group.h"
#include "framework/floating_window.h"
#include "framework/ui_components.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

class Toasts : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterFrameworkUIComponents();
    toast = FloatingWindow::Instance();
    display = toast->_display.Get();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use display
    // without a check.
    ASSERT_NE(display, nullptr);
  }
  bool Visible() const { return display->gameObject()->activeSelf(); }
  float Alpha() const { return display->_group->alpha; }
  float Y() const { return display->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y; }
  void Seconds(float s) { StepSeconds(s, 0.05f); }

  FloatingWindow* toast = nullptr;
  GroupDisplay* display = nullptr;
};

TEST_F(Toasts, RiseStayAndSink) {
  EXPECT_FALSE(Visible());
  toast->Show("Not enough crystals");
  EXPECT_EQ(toast->_text->text(), "Not enough crystals");
  EXPECT_TRUE(Visible());
  const float origin = display->OriginPosY();
  EXPECT_FLOAT_EQ(Alpha(), 0);
  // Show puts the toast at its hidden pose at once, 150 units below its resting place; the rise
  // begins with the frames that follow.
  EXPECT_FLOAT_EQ(Y(), origin - 150);
  Seconds(0.4f);  // shown: risen and opaque
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_FLOAT_EQ(Y(), origin);
  Seconds(0.25f);  // waiting is over at 0.5 s: sinking
  EXPECT_LT(Alpha(), 1);
  EXPECT_LT(Y(), origin);
  EXPECT_TRUE(Visible());
  // 0.95 s after Show the sinking has ended and the object itself is inactive, not just
  // transparent.
  Seconds(0.3f);
  EXPECT_FALSE(Visible());
}

TEST_F(Toasts, ASecondToastStartsAgainFromHidden) {
  toast->Show("first");
  Seconds(0.2f);
  toast->Show("second");
  EXPECT_EQ(toast->_text->text(), "second");
  // The first toast was 0.2 s into its rise; the second call throws that progress away.
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FLOAT_EQ(Y(), display->OriginPosY() - 150);
  // 0.65 s after the first call, which would have started sinking at 0.5 s had its timer survived.
  Seconds(0.45f);  // the first toast's hide time has passed: still fully shown
  EXPECT_FLOAT_EQ(Alpha(), 1);
  Seconds(0.15f);  // 0.5 s after the second call it hides
  EXPECT_LT(Alpha(), 1);
  Seconds(0.35f);
  EXPECT_FALSE(Visible());
}

TEST_F(Toasts, AGivenTimeHoldsForThatToastOnly) {
  // 2 replaces the usual 0.5 s before the toast sinks: still opaque at 1.9 s, gone by 2.4 s.
  toast->Show("long", 2);
  Seconds(1.9f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  Seconds(0.5f);
  EXPECT_FALSE(Visible());
  toast->Show("short");
  // Had the 2 s been kept, this toast would still be showing now.
  Seconds(0.9f);
  EXPECT_FALSE(Visible());
}

TEST_F(Toasts, ToastsRunWhileTheGameIsPaused) {
  // Game time stands still from here, so the toast can finish only if it runs on unscaled time.
  engine::Time::setTimeScale(0);
  toast->Show("paused");
  Seconds(1.0f);
  EXPECT_FALSE(Visible());
  // The scale is global state, so it is put back for whatever runs next.
  engine::Time::setTimeScale(1);
}

TEST_F(Toasts, TheToastTakesNoPointer) {
  toast->Show("through");
  EXPECT_FALSE(display->_group->blocksRaycasts());
}

}  // namespace
