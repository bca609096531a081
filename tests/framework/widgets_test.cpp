// The widget kit: two-state buttons and their groups, progress bars and their label, the count-down.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/count_down_hide.h"
#include "framework/progress_bar_filled.h"
#include "framework/shadow_fitter.h"
#include "framework/toggle_button.h"
#include "framework/ui_components.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

class Widgets : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Done before a test builds its widgets, as part of every set-up.
    RegisterFrameworkUIComponents();
  }
  // A toggle button with its own button and on/off objects.
  ToggleButton* MakeToggle(const std::string& name, bool on) {
    auto* o = engine::GameObject::Create(name);
    // The object stays inactive until the button and the on/off objects are assigned and Reset has
    // run, so its first activation finds the widget fully wired.
    o->SetActive(false);
    engine::ui::RectTransform::Ensure(o);
    auto* t = o->AddComponent<ToggleButton>();
    t->_button = o->AddComponent<engine::ui::Button>();
    t->_onObject = engine::GameObject::Create("On", o->transform());
    t->_offObject = engine::GameObject::Create("Off", o->transform());
    t->Reset(on);
    o->SetActive(true);
    return t;
  }
  engine::ui::Image* MakeFilled(float fill) {
    auto* o = engine::GameObject::Create("Bar");
    engine::ui::RectTransform::Ensure(o);
    auto* image = o->AddComponent<engine::ui::Image>();
    // The bars under test move the fill amount, which shows on an image of the Filled type.
    image->type = engine::ui::Image::Type::Filled;
    image->setFillAmount(fill);
    return image;
  }
};

TEST_F(Widgets, ToggleButtonFlipsOnClickAndResetIsSilent) {
  ToggleButton* t = MakeToggle("Music", false);
  std::vector<bool> changes;
  t->OnChange.Add([&](bool on, ToggleButton* b) {
    EXPECT_EQ(b, t);
    changes.push_back(on);
  });
  t->Reset(true);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(t->_onObject->activeSelf());
  EXPECT_FALSE(t->_offObject->activeSelf());
  // Reset left the button on without an event, so this click turns it off and records the first
  // change, false.
  t->_button->Press();
  EXPECT_EQ(changes, (std::vector<bool>{false}));
  EXPECT_FALSE(t->_onObject->activeSelf());
  EXPECT_TRUE(t->_offObject->activeSelf());
  t->SetIsOn(false);  // unchanged: no event
  EXPECT_EQ(changes.size(), 1u);
  t->setEnabled(false);  // disabled: clicks do nothing
  t->_button->Press();
  // The state was already off, so a click that got through would have made this true.
  EXPECT_FALSE(t->IsOn());
}

TEST_F(Widgets, ToggleGroupTurnsTheOthersOffThenReports) {
  auto* group = engine::GameObject::Create("Group")->AddComponent<ToggleGroup>();
  std::vector<ToggleButton*> buttons;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    buttons.push_back(MakeToggle("Lang" + std::to_string(i), false));
    // Each button's own listener is added before AddToggle, so its line is logged ahead of
    // anything the group does in answer to the same change.
    buttons.back()->OnChange.Add([&, i](bool on, ToggleButton*) { log.push_back(std::to_string(i) + (on ? " on" : " off")); });
    group->AddToggle(buttons.back());
  }
  group->OnToggleChange.Add([&](int index) { log.push_back("group " + std::to_string(index)); });
  // Init turns button 1 on without an event from the button or the group, so the log holds just
  // what the presses cause.
  group->Init(1);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(buttons[1]->IsOn());

  buttons[2]->_button->Press();
  // The group turns the old button off before it reports, so a listener to OnToggleChange finds a
  // single button on.
  EXPECT_EQ(log, (std::vector<std::string>{"2 on", "1 off", "group 2"}));
  log.clear();
  buttons[2]->_button->Press();  // the button that is on turns off; none is on
  // No "group" line here: the group reports a button that turns on, not one that turns off.
  EXPECT_EQ(log, (std::vector<std::string>{"2 off"}));
  for (ToggleButton* b : buttons) EXPECT_FALSE(b->IsOn());
}

