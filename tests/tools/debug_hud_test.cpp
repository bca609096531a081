// The frame-rate display over real time, and the debug GUI helpers' rules.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "tools/debug_info_drawer.h"
#include "tools/dev_tools.h"
#include "tools/fps_hud.h"
#include "tools/gui_matrix_provider.h"
#include "tools_fixture.h"

namespace {

class FpsDisplay : public tools_test::ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    hud = tools::InstallFpsHud(nullptr);
    text = hud->_text.Get();
  }
  // Frames spread over one half-second period, ending just past it.
  void Period(int frames) { StepFrames(frames, 0.5f / (static_cast<float>(frames) - 0.5f)); }
  tools::FpsHud* hud = nullptr;
  engine::ui::Text* text = nullptr;
};

TEST_F(FpsDisplay, CountsFramesPerHalfSecondInGreenOrYellow) {
  EXPECT_FALSE(text->gameObject()->activeSelf());  // switched off until "openfps true"
  tools::FpsHud::CommandOpenFPS(true);
  ASSERT_TRUE(hud->enabled());
  EXPECT_TRUE(text->gameObject()->activeSelf());
  Period(59);
  EXPECT_EQ(text->text(), "118 FPS");
  EXPECT_EQ(text->color(), (engine::Color{0, 1, 0, 1}));
  Period(14);
  EXPECT_EQ(text->text(), "28 FPS");
  EXPECT_EQ(text->color(), (engine::Color{1, 0.92156863f, 0.015686275f, 1}));

  // While the period ends lag behind real time (switched off for a while), the frames report very
  // low rates, one period per frame, until the period end has caught up.
  tools::FpsHud::CommandOpenFPS(false);
  StepFrames(10, 0.3f);  // 3 s with the display off
  tools::FpsHud::CommandOpenFPS(true);
  for (int i = 0; i < 5; ++i) {
    StepFrames(1, 0.01f);
    EXPECT_EQ(text->text(), "2 FPS") << i;  // one frame in a half-second period
  }

  tools::FpsHud::CommandOpenFPS(false);
  EXPECT_FALSE(text->gameObject()->activeSelf());
}

TEST(DebugGuiHelpers, TitlesGetTheirRowsAndTheDesignAreaFitsTheScreen) {
  EXPECT_EQ(tools::DebugInfoDrawer::GetSpace("hp"), 50);
  EXPECT_EQ(tools::DebugInfoDrawer::GetSpace("speed"), 75);
  EXPECT_EQ(tools::DebugInfoDrawer::GetSpace("wave"), 100);
  EXPECT_EQ(tools::DebugInfoDrawer::GetSpace("hp"), 50);

  engine::Screen::Reset();  // 1080 x 1920: the width decides
  EXPECT_FLOAT_EQ(tools::GUIMatrixProvider::Get().ScaleX(), 1080.0f / 960.0f);
  EXPECT_FLOAT_EQ(tools::GUIMatrixProvider::Get().ScaleY(), 1080.0f / 960.0f);
  engine::DeviceProfile wide;
  wide.width = 1920;
  wide.height = 1080;
  engine::Screen::ApplyProfile(wide);
  EXPECT_FLOAT_EQ(tools::GUIMatrixProvider::Get().ScaleX(), 1080.0f / 540.0f);
  engine::Screen::Reset();
}

}  // namespace

#endif  // GAME_DEV_TOOLS
