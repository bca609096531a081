// Screen fitting: the device class from the screen's aspect and the unsafe bands.
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "framework/screen_size_fitter.h"
#include "log_capture.h"

using namespace framework;
using Type = ScreenSizeFitter::DeviceType;

namespace {

// The screen profile and the device class are static, so both are reset to keep one test from
// deciding the next one's result.
class ScreenFitting : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Screen::Reset();
    ScreenSizeFitter::Reset();
  }
};

TEST_F(ScreenFitting, DeviceClassFollowsTheAspect) {
  struct Case {
    int w, h;
    Type type;
  };
  // The aspect is height over width. Above 2.0 is IPhoneX, above 1.7 is IPhone6 and the rest is
  // IPad, so the last two rows sit on the bounds and fall to the lower class.
  const Case cases[] = {
      {1080, 2400, Type::IPhoneX},  // 2.22
      {1080, 1920, Type::IPhone6},  // 1.78
      {1536, 2048, Type::IPad},     // 1.33
      {1000, 2000, Type::IPhone6},  // exactly 2.0: the test is strict
      {1000, 1700, Type::IPad},     // exactly 1.7 in single precision
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenSizeFitter::Classify(c.w, c.h), c.type) << c.w << "x" << c.h;
}

TEST_F(ScreenFitting, ClassIsComputedOnceAndLogged) {
  LogCapture log;
  engine::Screen::ApplyProfile(engine::DeviceProfile::NotchedPhone());
  // Drops a class computed earlier, so the next query works from the notched profile.
  ScreenSizeFitter::Reset();
  EXPECT_TRUE(ScreenSizeFitter::IsIPhone10());
  engine::Screen::ApplyProfile(engine::DeviceProfile::Tablet());
  EXPECT_TRUE(ScreenSizeFitter::IsIPhone10());  // kept, also after the screen changed
  // Two queries but one line: the second answers from the stored class and logs nothing.
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Current device name :Desktop NotchedPhone DeviceType :IPhoneX"), 1);
}

TEST_F(ScreenFitting, UnsafeBandsOfANotchedPhone) {
  engine::Screen::ApplyProfile(engine::DeviceProfile::NotchedPhone());  // safe y 60..2280 of 2400
  // The top band is 2400 - 2280 = 120 and the bottom band is the 60 below the safe area.
  EXPECT_FLOAT_EQ(ScreenSizeFitter::SafeAreaTopHeight(), 120);
  EXPECT_FLOAT_EQ(ScreenSizeFitter::SafeAreaBottomHeight(), 60);
  engine::Screen::ApplyProfile(engine::DeviceProfile::Tablet());
  // No Reset is needed in between: the bands follow the current screen, unlike the device class,
  // which is kept.
  EXPECT_FLOAT_EQ(ScreenSizeFitter::SafeAreaTopHeight(), 0);
  EXPECT_FLOAT_EQ(ScreenSizeFitter::SafeAreaBottomHeight(), 0);
}

}  // namespace

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/screen_fitters.h"
#include "support/engine_fixture.h"

namespace {

class ScreenFitters : public test_support::EngineFixture {
 protected:
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Screen::Reset();
    ScreenSizeFitter::Reset();
  }
  // A stretched node under a root canvas with a reference scaler, built inactive.
  engine::GameObject* Node(engine::ui::Canvas*& canvasOut) {
    auto* root = engine::GameObject::Create("Canvas");
    engine::ui::RectTransform::Ensure(root);
    root->AddComponent<engine::ui::CanvasScaler>();
    canvasOut = root->AddComponent<engine::ui::Canvas>();
    auto* node = engine::GameObject::Create("Band", root->transform());
    // Kept inactive so that a test can add a fitter and set its fields first. The fitters do their
    // work when the node is switched on.
    node->SetActive(false);
    engine::ui::RectTransform::Ensure(node)->Stretch();
    return node;
  }
};