TEST_F(Widgets, CustomToggleGroupReportsTheOneTurnedOn) {
  auto* groupObject = engine::GameObject::Create("Tabs");
  groupObject->SetActive(false);
  // The toolkit's own group keeps the toggles exclusive; CustomToggleGroup adds the report of
  // which index came on.
  auto* toolkitGroup = groupObject->AddComponent<engine::ui::ToggleGroup>();
  auto* group = groupObject->AddComponent<CustomToggleGroup>();
  std::vector<CustomToggleButton*> buttons;
  for (int i = 0; i < 3; ++i) {
    auto* o = engine::GameObject::Create("Tab" + std::to_string(i), groupObject->transform());
    engine::ui::RectTransform::Ensure(o);
    o->AddComponent<engine::ui::Toggle>()->setGroup(toolkitGroup);
    buttons.push_back(o->AddComponent<CustomToggleButton>());
    group->AddToggle(buttons.back());
  }
  // Activated once all three tabs are joined to both groups, so that they start up together.
  groupObject->SetActive(true);
  std::vector<int> turnedOn;
  group->OnToggleChange.Add([&](int i) { turnedOn.push_back(i); });
  group->Init(1);
  buttons[2]->Selected();
  // Unlike ToggleGroup, Init here does raise the event, hence the leading 1. Tab 1 going off when
  // tab 2 is selected adds no entry.
  EXPECT_EQ(turnedOn, (std::vector<int>{1, 2}));
  EXPECT_FALSE(buttons[1]->IsOn());
}

TEST_F(Widgets, FilledBarMovesToItsTargetAndStops) {
  engine::ui::Image* image = MakeFilled(0.2f);
  auto* bar = image->gameObject()->AddComponent<ProgressBarFilled>();
  bar->_rectBar = image;
  int stops = 0, overs = 0;
  bar->OnProgressStop.Add([&] { ++stops; });
  bar->OnProgressOver.Add([&] { ++overs; });
  bar->UpdateProgress(0.7f);
  // From 0.2 to 0.7 in 0.5 s: the bar must cover at least one full length per second.
  StepFrames(5, 0.1f);
  EXPECT_NEAR(bar->CurrentPercentage(), 0.7f, 1e-5f);
  EXPECT_EQ(stops, 1);
  // The bar disables itself on arrival, so later frames cannot raise the stop event again.
  EXPECT_FALSE(bar->enabled());
  StepFrames(3, 0.1f);
  EXPECT_EQ(stops, 1);

  // A jump is silent: the bar is enabled and at its target on its next frame.
  bar->Reset(0.5f);
  EXPECT_TRUE(bar->enabled());
  EXPECT_FLOAT_EQ(bar->CurrentPercentage(), 0.5f);
  StepFrames(2, 0.1f);
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(bar->enabled());

  // Reaching full raises both, over first.
  std::vector<std::string> order;
  // Added this late so that they record the final move alone; the counters above have been
  // listening since the start.
  bar->OnProgressOver.Add([&] { order.push_back("over"); });
  bar->OnProgressStop.Add([&] { order.push_back("stop"); });
  bar->UpdateProgress(1.0f);
  StepFrames(6, 0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"over", "stop"}));
  // Still one in total: arriving at 0.7 raised a stop but no over, since the bar was not full.
  EXPECT_EQ(overs, 1);
}

