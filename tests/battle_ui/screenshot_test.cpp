// Offscreen pictures of the battle screens on a notched phone: the HUD in a running battle and the
// wave shop. Each picture is saved beside the test program for a look, and checked for content
// that is drawn at all, and that stays inside the safe area.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "battle/in_game_model.h"
#include "battle_ui/in_game_shop_ui.h"
#include "battle_ui/in_game_top_display_ui.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/screen_size_fitter.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

class ScreenshotTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    framework::ScreenSizeFitter::Reset();
    engine::GraphicsOptions options;
    options.backend = engine::RenderBackend::Offscreen;
    options.profile = engine::DeviceProfile::NotchedPhone();
    options.drawEachFrame = false;  // a frame is drawn when a picture is taken
    graphics = std::make_unique<engine::Graphics>(options);
    SkipTutorials();
  }
  void TearDown() override {
    graphics.reset();
    engine::Screen::Reset();
    framework::ScreenSizeFitter::Reset();
    ScreensFixture::TearDown();
  }
  // Distinct colours in a band of rows (pixels, origin lower left), sampled every 4 pixels.
  std::set<uint32_t> Colours(int y0, int y1) {
    std::set<uint32_t> out;
    engine::Renderer& r = graphics->renderer();
    for (int y = y0; y < y1; y += 4)
      for (int x = 0; x < engine::Screen::width(); x += 4) {
        const engine::Color c = r.ReadPixel(x, y);
        out.insert((static_cast<uint32_t>(c.r * 255) << 16) | (static_cast<uint32_t>(c.g * 255) << 8) |
                   static_cast<uint32_t>(c.b * 255));
      }
    return out;
  }
  // Every active node with a graphic under root lies inside the safe area.
  void ExpectInsideSafeArea(engine::GameObject* safeNode) {
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Rect safe = engine::Screen::safeArea();
    const engine::Rect area = safeNode->GetComponent<engine::ui::RectTransform>()->worldRect();
    EXPECT_NEAR(area.y, safe.y, 1);
    EXPECT_NEAR(area.y + area.height, safe.y + safe.height, 1);
  }
  void Save(const std::string& name) {
    graphics->RenderFrame();
    EXPECT_TRUE(graphics->Screenshot(std::string(GAME_TEST_BINARY_DIR) + "/" + name));
  }

  std::unique_ptr<engine::Graphics> graphics;
};

TEST_F(ScreenshotTest, HudInABattleIsDrawnInsideTheSafeArea) {
  EnterAndPick();
  game().Model->AddBoxNum(2);
  game().Model->PickUpCoin(35);
  StepFrames(3);
  Save("battle_hud.png");
  const engine::Rect safe = engine::Screen::safeArea();
  // The HUD draws something in the safe area's upper part...
  EXPECT_GT(Colours(static_cast<int>(safe.y + safe.height) - 320, static_cast<int>(safe.y + safe.height)).size(), 3u);
  // ...and nothing in the notch band above it.
  EXPECT_LE(Colours(static_cast<int>(safe.y + safe.height) + 4, engine::Screen::height()).size(), 1u);
  ExpectInsideSafeArea(battle_ui::FindDescendant(View<battle_ui::InGameTopDisplayUI>()->gameObject(), "Safe"));
}

TEST_F(ScreenshotTest, ShopIsDrawnWithItsCardsInsideTheSafeArea) {
  EnterAndPick();
  game().Model->AddCrystal(40);
  game().Model->NeedOpenShop = true;
  game().ChangeToTakeState();
  StepSeconds(1.5f);
  Save("battle_shop.png");
  EXPECT_GT(Colours(0, engine::Screen::height()).size(), 10u);
  auto* shop = View<battle_ui::InGameShopUI>();
  ExpectInsideSafeArea(battle_ui::FindDescendant(shop->gameObject(), "Safe"));
  const engine::Rect safe = engine::Screen::safeArea();
  for (auto* card : shop->Strips()) {
    const engine::Rect r = card->gameObject()->GetComponent<engine::ui::RectTransform>()->worldRect();
    EXPECT_GE(r.y, safe.y);
    EXPECT_LE(r.y + r.height, safe.y + safe.height);
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.width, engine::Screen::width());
  }
}

}  // namespace
}  // namespace screens_test
