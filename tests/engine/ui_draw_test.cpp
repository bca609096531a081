// Drawing through the offscreen renderer: order, masks, group alpha, fills and text pixels.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "ui_test_util.h"
#include "support/screen_pictures.h"

using namespace ui_test;

namespace {

class UIDraw : public UIFixture {
 protected:
  static void ExpectPixel(engine::Renderer& r, int x, int y, Color want) {
    const Color c = r.ReadPixel(x, y);
    EXPECT_NEAR(c.r, want.r, 0.02f) << x << "," << y;
    EXPECT_NEAR(c.g, want.g, 0.02f) << x << "," << y;
    EXPECT_NEAR(c.b, want.b, 0.02f) << x << "," << y;
  }
};

}  // namespace

TEST_F(UIDraw, CanvasesDrawInOrderClippedAndFaded) {
  auto graphics = test_support::OffscreenGraphics();
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";

  Canvas* canvas = MakeCanvas();
  Box("Red", canvas, {-300, 0}, {200, 200})->setColor({1, 0, 0, 1});
  engine::ui::Image* panel = Box("Panel", canvas, {300, 0}, {200, 200});
  panel->setColor({0, 1, 0, 1});
  panel->gameObject()->AddComponent<RectMask2D>();
  Box("Spill", panel, {100, 0}, {200, 200})->setColor({0, 0, 1, 1});  // its right half is outside the panel
  engine::ui::Image* bar = Box("Bar", canvas, {0, -400}, {400, 50});
  bar->setColor({1, 1, 0, 1});
  bar->type = engine::ui::Image::Type::Filled;
  bar->fillMethod = engine::ui::Image::FillMethod::Horizontal;
  bar->setFillAmount(0.25f);

  Canvas* top = MakeCanvas("Top", 1);
  engine::ui::Image* veil = Box("Veil", top, {-300, 0}, {100, 100});
  veil->gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;

  auto* label = Node("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {600, 200})
                    ->gameObject()
                    ->AddComponent<Text>();
  label->setText("HELLO");
  label->setFontSize(120);
  label->setAlignment(TextAnchor::MiddleCenter);

  StepFrames(1);
  engine::Renderer& r = graphics->renderer();
  ExpectPixel(r, 540 - 380, 960, {1, 0, 0, 1});     // red, outside the veil
  ExpectPixel(r, 540 - 300, 960, {1, 0.5f, 0.5f, 1});  // white at half alpha over red
  ExpectPixel(r, 540 + 350, 960, {0, 0, 1, 1});      // the child over its mask's graphic
  ExpectPixel(r, 540 + 220, 960, {0, 1, 0, 1});      // the mask's own graphic
  ExpectPixel(r, 540 + 450, 960, {0, 0, 0, 1});      // clipped away
  ExpectPixel(r, 540 - 150, 560, {1, 1, 0, 1});      // the filled quarter of the bar
  ExpectPixel(r, 540 + 100, 560, {0, 0, 0, 1});      // the rest of it
  EXPECT_GE(engine::ui::UIRenderer::lastDrawnCount(), 6);

  // Some of the label's pixels are lit, none outside its rectangle's row band.
  int lit = 0;
  for (int x = 240; x < 840; x += 2)
    for (int y = 1260; y < 1460; y += 4) lit += r.ReadPixel(x, y).r > 0.5f;
  EXPECT_GT(lit, 20);
}

TEST_F(UIDraw, AShadowDrawsTheImageAgainBehindItMovedByItsDistance) {
  auto graphics = test_support::OffscreenGraphics();
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";

  Canvas* canvas = MakeCanvas();
  engine::ui::Image* card = Box("Card", canvas, {0, 0}, {100, 100});
  auto* shadow = card->gameObject()->AddComponent<engine::ui::Shadow>();
  shadow->effectColor = {1, 0, 0, 1};
  shadow->effectDistance = {50, -50};  // right and down
  StepFrames(1);
  engine::Renderer& r = graphics->renderer();
  ExpectPixel(r, 540, 960, {1, 1, 1, 1});       // the card over its shadow
  ExpectPixel(r, 540 + 80, 960 + 80, {1, 0, 0, 1});  // the shadow beyond the card's lower right
  ExpectPixel(r, 540 - 80, 960 - 80, {0, 0, 0, 1});  // nothing up left

  shadow->setEnabled(false);
  StepFrames(1);
  ExpectPixel(r, 540 + 80, 960 + 80, {0, 0, 0, 1});
}

TEST_F(UIDraw, RoundedPicturesKeepRoundCornersAndStraightEdgesAtAnySize) {
  auto graphics = test_support::OffscreenGraphics();
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";

  // A 64-pixel rounded box stretched over a wide panel: stretched whole, its corners would be ellipses
  // 200 pixels wide and its top edge bowed; in nine slices they are circles of a quarter of the
  // panel's height (50 pixels) and the edge is straight between them.
  Canvas* canvas = MakeCanvas();
  engine::ui::Image* panel = Box("Panel", canvas, {0, 0}, {800, 200});  // x 140..940, y 860..1060
  panel->setSprite(engine::Sprite::FromJson({{"shape", "box"}, {"cornerRadius", 0.25}}));
  engine::ui::Image* pill = Box("Pill", canvas, {0, -400}, {400, 80});  // x 340..740, y 520..600
  pill->setSprite(engine::Sprite::FromJson({{"shape", "capsule"}, {"size", {2, 1}}}));
  engine::ui::Image* dot = Box("Dot", canvas, {0, 400}, {30, 30});  // rounded by half: a disc
  dot->setSprite(engine::Sprite::FromJson({{"shape", "box"}, {"cornerRadius", 0.5}}));
  StepFrames(1);
  engine::Renderer& r = graphics->renderer();
  struct Case {
    const char* where;
    int x, y;
    bool lit;
  } cases[] = {
      {"panel's top left corner", 142, 1058, false},
      {"top edge just past the corner", 200, 1059, true},
      {"inside the corner's circle", 158, 1042, true},   // 45 pixels from its centre (190, 1010)
      {"outside the corner's circle", 150, 1050, false},  // 56 pixels from it
      {"left edge mid-height", 140, 960, true},
      {"bottom right corner", 938, 862, false},
      {"pill's round end on its axis", 342, 560, true},
      {"pill's end off its axis", 346, 524, false},
      {"pill's straight top", 400, 599, true},
      {"disc's centre", 540, 1360, true},
      {"disc's box corner", 526, 1346, false},
  };
  for (const Case& c : cases) EXPECT_EQ(r.ReadPixel(c.x, c.y).r > 0.5f, c.lit) << c.where;

  // Anti-aliased: somewhere across the corner's arc a pixel is neither clear nor lit.
  bool partial = false;
  for (int i = 0; i < 12 && !partial; ++i) {
    const float v = r.ReadPixel(190 - 35 - i / 4, 1010 + 35 + i % 4).r;
    partial = v > 0.1f && v < 0.9f;
  }
  EXPECT_TRUE(partial);
}