TEST_F(Widgets, SliderAndWidthBarsFollowTheSameRules) {
  auto* sliderObject = engine::GameObject::Create("Slider");
  engine::ui::RectTransform::Ensure(sliderObject);
  auto* slider = sliderObject->AddComponent<engine::ui::Slider>();
  // This bar works in slider units, not shares: the target 10 is the maximum, and the percentage
  // is 10 / 10 = 1.
  slider->setMaxValue(10);
  auto* sliderBar = sliderObject->AddComponent<ProgressBarSlider>();
  sliderBar->_sliderBar = slider;
  sliderBar->_barMoveSpeed = 10;
  int overs = 0;
  sliderBar->OnProgressOver.Add([&] { ++overs; });
  sliderBar->UpdateProgress(10);
  // 10 units at 10 a second take ten frames of 0.1 s; the eleventh leaves room for rounding in the
  // summed frame times.
  StepFrames(11, 0.1f);
  EXPECT_FLOAT_EQ(sliderBar->CurrentValue(), 10);
  EXPECT_FLOAT_EQ(sliderBar->CurrentPercentage(), 1);
  EXPECT_EQ(overs, 1);

  auto* parent = engine::GameObject::Create("Frame");
  engine::ui::RectTransform::Ensure(parent)->setSizeDelta({200, 20});
  auto* fill = engine::GameObject::Create("Fill", parent->transform());
  auto* fillRect = engine::ui::RectTransform::Ensure(fill);
  auto* widthBar = parent->AddComponent<ProgressBar>();
  widthBar->_rectBar = fillRect;
  widthBar->Reset(0.25f);
  EXPECT_FLOAT_EQ(widthBar->CurrentPercentage(), 0.25f);
  int full = 0;
  widthBar->OnProgressOver.Add([&] { ++full; });
  widthBar->UpdateProgress(1);
  // From a quarter to full is 75 units, a quarter of a second at that speed, so ten frames are
  // ample.
  StepFrames(10, 0.1f);  // 300 units a second
  // Full means 100 units here, not the 200 of the surrounding frame.
  EXPECT_FLOAT_EQ(fillRect->size().x, 100);
  EXPECT_EQ(full, 1);
  EXPECT_FALSE(widthBar->enabled());
}

TEST_F(Widgets, NumberProgressRoundsTiesToEven) {
  // 0.25 of 10 is 2.5 and goes down to 2, while 0.75 of 10 is 7.5 and goes up to 8. Rounding
  // halves upwards would give 3 in the first case and 13 for the 12.5 percent below. The
  // percentage form takes no account of the maximum, so 0 will do there, and it adds no percent
  // sign.
  EXPECT_EQ(NumberProgress::Label(NumberProgress::DisplayType::NumToNum, 0.25f, 10), "2/10");
  EXPECT_EQ(NumberProgress::Label(NumberProgress::DisplayType::NumToNum, 0.75f, 10), "8/10");
  EXPECT_EQ(NumberProgress::Label(NumberProgress::DisplayType::Percentage, 0.125f, 0), "12");

  engine::ui::Image* image = MakeFilled(0.25f);
  auto* bar = image->gameObject()->AddComponent<ProgressBarFilled>();
  bar->_rectBar = image;
  auto* labelObject = engine::GameObject::Create("Label");
  engine::ui::RectTransform::Ensure(labelObject);
  auto* label = labelObject->AddComponent<NumberProgress>();
  label->_textDisplay = labelObject->AddComponent<engine::ui::Text>();
  label->SetProgress(bar);
  // Writes the label at once from the bar's present share: 0.25 of 20 is 5.
  label->Reset(20);
  EXPECT_EQ(label->_textDisplay->text(), "5/20");
  bar->Reset(0.5f);
  // The bar's jump raises no event, but the label has caught up with it after one frame.
  StepFrames(1);
  EXPECT_EQ(label->_textDisplay->text(), "10/20");
}

TEST_F(Widgets, CountDownHidesOnTheFirstFrameItsTimeIsUp) {
  auto* o = engine::GameObject::Create("CountDown");
  engine::ui::RectTransform::Ensure(o);
  auto* countDown = o->AddComponent<CountDownHide>();
  countDown->_progressImg = o->AddComponent<engine::ui::Image>();
  // Quarter seconds add up exactly in binary, so the twentieth frame lands on 5 s with no rounding
  // error to shift the hiding by a frame. After nineteen, 0.25 s of 5 is left, a fill of 0.05.
  StepFrames(19, 0.25f);  // 4.75 s
  EXPECT_TRUE(o->activeSelf());
  EXPECT_NEAR(countDown->_progressImg->fillAmount(), 0.05f, 1e-5f);
  StepFrames(1, 0.25f);
  EXPECT_FALSE(o->activeSelf());
  o->SetActive(true);  // starts again from full
  // Had the elapsed time been kept, this frame would hide the object again.
  StepFrames(1, 0.25f);
  EXPECT_TRUE(o->activeSelf());
}

}  // namespace

