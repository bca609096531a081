// Device profiles and the screen, the debug GUI, text and the renderer's clips.
#include <imgui.h>

#include "engine/input.h"
#include "engine/render/debug_gui.h"
#include "engine/render/font_library.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"
#include "render_fixture.h"

using namespace engine;
using render_test::RenderFixture;

TEST_F(RenderFixture, DeviceProfilesSetTheScreen) {
  struct Case {
    const char* name;
    int w, h;
    Rect safe;
  };
  // The notch profile loses 60 pixels at one end and 2400 - 60 - 2220 = 120 at the other.
  const Case cases[] = {{"phone", 1080, 1920, {0, 0, 1080, 1920}},
                        {"notch", 1080, 2400, {0, 60, 1080, 2220}},
                        {"tablet", 1536, 2048, {0, 0, 1536, 2048}}};
  for (const Case& c : cases) {
    DeviceProfile p;
    ASSERT_TRUE(DeviceProfile::FromName(c.name, p)) << c.name;
    StartGraphics(RenderBackend::Null, p);
    EXPECT_EQ(Screen::width(), c.w) << c.name;
    EXPECT_EQ(Screen::height(), c.h) << c.name;
    EXPECT_EQ(Screen::safeArea(), c.safe) << c.name;
    EXPECT_EQ(graphics_->renderer().OutputWidth(), c.w);
    EXPECT_EQ(graphics_->renderer().OutputHeight(), c.h);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    graphics_.reset();
  }
  DeviceProfile unknown;
  EXPECT_FALSE(DeviceProfile::FromName("watch", unknown));

  // A safe area reaching past the screen is cut to it; a missing one is the whole screen.
  DeviceProfile odd = render_test::SmallScreen(100, 200);
  odd.safeArea = {-10, 20, 200, 500};
  Screen::ApplyProfile(odd);
  // Across, -10..190 is cut to 0..100; along the height, 20..520 is cut to 20..200, which leaves
  // 180.
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 20, 100, 180}));
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  Screen::Reset();
  // Reset drops the applied profile: the height is no longer the 200 set above.
  EXPECT_EQ(Screen::height(), 1920);
}

TEST_F(RenderFixture, DebugGuiRunsItsWindowsOnlyWhileVisible) {
  StartGraphics(RenderBackend::Null);
  DebugGui* gui = DebugGui::Get();
  ASSERT_NE(gui, nullptr);
  int drawn = 0, overlay = 0;
  const int id = gui->AddWindow("Stats", [&] {
    ImGui::Text("frames %d", drawn);
    ++drawn;
  });
  gui->AddCallback([&] { ++overlay; });
  StepFrames(3);
  EXPECT_EQ(drawn, 0);
  gui->SetVisible(true);
  StepFrames(3);
  EXPECT_EQ(drawn, 3);
  EXPECT_EQ(overlay, 3);
  gui->SetWindowOpen("Stats", false);
  StepFrames(1);
  // A closed window's callback is skipped, yet its title stays listed, so it can be opened again
  // by name.
  EXPECT_EQ(drawn, 3);
  EXPECT_FALSE(gui->IsWindowOpen("Stats"));
  EXPECT_EQ(gui->WindowTitles(), (std::vector<std::string>{"Stats"}));
  // A window may remove itself while drawing.
  gui->SetWindowOpen("Stats", true);
  // The id comes from the first AddWindow, so adding under the same title has to keep it;
  // otherwise this Remove would miss and the title would remain.
  gui->AddWindow("Stats", [&] { gui->Remove(id); });
  StepFrames(2);
  EXPECT_TRUE(gui->WindowTitles().empty());
}

TEST_F(RenderFixture, DebugGuiDrawsIntoTheOffscreenFrame) {
  StartGraphics(RenderBackend::Offscreen, render_test::SmallScreen(400, 400));
  DebugGui* gui = DebugGui::Get();
  gui->SetVisible(true);
  gui->AddWindow("Panel", [] {
    // Position and size are set from inside the window, after it has begun, so a second frame is
    // stepped to show it fully in place.
    ImGui::SetWindowPos(ImVec2(0, 0));
    ImGui::SetWindowSize(ImVec2(300, 300));
    ImGui::Text("hello");
  });
  StepFrames(2);
  // ImGui's dark window background lies over the black clear colour.
  const Color c = graphics_->renderer().ReadPixel(150, 250);
  // ReadPixel counts y from the bottom and ImGui from the top: y 250 of 400 is about 150 down,
  // inside the 300 pixel window, while (390, 10) is outside it both ways.
  EXPECT_GT(c.r + c.g + c.b, 0.05f);
  EXPECT_EQ(graphics_->renderer().ReadPixel(390, 10), Color::Black());
  EXPECT_GT(gui->framesDrawn(), 0);
}

