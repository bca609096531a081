// Offscreen screenshots of a dialog with a toast on a tall notched phone and on a tablet: the
// pictures are not blank and the dialog sits inside the safe area.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialog.h"
#include "framework/floating_window.h"
#include "framework/screen_size_fitter.h"
#include "framework/ui_components.h"
#include "framework/yes_no_dialog.h"
#include "support/engine_fixture.h"
#include "support/screen_pictures.h"

using namespace framework;

namespace {

struct Profile {
  const char* name;
  engine::DeviceProfile profile;
};

class OverlayScreenshots : public test_support::EngineFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    graphics.reset();
    EngineFixture::TearDown();
    engine::Screen::Reset();
    ScreenSizeFitter::Reset();
  }
  std::unique_ptr<engine::Graphics> graphics;
};

TEST_P(OverlayScreenshots, DialogWithToastInsideTheSafeArea) {
  engine::DeviceProfile profile;
  ASSERT_TRUE(engine::DeviceProfile::FromName(GetParam(), profile));
  engine::GraphicsOptions options;
  options.profile = profile;
  options.clearColor = {0.2f, 0.45f, 0.3f, 1};  // a green "game" behind the overlays
  graphics = test_support::OffscreenGraphics(options);
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";
  ScreenSizeFitter::Reset();
  RegisterFrameworkUIComponents();
  engine::ui::EventSystem::current();

  auto* dialog = DialogManager::Instance()->GetDialog<YesNoDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Show("Leave the battle", "Your progress in this run will be lost.", [] {}, "Leave", [] {}, "Stay");
  FloatingWindow::Instance()->Show("Not enough diamonds", 5);
  StepSeconds(0.6f);

  const std::string file = (std::filesystem::path(dataDir().str()) / (std::string(GetParam()) + ".png")).string();
  ASSERT_TRUE(graphics->Screenshot(file));
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);

  // Not blank: the backdrop, the panel, the buttons and the toast give many colours.
  EXPECT_GT(test_support::DistinctColours(*graphics, 24), 5);

  // The panel and the toast lie inside the safe area.
  const engine::Rect safe = engine::Screen::safeArea();
  engine::ui::Canvas::ForceUpdateCanvases();
  for (const char* path : {"SafeArea/Panel"}) {
    engine::Transform* node = dialog->transform()->Find(path);
    ASSERT_NE(node, nullptr);
    const engine::Rect r = node->gameObject()->GetComponent<engine::ui::RectTransform>()->worldRect();
    EXPECT_GE(r.x, safe.x) << path;
    EXPECT_GE(r.y, safe.y) << path;
    EXPECT_LE(r.x + r.width, safe.x + safe.width) << path;
    EXPECT_LE(r.y + r.height, safe.y + safe.height) << path;
  }
  engine::ui::RectTransform* safeNode = dialog->transform()->Find("SafeArea")->gameObject()->GetComponent<engine::ui::RectTransform>();
  const engine::Rect fitted = safeNode->worldRect();
  EXPECT_NEAR(fitted.y, safe.y, 1.0f);
  EXPECT_NEAR(fitted.y + fitted.height, safe.y + safe.height, 1.0f);
  const engine::Rect toast =
      FloatingWindow::Instance()->_display->gameObject()->GetComponent<engine::ui::RectTransform>()->worldRect();
  EXPECT_GE(toast.y, safe.y);
  EXPECT_LE(toast.y + toast.height, safe.y + safe.height);
  // The panel is drawn over the dimmed game: inside its edge it has the panel's slate colour.
  const engine::Rect panel =
      dialog->transform()->Find("SafeArea/Panel")->gameObject()->GetComponent<engine::ui::RectTransform>()->worldRect();
  const engine::Color inside =
      graphics->renderer().ReadPixel(static_cast<int>(panel.x + 40), static_cast<int>(panel.y + panel.height / 2));
  EXPECT_NEAR(inside.r, 0x26 / 255.0f, 0.03f);
  EXPECT_NEAR(inside.b, 0x3A / 255.0f, 0.03f);
  const engine::Color outside = graphics->renderer().ReadPixel(10, engine::Screen::height() / 2);
  EXPECT_LT(outside.r + outside.g + outside.b, 0.5f);  // the backdrop dims the game
}

INSTANTIATE_TEST_SUITE_P(Profiles, OverlayScreenshots, ::testing::Values("notch", "tablet"));

}  // namespace