namespace {

TEST_F(Widgets, SwitchSlidesThenReports) {
  auto* o = engine::GameObject::Create("Switch");
  o->SetActive(false);
  engine::ui::RectTransform::Ensure(o);
  auto* sw = o->AddComponent<SwitchToggle>();
  sw->_btnToggle = o->AddComponent<engine::ui::Button>();
  auto* knob = engine::GameObject::Create("Knob", o->transform());
  sw->_toggleToy = engine::ui::RectTransform::Ensure(knob);
  sw->_onImage = engine::GameObject::Create("On", o->transform());
  sw->_offImage = engine::GameObject::Create("Off", o->transform());
  // On lies to the left of off here, so the slide has to follow the two given positions and not a
  // fixed direction.
  sw->_onX = -40;
  sw->_offX = 40;
  o->SetActive(true);
  sw->Init(false);
  // Lets the knob settle before the listener is added, so nothing from Init can end up in changes.
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(sw->_toggleToy->anchoredPosition().x, 40);
  EXPECT_TRUE(sw->_offImage->activeSelf());

  std::vector<bool> changes;
  sw->OnValueChange.Add([&](bool on) { changes.push_back(on); });
  sw->_btnToggle->Press();
  EXPECT_TRUE(sw->IsOn);  // at once
  StepSeconds(0.2f);
  EXPECT_TRUE(changes.empty());  // the event waits for the slide
  EXPECT_GT(sw->_toggleToy->anchoredPosition().x, -40);
  // 0.6 s after the press the slide is over, and the event has come exactly once, with the new
  // state.
  StepSeconds(0.4f);
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  EXPECT_FLOAT_EQ(sw->_toggleToy->anchoredPosition().x, -40);
  EXPECT_TRUE(sw->_onImage->activeSelf());
  EXPECT_FALSE(sw->_offImage->activeSelf());
}

}  // namespace

namespace {

// The drop follows the width, clamped to its range, once every 60 frames.
TEST_F(Widgets, ShadowFitterDeepensTheDropWithTheWidthEverySixtyFrames) {
  auto* o = engine::GameObject::Create("Card");
  auto* rect = engine::ui::RectTransform::Ensure(o);
  auto* shadow = o->AddComponent<engine::ui::Shadow>();
  auto* fitter = o->AddComponent<ShadowFitter>();
  // The two ranges map linearly: a width of 200 is halfway from 100 to 300, so the drop is halfway
  // from 2 to 10, which is 6. It is stored as -6 because the shadow falls downwards.
  fitter->_rectWidthRange = {100, 300};
  fitter->_shadowYRange = {2, 10};
  const auto width = [&](float w) { rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, w); };
  width(200);
  int steps = 0;
  // Where in its 60-frame cycle the fitter starts is left open, so this runs up to the first fit
  // and lines the later counts up with it. If no fit comes, steps ends at 61 and the check below
  // fails. The exact comparison works because a half share of the range has no rounding error.
  while (shadow->effectDistance.y != -6 && steps < 61) {
    StepFrames(1);
    ++steps;
  }
  ASSERT_LE(steps, 60);
  EXPECT_FLOAT_EQ(shadow->effectDistance.x, 0);
  // Right after a fit the next 59 frames leave the drop alone; the 60th fits the new width.
  width(50);
  StepFrames(59);
  EXPECT_FLOAT_EQ(shadow->effectDistance.y, -6);
  StepFrames(1);
  EXPECT_FLOAT_EQ(shadow->effectDistance.y, -2) << "clamped to the narrow end";
  width(900);
  StepFrames(60);
  EXPECT_FLOAT_EQ(shadow->effectDistance.y, -10) << "clamped to the wide end";
}

}  // namespace