TEST_F(RenderFixture, ClipsNestAndCutDrawing) {
  StartGraphics(RenderBackend::Offscreen, render_test::SmallScreen(100, 100));
  Renderer& r = graphics_->renderer();
  r.BeginFrame(Color::Black());
  r.PushClip({10, 10, 50, 50});
  r.PushClip({40, 40, 50, 50});
  // A nested clip is the overlap with the one around it: 10..60 and 40..90 leave 40..60, 20 pixels
  // each way.
  EXPECT_EQ(r.CurrentClip(), (Rect{40, 40, 20, 20}));
  r.FillRect({0, 0, 100, 100}, Color::White());
  r.PopClip();
  r.PushClip({90, 90, 5, 5});  // outside the outer clip: nothing may be drawn
  // 10..60 and 90..95 do not meet; the width has to stop at 0, not go negative.
  EXPECT_EQ(r.CurrentClip().width, 0);
  // An empty clip must block drawing, not count as no clip, or red would cover the white at (50,
  // 50).
  r.FillRect({0, 0, 100, 100}, Color{1, 0, 0, 1});
  r.PopClip();
  r.PopClip();
  r.PopClip();  // one pop too many is harmless
  // With the clips popped, this circle shows although it lies outside the old 10..60 area.
  r.FillCircle({80, 20}, 8, Color{0, 1, 0, 1});
  const Vec2 tri[3] = {{5, 80}, {25, 80}, {15, 95}};
  r.FillPolygon(tri, 3, Color{0, 0, 1, 1});
  r.EndFrame();
  EXPECT_EQ(r.ReadPixel(50, 50), Color::White());
  // Inside the outer clip but not the inner one, so the white fill must not reach it.
  EXPECT_EQ(r.ReadPixel(30, 30), Color::Black());
  EXPECT_EQ(r.ReadPixel(92, 92), Color::Black());
  EXPECT_EQ(r.ReadPixel(80, 20), (Color{0, 1, 0, 1}));
  EXPECT_EQ(r.ReadPixel(15, 84), (Color{0, 0, 1, 1}));
}

TEST_F(RenderFixture, TextIsMeasuredAndDrawnWithFontsAndEstimatedWithout) {
  TextStyle style;
  style.size = 20;
  StartGraphics(RenderBackend::Null);
  const Vec2 estimate = graphics_->renderer().MeasureText("Hello", style);
  // Without fonts a Latin letter counts 0.55 of the size: 11 pixels each, 55 for five.
  EXPECT_FLOAT_EQ(estimate.x, 5 * 0.55f * 20);
  // A CJK character counts the full size, 20 each, by character and not by its three UTF-8 bytes.
  EXPECT_FLOAT_EQ(graphics_->renderer().MeasureText("你好", style).x, 40);
  graphics_.reset();

  StartGraphics(RenderBackend::Offscreen, render_test::SmallScreen(200, 60));
  Renderer& r = graphics_->renderer();
  const Vec2 latin = r.MeasureText("Hello", style);
  const Vec2 cjk = r.MeasureText("你好世界", style);
  // Loose bounds, since real widths depend on the font found; the estimates, 55 and 80, would pass
  // too.
  EXPECT_GT(latin.x, 20);
  EXPECT_GT(cjk.x, 40);
  EXPECT_EQ(r.MeasureText("", style).x, 0);
  r.BeginFrame(Color::Black());
  style.color = Color{1, 1, 0, 1};
  r.DrawText("HHHH", {10, 20}, style);
  r.DrawText("你好", {100, 20}, style);
  r.EndFrame();
  int lit = 0, litCjk = 0;
  for (int y = 15; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      const Color c = r.ReadPixel(x, y);
      // Yellow needs both red and green; x = 100 parts the Latin line, begun at 10, from the CJK
      // one.
      if (c.r > 0.5f && c.g > 0.5f) (x < 100 ? lit : litCjk)++;
    }
  // Lit pixels are checked only where both font files exist.
  if (!FontLibrary::FindFontFile(FontFace::Latin).empty() && !FontLibrary::FindFontFile(FontFace::Cjk).empty()) {
    EXPECT_GT(lit, 20);
    EXPECT_GT(litCjk, 20);
  }
}

TEST(TextLayout, Utf8DecodingAndFaceChoice) {
  std::string s = "a\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80\xFF\xE4\xBD";  // a é 你 😀, a bad byte, a cut sequence
  std::vector<uint32_t> cps;
  // NextCodePoint moves pos itself and must advance even on bad bytes, or this loop would not end.
  for (size_t pos = 0; pos < s.size();) cps.push_back(NextCodePoint(s, pos));
  // The stray byte gives one 0xFFFD and the cut sequence two, one for each of its bytes.
  EXPECT_EQ(cps, (std::vector<uint32_t>{'a', 0xE9, 0x4F60, 0x1F600, 0xFFFD, 0xFFFD, 0xFFFD}));
  EXPECT_EQ(ResolveFace(FontFace::Auto, "Привет"), FontFace::Latin);
  EXPECT_EQ(ResolveFace(FontFace::Auto, "レベル"), FontFace::Cjk);
  // Only Auto looks at the text; an explicit face is kept even for CJK characters.
  EXPECT_EQ(ResolveFace(FontFace::Latin, "你好"), FontFace::Latin);
}