TEST_F(ScreenFitters, SafeAreaSizeKeepsClearOfBothBands) {
  engine::Screen::ApplyProfile(engine::DeviceProfile::NotchedPhone());  // 2400 high, safe 60..2280
  engine::ui::Canvas* canvas = nullptr;
  engine::GameObject* node = Node(canvas);
  auto* fit = node->AddComponent<SafeAreaFitSize>();
  fit->_originTop = 10;
  fit->_originBottom = 5;
  node->SetActive(true);
  auto* rect = node->GetComponent<engine::ui::RectTransform>();
  // Top band 120 plus the origin 10, negative because offsetMax counts from the upper anchor. The
  // bottom is 60 + 5 = 65.
  EXPECT_FLOAT_EQ(rect->offsetMax().y, -130);
  EXPECT_FLOAT_EQ(rect->offsetMin().y, 65);
  EXPECT_FLOAT_EQ(rect->offsetMin().x, 0);
}

TEST_F(ScreenFitters, StretchBandGrowsByTheUnsafeBand) {
  engine::Screen::ApplyProfile(engine::DeviceProfile::NotchedPhone());
  engine::ui::Canvas* canvas = nullptr;
  engine::GameObject* node = Node(canvas);
  auto* rect = node->GetComponent<engine::ui::RectTransform>();
  // Both anchors lie on the top edge, so sizeDelta.y is the band's plain height.
  rect->setAnchors({0, 1}, {1, 1});
  auto* fit = node->AddComponent<SafeAreaFitStretch>();
  fit->IsBottom = false;
  fit->_originHeight = 100;
  node->SetActive(true);
  // 100 of its own plus the 120 of the top band. The position moves to -220 / 2 = -110, which
  // keeps the band's upper edge on the screen's edge.
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 220);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -110);
}

TEST_F(ScreenFitters, InsetsAreConvertedToCanvasUnits) {
  engine::DeviceProfile big = engine::DeviceProfile::NotchedPhone();
  big.width = 2160;  // twice the reference width: two pixels per canvas unit
  big.height = 4800;
  // The safe area runs from 120 to 120 + 4440 = 4560 of 4800 pixels, leaving 120 below and 240
  // above. At two pixels per unit these become 60 and 120 on the canvas.
  big.safeArea = {0, 120, 2160, 4440};
  engine::Screen::ApplyProfile(big);
  engine::ui::Canvas* canvas = nullptr;
  engine::GameObject* node = Node(canvas);
  node->AddComponent<SafeAreaFitStretchAll>();
  node->SetActive(true);
  canvas->EnsureLayout();
  auto* rect = node->GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(rect->offsetMin().y, 60);
  EXPECT_FLOAT_EQ(rect->offsetMax().y, -120);
  const engine::Rect world = rect->worldRect();  // back in pixels: exactly the safe area
  // Converting back gives 60 * 2 = 120 and 4800 - 120 * 2 = 4560.
  EXPECT_NEAR(world.y, 120, 0.5f);
  EXPECT_NEAR(world.y + world.height, 4560, 0.5f);
}

TEST_F(ScreenFitters, TabletsScaleAndPhonesKeepTheirSize) {
  for (bool tablet : {false, true}) {
    engine::Screen::ApplyProfile(tablet ? engine::DeviceProfile::Tablet() : engine::DeviceProfile::Phone());
    // Without this the tablet pass would keep the phone class stored by the first pass and would
    // not scale.
    ScreenSizeFitter::Reset();
    engine::ui::Canvas* canvas = nullptr;
    engine::GameObject* node = Node(canvas);
    node->AddComponent<IpadScaler>()->_scaleTo = 0.8f;
    node->SetActive(true);
    EXPECT_FLOAT_EQ(node->transform()->localScale.x, tablet ? 0.8f : 1.0f);
  }
}

TEST_F(ScreenFitters, OrientationIsAppliedAtTheNextCheck) {
  engine::ui::Canvas* canvas = nullptr;
  Node(canvas);
  auto* scaler = canvas->GetComponent<engine::ui::CanvasScaler>();
  canvas->gameObject()->AddComponent<ScreenOrientationChangeFitCanvas>();
  // The change comes 0.5 s after the component was added. At 0.8 s it is not applied and at 1.2 s
  // it is, so the check falls in between and the orientation is not followed frame by frame.
  StepSeconds(0.5f, 0.1f);
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  StepSeconds(0.3f, 0.1f);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0);  // not at once
  StepSeconds(0.4f, 0.1f);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1);
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  // Longer than the wait between checks, so the way back to portrait is caught wherever in the
  // interval it starts.
  StepSeconds(1.2f, 0.1f);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0);
}

}  // namespace
