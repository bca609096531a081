// Sprites, cameras, sorting and the offscreen software renderer.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates.h"
#include "render_fixture.h"

using namespace engine;
using render_test::RenderFixture;

namespace {

SpriteRenderer* MakeSprite(const char* name, Vec2 at, const char* desc, Color color = Color::White(),
                           const char* layer = "Default", int order = 0) {
  GameObject* o = GameObject::Create(name);
  o->transform()->localPosition = at;
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->setSprite(Sprite::FromJson(nlohmann::json::parse(desc)));
  sr->color = color;
  sr->setSortingLayerName(layer);
  sr->setSortingOrder(order);
  return sr;
}

std::vector<std::string> DrawnNames(Graphics& g) {
  std::vector<std::string> names;
  for (Drawable* d : g.lastDrawn()) names.push_back(d->gameObject()->name());
  return names;
}

bool Near(Color a, Color b, float tol = 0.02f) {
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
         std::fabs(a.a - b.a) <= tol;
}

}  // namespace

TEST_F(RenderFixture, NullRendererDrawsInLayerOrderThenOrderThenHigherFirst) {
  StartGraphics(RenderBackend::Null);
  MakeCamera();
  const char* box = R"({"shape":"box","size":[1,1]})";
  MakeSprite("fx", {0, 0}, box, Color::White(), "Effects", -5);
  MakeSprite("ground", {0, 0}, box, Color::White(), "Ground", 10);
  MakeSprite("unitHigh", {0, 2}, box, Color::White(), "Units", 0);
  MakeSprite("unitLow", {0, -2}, box, Color::White(), "Units", 0);
  MakeSprite("unitFront", {0, 3}, box, Color::White(), "Units", 1);
  MakeSprite("typo", {0, 0}, box, Color::White(), "NoSuchLayer", 0);
  StepFrames(1);
  EXPECT_EQ(DrawnNames(*graphics_),
            (std::vector<std::string>{"ground", "typo", "unitHigh", "unitLow", "unitFront", "fx"}));
  EXPECT_TRUE(Logged("Sorting layer 'NoSuchLayer' does not exist"));
  EXPECT_GE(graphics_->renderer().drawCallCount(), 6);
}

TEST_F(RenderFixture, CullingSkipsSpritesOutOfViewOrOffTheCameraMask) {
  StartGraphics(RenderBackend::Null);
  Camera* cam = MakeCamera();
  const char* box = R"({"shape":"box","size":[1,1]})";
  MakeSprite("inView", {1, 1}, box);
  MakeSprite("farAway", {40, 0}, box);
  SpriteRenderer* hidden = MakeSprite("otherLayer", {0, 0}, box);
  hidden->gameObject()->setLayer(5);
  cam->cullingMask = ~(1u << 5);
  SpriteRenderer* disabled = MakeSprite("disabled", {0, 0}, box);
  disabled->gameObject()->SetActive(false);
  StepFrames(1);
  EXPECT_EQ(DrawnNames(*graphics_), (std::vector<std::string>{"inView"}));
  // Destroying a drawn sprite drops it from the context's lists.
  GameObject::Destroy(graphics_->lastDrawn()[0]->gameObject());
  StepFrames(2);
  EXPECT_TRUE(graphics_->lastDrawn().empty());
  EXPECT_EQ(graphics_->drawableCount(), 2u);  // farAway and otherLayer
}

TEST_F(RenderFixture, SpritesEnabledBeforeTheContextAreDrawnToo) {
  Camera* cam = MakeCamera();
  (void)cam;
  MakeSprite("early", {0, 0}, R"("circle")");
  StartGraphics(RenderBackend::Null);
  StepFrames(1);
  EXPECT_EQ(DrawnNames(*graphics_), (std::vector<std::string>{"early"}));
}

TEST_F(RenderFixture, CameraConvertsBetweenWorldAndScreenAndFollowsItsTarget) {
  StartGraphics(RenderBackend::Null, render_test::SmallScreen(200, 400));
  Camera* cam = MakeCamera(5);  // 10 world units over 400 pixels: 40 pixels a unit
  EXPECT_FLOAT_EQ(cam->UnitsPerPixel(), 0.025f);
  EXPECT_EQ(cam->WorldToScreenPoint({0, 0}), (Vec2{100, 200}));
  EXPECT_EQ(cam->WorldToScreenPoint({1, -2}), (Vec2{140, 120}));
  EXPECT_EQ(cam->ScreenToWorldPoint({140, 120}), (Vec2{1, -2}));
  EXPECT_EQ(cam->ViewRect(), (Rect{-2.5f, -5, 5, 10}));

  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->transform()->localPosition = {3, 4};
  b->transform()->localPosition = {-6, 1};
  cam->SetFollowTarget(a);
  StepFrames(1);
  EXPECT_EQ(cam->transform()->position(), (Vec2{3, 4}));
  cam->SetFollowTarget(b);
  cam->followSpeed = 5;
  StepFrames(1);
  const Vec2 p = cam->transform()->position();
  EXPECT_GT(p.x, -6);
  EXPECT_LT(p.x, 3);  // on its way, smoothed
  StepSeconds(3);
  EXPECT_NEAR(cam->transform()->position().x, -6, 1e-3);
  GameObject::Destroy(b);
  StepFrames(2);  // a destroyed target leaves the camera where it is
  EXPECT_EQ(cam->followTarget(), nullptr);
  EXPECT_EQ(Camera::main(), cam);
}

// A 200 x 400 screen, half height 5 (a view 5 wide and 10 tall): the bounds keep the view inside
// them on a bounded axis, centre it where it is wider than them, and leave an axis of zero extent
// free; a least half width of 4 makes the view 8 wide (half height 8).
TEST_F(RenderFixture, CameraKeepsItsViewInsideTheFollowBoundsAndItsLeastWidth) {
  StartGraphics(RenderBackend::Null, render_test::SmallScreen(200, 400));
  Camera* cam = MakeCamera(5);
  GameObject* target = GameObject::Create("target");
  cam->SetFollowTarget(target);
  struct Case {
    Rect bounds;
    Vec2 at, expected;
  } cases[] = {
      {{-8, -13, 16, 26}, {7, 12}, {5.5f, 8}},      // into the top right corner
      {{-8, -13, 16, 26}, {-1, 2}, {-1, 2}},        // well inside: on the target
      {{-2, -13, 4, 26}, {1.5f, 0}, {0, 0}},        // the view wider than the bounds: their middle
      {{-8, 0, 16, 0}, {7, 40}, {5.5f, 40}},        // only the sides bounded
  };
  for (const Case& c : cases) {
    cam->followBounds = c.bounds;
    target->transform()->localPosition = c.at;
    StepFrames(1);
    EXPECT_EQ(cam->transform()->position(), c.expected) << c.at.x << "," << c.at.y;
  }
  EXPECT_FLOAT_EQ(cam->HalfHeight(), 5);
  cam->minHalfWidth = 4;
  EXPECT_FLOAT_EQ(cam->HalfHeight(), 8);
  EXPECT_FLOAT_EQ(cam->ViewRect().width, 8);
  cam->minHalfWidth = 2;  // already wider
  EXPECT_FLOAT_EQ(cam->HalfHeight(), 5);
}

TEST_F(RenderFixture, OffscreenRendersSpritesIntoAPngWithTheExpectedColours) {
  StartGraphics(RenderBackend::Offscreen);
  ASSERT_EQ(graphics_->backend(), RenderBackend::Offscreen);
  MakeCamera(5, Color{0, 0, 1, 1});                                     // 20 pixels a unit, blue background
  MakeSprite("red", {0, 0}, R"({"shape":"box","size":[2,2]})", Color{1, 0, 0, 1});
  MakeSprite("green", {3, 3}, R"({"shape":"circle","size":[2,2]})", Color{0, 1, 0, 1});
  SpriteRenderer* flashed = MakeSprite("flashed", {-3, -3}, R"({"shape":"box","size":[2,2]})", Color{1, 0, 0, 1});
  flashed->material().SetFloat("_FlashAmount", 1);
  flashed->material().SetColor("_FlashColor", Color::White());
  SpriteRenderer* faded = MakeSprite("faded", {3, -3}, R"({"shape":"box","size":[2,2]})", Color{1, 0, 0, 0});
  StepFrames(1);
  Renderer& r = graphics_->renderer();
  EXPECT_TRUE(Near(r.ReadPixel(100, 100), Color{1, 0, 0, 1}));  // screen centre: the red box
  EXPECT_TRUE(Near(r.ReadPixel(160, 160), Color{0, 1, 0, 1}));  // world (3, 3): the green circle
  EXPECT_TRUE(Near(r.ReadPixel(141, 141), Color{0, 0, 1, 1}));  // just outside the circle's edge
  EXPECT_TRUE(Near(r.ReadPixel(40, 40), Color{1, 1, 1, 1}));    // flashed to white
  EXPECT_TRUE(Near(r.ReadPixel(160, 40), Color{0, 0, 1, 1}));   // fully transparent: background
  EXPECT_TRUE(Near(r.ReadPixel(5, 195), Color{0, 0, 1, 1}));    // top-left corner: background
  (void)faded;

  const std::string file = dataDir().str() + "/shot.png";
  ASSERT_TRUE(graphics_->Screenshot(file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 200);
  EXPECT_EQ(loaded->h, 200);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  const auto* px = static_cast<const uint32_t*>(argb->pixels);
  EXPECT_EQ(px[100 * (argb->pitch / 4) + 100] & 0xFFFFFFu, 0xFF0000u);  // row 100 from the top: the red box
  EXPECT_EQ(px[5 * (argb->pitch / 4) + 5] & 0xFFFFFFu, 0x0000FFu);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(loaded);
}

TEST_F(RenderFixture, FlipRotationAndOutlineMaterialOffscreen) {
  StartGraphics(RenderBackend::Offscreen);
  MakeCamera(5);
  // A bar 4 wide and 1 high with its pivot at the left end, rotated to point up.
  SpriteRenderer* bar = MakeSprite("bar", {0, 0}, R"({"shape":"box","size":[4,1],"pivot":[0,0.5]})");
  bar->transform()->localRotation = 90;
  // The same bar flipped: it points the other way from its pivot.
  SpriteRenderer* flipped = MakeSprite("flipped", {-2, -4}, R"({"shape":"box","size":[4,1],"pivot":[0,0.5]})",
                                       Color{0, 1, 0, 1});
  flipped->flipX = true;
  SpriteRenderer* outlined = MakeSprite("outlined", {3, -3}, R"({"shape":"box","size":[1,1]})", Color{0, 0, 1, 1});
  outlined->setSharedMaterial(Material::FromJson(nlohmann::json::parse(
      R"({"name":"outline-red","floats":{"_OutlineWidth":4},"colors":{"_OutlineColor":"#FF0000"}})")));
  StepFrames(1);
  Renderer& r = graphics_->renderer();
  EXPECT_TRUE(Near(r.ReadPixel(100, 170), Color::White()));      // above the pivot: the rotated bar
  EXPECT_TRUE(Near(r.ReadPixel(140, 100), Color::Black()));      // where it lay before rotating
  EXPECT_TRUE(Near(r.ReadPixel(30, 20), Color{0, 1, 0, 1}));     // flipped bar reaches left of its pivot
  EXPECT_TRUE(Near(r.ReadPixel(70, 20), Color::Black()));        // and not right of it
  EXPECT_TRUE(Near(r.ReadPixel(160, 40), Color{0, 0, 1, 1}));    // outlined box's middle
  EXPECT_TRUE(Near(r.ReadPixel(160, 51), Color{1, 0, 0, 1}));    // its outline just above it
}

// The software renderer's own paths for these copies allocate a surface each; the offscreen frame
// draws them another way, and they must land where and as they did.
TEST_F(RenderFixture, StretchedAcrossTheEdgeAndMirroredHalfClearSpritesDrawAsBefore) {
  StartGraphics(RenderBackend::Offscreen);
  MakeCamera(5, Color{0, 0, 1, 1});  // 20 pixels a unit, the view from -5 to 5
  // A box stretched (64 pixels a unit drawn at 20) over the left edge, half clear.
  MakeSprite("edge", {-5, 0}, R"({"shape":"box","size":[4,4]})", Color{1, 0, 0, 0.5f});
  // A mirrored half-clear box: its two triangles must not blend twice along their shared edge.
  SpriteRenderer* mirrored = MakeSprite("mirrored", {2, 2}, R"({"shape":"box","size":[4,4]})", Color{1, 0, 0, 0.5f});
  mirrored->flipX = true;
  StepFrames(1);
  Renderer& r = graphics_->renderer();
  const Color half{0.5f, 0, 0.5f, 1};  // half red over the blue background
  EXPECT_TRUE(Near(r.ReadPixel(1, 100), half, 0.03f));             // at the frame's edge
  EXPECT_TRUE(Near(r.ReadPixel(38, 60), half, 0.03f));             // the box's right end, inside
  EXPECT_TRUE(Near(r.ReadPixel(42, 100), Color{0, 0, 1, 1}));      // past it: background
  for (int i = 0; i < 40; i += 3)                                   // along the diagonal and off it
    for (int dx : {-2, 0, 2})
      EXPECT_TRUE(Near(r.ReadPixel(122 + i + dx, 122 + i), half, 0.03f)) << i << "," << dx;
}

// SDL's allocations, counted while a test holds one (every allocator call goes on to SDL's own).
class SdlAllocationCount {
 public:
  SdlAllocationCount() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, free_);
    active_ = this;
  }
  ~SdlAllocationCount() {
    SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_);
    active_ = nullptr;
  }
  long count = 0;

 private:
  static void* Malloc(size_t n) { return ++active_->count, active_->malloc_(n); }
  static void* Calloc(size_t n, size_t size) { return ++active_->count, active_->calloc_(n, size); }
  static void* Realloc(void* p, size_t n) { return ++active_->count, active_->realloc_(p, n); }
  static inline SdlAllocationCount* active_ = nullptr;
  SDL_malloc_func malloc_ = nullptr;
  SDL_calloc_func calloc_ = nullptr;
  SDL_realloc_func realloc_ = nullptr;
  SDL_free_func free_ = nullptr;
};

// Draws one line of text in the given colour.
class TextMark : public Drawable {
 public:
  std::string text = "12 hits";
  TextStyle style;
  Vec2 at{20, 20};
  Rect WorldBounds() const override { return {}; }
  void Draw(Renderer& r, const Camera&) override { r.DrawText(text, at, style); }
};

// The software renderer sets a texture's blit up again (and allocates) each time it is copied with
// another kind of tint or blend; one image and one text line drawn in several tints a frame, across
// the frame's edge too, draw every frame without allocating once they have been drawn.
TEST_F(RenderFixture, OneImageAndOneTextDrawnInSeveralTintsAllocateNothingFrameAfterFrame) {
  StartGraphics(RenderBackend::Offscreen);
  MakeCamera(5, Color{0, 0, 1, 1});
  const char* box = R"({"shape":"box","size":[1,1]})";
  const Color tints[] = {Color::White(), Color{1, 0, 0, 1}, Color{1, 1, 1, 0.5f}, Color{0, 1, 0, 0.5f}};
  float x = -3;
  for (const Color& tint : tints) {
    MakeSprite("box", {x, 0}, box, tint);
    MakeSprite("edge", {-5, x}, R"({"shape":"box","size":[3,3]})", tint);  // stretched over the left edge
    x += 1.5f;
  }
  for (const char* text : {"12 hits", "-125"})  // a line, and a number drawn glyph by glyph
    for (const Color& tint : tints) {
      auto* mark = GameObject::Create("text")->AddComponent<TextMark>();
      mark->text = text;
      mark->style.size = 16;
      mark->style.color = tint;
    }
  StepFrames(2);
  Renderer& r = graphics_->renderer();
  const Color first = r.ReadPixel(40, 100);
  SdlAllocationCount sdl;
  StepFrames(5);
  EXPECT_EQ(sdl.count, 0);
  EXPECT_TRUE(Near(r.ReadPixel(40, 100), first));  // the frame is drawn as before
  EXPECT_TRUE(Near(r.ReadPixel(70, 100), Color{1, 0, 0, 1}));  // the red box
}

// A number drawn glyph by glyph lands pixel for pixel where and as the whole line did, and a new
// number costs no allocation once its glyphs are kept.
TEST_F(RenderFixture, NumbersDrawnGlyphByGlyphLookAsTheirWholeLines) {
  StartGraphics(RenderBackend::Offscreen, render_test::SmallScreen(320, 120));
  MakeCamera(5, Color::Black());
  auto* mark = GameObject::Create("text")->AddComponent<TextMark>();
  mark->at = {10, 40};
  auto* sdl = dynamic_cast<SdlRenderer*>(&graphics_->renderer());
  ASSERT_NE(sdl, nullptr);
  auto frame = [&](bool glyphs) {
    sdl->SetGlyphRuns(glyphs);
    StepFrames(1);
    std::vector<Color> pixels;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 320; ++x) pixels.push_back(sdl->ReadPixel(x, y));
    return pixels;
  };
  struct Case {
    const char* text;
    float size;
    bool bold;
    Color color;
  };
  const Case cases[] = {{"1234567890", 16, false, Color::White()}, {"-250", 40, true, Color{1, 0.2f, 0.2f, 1}},
                        {"12:05", 24, false, Color{1, 1, 1, 0.5f}}, {"99/100", 20, false, Color::White()},
                        {"+15%", 32, true, Color{1, 0.8f, 0, 1}},  {"3.5,7", 18, false, Color::White()}};
  for (const Case& c : cases) {
    mark->text = c.text;
    mark->style.size = c.size;
    mark->style.bold = c.bold;
    mark->style.color = c.color;
    const std::vector<Color> line = frame(false), glyphs = frame(true);
    int lit = 0, differing = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      lit += line[i].r > 0.1f ? 1 : 0;
      differing += Near(line[i], glyphs[i], 0.02f) ? 0 : 1;
    }
    EXPECT_GT(lit, 20) << c.text;
    EXPECT_EQ(differing, 0) << c.text;
  }
  mark->text = "777";
  mark->style = {};
  StepFrames(1);
  SdlAllocationCount count;
  mark->text = "7777";  // a number not drawn before, of glyphs that are
  StepFrames(1);
  EXPECT_EQ(count.count, 0);
}

// A text that grows and shrinks (a pop-in, a pulse) asks for a font at each size it passes; the sizes
// no longer drawn are closed after a while, so the open fonts stay those in use, and a size asked
// for again is opened anew and measures as before.
TEST_F(RenderFixture, FontsOfSizesNoLongerDrawnAreClosed) {
  if (FontLibrary::FindFontFile(FontFace::Latin).empty()) GTEST_SKIP() << "no font file";
  StartGraphics(RenderBackend::Offscreen);
  MakeCamera();
  auto* mark = GameObject::Create("text")->AddComponent<TextMark>();
  mark->text = "Wave 3";
  auto* sdl = dynamic_cast<SdlRenderer*>(&graphics_->renderer());
  ASSERT_NE(sdl, nullptr);
  mark->style.size = 30;
  const Vec2 measured = sdl->MeasureText(mark->text, mark->style);
  for (int size = 10; size < 70; ++size) {
    mark->style.size = static_cast<float>(size);
    StepFrames(1);
  }
  EXPECT_GE(sdl->openFontCount(), 60u);
  mark->style.size = 16;
  StepFrames(700);
  EXPECT_EQ(sdl->openFontCount(), 1u);
  mark->style.size = 30;
  EXPECT_EQ(sdl->MeasureText(mark->text, mark->style).x, measured.x);
  StepFrames(1);
  EXPECT_EQ(sdl->openFontCount(), 2u);
}

TEST_F(RenderFixture, NullRendererHasNoScreenshot) {
  StartGraphics(RenderBackend::Null);
  EXPECT_FALSE(graphics_->Screenshot(dataDir().str() + "/none.png"));
  EXPECT_TRUE(Logged("null renderer has no pixels"));
  EXPECT_FALSE(std::filesystem::exists(dataDir().path() / "none.png"));
}

TEST(SpriteFactory, ShapesCoverTheirAreaWithSoftEdges) {
  struct Case {
    const char* desc;
    int x, y;  // pixel, top-left origin
    bool opaque;
  };
  const Case cases[] = {
      {R"({"shape":"circle","size":[1,1],"pixelsPerUnit":32})", 16, 16, true},
      {R"({"shape":"circle","size":[1,1],"pixelsPerUnit":32})", 1, 1, false},
      {R"({"shape":"ring","size":[1,1],"pixelsPerUnit":32,"thickness":0.25})", 16, 16, false},
      {R"({"shape":"ring","size":[1,1],"pixelsPerUnit":32,"thickness":0.25})", 16, 2, true},
      {R"({"shape":"box","size":[1,1],"pixelsPerUnit":32,"cornerRadius":0.5})", 0, 0, false},
      {R"({"shape":"box","size":[1,1],"pixelsPerUnit":32})", 0, 0, true},
      {R"({"shape":"capsule","size":[2,1],"pixelsPerUnit":32})", 32, 16, true},
      {R"({"shape":"capsule","size":[2,1],"pixelsPerUnit":32})", 1, 1, false},
      {R"({"shape":"polygon","size":[1,1],"pixelsPerUnit":32,"points":[[-0.5,-0.5],[0.5,-0.5],[0,0.5]]})", 16, 28, true},
      {R"({"shape":"polygon","size":[1,1],"pixelsPerUnit":32,"points":[[-0.5,-0.5],[0.5,-0.5],[0,0.5]]})", 2, 2, false},
  };
  for (const Case& c : cases) {
    SpriteDesc d = SpriteDesc::FromJson(nlohmann::json::parse(c.desc));
    auto img = SpriteFactory::Generate(d);
    const float a = img->GetColor(c.x, c.y).a;
    if (c.opaque) EXPECT_GT(a, 0.9f) << c.desc << " at " << c.x << "," << c.y;
    else EXPECT_LT(a, 0.1f) << c.desc << " at " << c.x << "," << c.y;
  }
  // The edge is anti-aliased: some pixel of a circle is neither empty nor full.
  auto circle = SpriteFactory::Generate(SpriteDesc::FromJson(nlohmann::json::parse(R"("circle")")));
  int partial = 0;
  for (uint32_t p : circle->pixels()) partial += ((p >> 24) > 10 && (p >> 24) < 245) ? 1 : 0;
  EXPECT_GT(partial, 10);
}

// A group of shapes is one picture: its frame holds every part, its pivot stays on the origin, the
// parts sit at their offsets, later parts over earlier ones, and the largest part is drawn pixel for
// pixel as it is alone.
TEST(SpriteFactory, GroupsDrawTheirPartsAtTheirOffsetsInOrder) {
  const char* desc = R"({"shape":"group","pixelsPerUnit":32,"parts":[
      {"shape":"box","size":[1,1],"pixelsPerUnit":32,"color":"#FF0000"},
      {"shape":"circle","size":[0.5,0.5],"pixelsPerUnit":32,"color":"#0000FF","offset":[0.75,0]}]})";
  const SpriteDesc d = SpriteDesc::FromJson(nlohmann::json::parse(desc));
  ASSERT_EQ(d.shape, SpriteShape::Group);
  EXPECT_EQ(d.PixelWidth(), 48);  // -0.5 .. 1.0 wide, 1 high
  EXPECT_EQ(d.PixelHeight(), 32);
  EXPECT_NEAR(d.pivot.x, 0.5f / 1.5f, 1e-4f);
  EXPECT_NEAR(d.pivot.y, 0.5f, 1e-4f);
  auto img = SpriteFactory::Generate(d);
  EXPECT_TRUE(Near(img->GetColor(8, 16), Color{1, 0, 0, 1}));    // the box alone
  EXPECT_TRUE(Near(img->GetColor(34, 16), Color{0, 0, 1, 1}));   // the circle over the box's edge
  EXPECT_TRUE(Near(img->GetColor(44, 16), Color{0, 0, 1, 1}));   // the circle alone
  EXPECT_LT(img->GetColor(47, 1).a, 0.1f);                       // outside both
  auto box = SpriteFactory::Generate(d.parts.front());
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 24; ++x) ASSERT_EQ(img->GetPixel(x, y), box->GetPixel(x, y)) << x << "," << y;
  // Equal groups share a key; a moved part makes another.
  SpriteDesc moved = d;
  moved.parts[1].offset.x = 0.7f;
  EXPECT_EQ(d.Key(), SpriteDesc::FromJson(nlohmann::json::parse(desc)).Key());
  EXPECT_NE(d.Key(), moved.Key());
  // A group without parts is logged and drawn as a box.
  EXPECT_EQ(SpriteDesc::FromJson(nlohmann::json::parse(R"({"shape":"group"})")).shape, SpriteShape::Box);
}

TEST_F(RenderFixture, SpriteDescriptionsAreSharedAndBadOnesFallBack) {
  StartGraphics(RenderBackend::Null);
  auto a = Sprite::FromJson(nlohmann::json::parse(R"({"shape":"circle","size":[2,2]})"));
  auto b = Sprite::FromJson(nlohmann::json::parse(R"({"size":[2,2],"shape":"circle"})"));
  auto c = Sprite::FromJson(nlohmann::json::parse(R"({"shape":"circle","size":[3,2]})"));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_FALSE(a->hasImage());  // nothing is generated until drawn

  auto bad = Sprite::FromJson(nlohmann::json::parse(R"({"shape":"blob","size":"big","pixelsPerUnit":-3})"));
  EXPECT_EQ(bad->desc().shape, SpriteShape::Box);
  EXPECT_EQ(bad->desc().size, (Vec2{1, 1}));
  EXPECT_EQ(bad->desc().pixelsPerUnit, 64);
  EXPECT_TRUE(Logged("unknown shape 'blob'"));
  auto huge = SpriteDesc::FromJson(nlohmann::json::parse(R"({"size":[1000,0],"pixelsPerUnit":64})"));
  EXPECT_EQ(huge.PixelWidth(), 2048);  // capped
  EXPECT_EQ(huge.PixelHeight(), 1);
  auto poly = SpriteDesc::FromJson(nlohmann::json::parse(R"({"shape":"polygon","points":[[0,0]]})"));
  EXPECT_EQ(poly.points.size(), 3u);
}

TEST_F(RenderFixture, TemplatesBuildSpriteRenderersAndCameras) {
  StartGraphics(RenderBackend::Null);
  auto doc = nlohmann::json::parse(R"({"name":"Monster","components":[
      {"type":"SpriteRenderer","sprite":{"shape":"capsule","size":[1,2]},"color":"#FF000080",
       "sortingLayer":"Units","sortingOrder":3,"flipX":true,
       "frames":[{"shape":"box"},{"shape":"circle"}],"frame":1,
       "material":{"floats":{"_Range":1}}}],
      "children":[{"name":"Cam","components":[{"type":"Camera","orthographicSize":8,"depth":2}]}]})");
  GameObject* o = Templates::Instantiate(doc);
  ASSERT_NE(o, nullptr);
  auto* sr = o->GetComponent<SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  EXPECT_EQ(sr->sortingLayerName(), "Units");
  EXPECT_EQ(sr->sortingOrder(), 3);
  EXPECT_TRUE(sr->flipX);
  EXPECT_NEAR(sr->color.a, 128 / 255.0f, 1e-3);
  EXPECT_EQ(sr->frame(), 1);
  ASSERT_NE(sr->sharedMaterial(), nullptr);
  EXPECT_EQ(sr->sharedMaterial()->GetFloat("_Range"), 1);
  auto* cam = o->GetComponentInChildren<Camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->orthographicSize, 8);
  EXPECT_EQ(cam->depth, 2);
  StepFrames(1);
  EXPECT_EQ(graphics_->lastDrawn().size(), 1u);
}

TEST_F(RenderFixture, MaterialInstancesDoNotTouchTheSharedOne) {
  StartGraphics(RenderBackend::Null);
  auto shared = std::make_shared<Material>("blink");
  SpriteRenderer* a = MakeSprite("a", {0, 0}, R"("box")");
  SpriteRenderer* b = MakeSprite("b", {0, 0}, R"("box")");
  a->setSharedMaterial(shared);
  b->setSharedMaterial(shared);
  a->material().SetFloat("_Intensity", -1);
  EXPECT_EQ(a->material().GetFloat("_Intensity"), -1);
  EXPECT_FALSE(shared->HasProperty("_Intensity"));
  EXPECT_EQ(b->sharedMaterial(), shared);
  auto m = Material::FromJson(nlohmann::json::parse(R"({"floats":{"_Fade":"x"},"colors":{"_Color":"nope"}})"));
  EXPECT_FALSE(m->HasProperty("_Fade"));
  EXPECT_TRUE(Logged("float _Fade is not a number"));
}

// The pictures only a scene's objects held go when another scene is loaded; the new scene's and
// those still held elsewhere stay shared. Of the pictures nothing holds (drawn for a moment at one
// size), only the most recently asked for are kept, a bounded number of them.
TEST_F(RenderFixture, PicturesNothingHoldsGoWithTheirSceneAndAreBoundedInNumber) {
  StartGraphics(RenderBackend::Null);
  SpriteFactory& factory = graphics_->sprites();
  const auto circle = nlohmann::json::parse(R"({"shape":"circle","size":[2,2]})");
  const auto box = nlohmann::json::parse(R"({"shape":"box","size":[3,1]})");
  engine().RegisterScene("First", [&] { MakeSprite("a", {0, 0}, R"({"shape":"circle","size":[2,2]})"); });
  engine().RegisterScene("Second", [&] { MakeSprite("b", {0, 0}, R"({"shape":"box","size":[3,1]})"); });
  const auto kept = Sprite::FromJson(nlohmann::json::parse(R"({"shape":"ring"})"));  // held here throughout
  engine().LoadSceneImmediate("First");
  const std::weak_ptr<Sprite> first = Sprite::FromJson(circle);
  engine().LoadSceneImmediate("Second");
  EXPECT_TRUE(first.expired());  // the first scene's picture went with it
  const auto second = Sprite::FromJson(box);
  EXPECT_EQ(second.use_count(), 3);  // shared by the second scene's sprite and the factory
  EXPECT_EQ(Sprite::FromJson(nlohmann::json::parse(R"({"shape":"ring"})")), kept);

  std::weak_ptr<Sprite> last;
  for (int i = 0; i < 2000; ++i) {
    SpriteDesc d;
    d.shape = SpriteShape::Box;
    d.cornerRadius = 0.5f * static_cast<float>(i) / 2000;  // a picture per corner, none held
    last = factory.Get(d);
    ASSERT_LE(factory.unheld(), SpriteFactory::kMaxUnheld + 1) << "after " << i;
  }
  EXPECT_FALSE(last.expired());  // the latest stay
  EXPECT_EQ(Sprite::FromJson(nlohmann::json::parse(R"({"shape":"ring"})")), kept);
  EXPECT_EQ(Sprite::FromJson(box), second);
  // Large pictures drawn once each: no more than the bytes' bound of them is kept (and one more).
  for (int i = 0; i < 60; ++i) {
    SpriteDesc d;
    d.shape = SpriteShape::Circle;
    d.size = {8, 8 + 0.01f * static_cast<float>(i)};  // 512 pixels a side and more: 1 MB each
    factory.Get(d)->image();
    ASSERT_LE(factory.unheldBytes(), SpriteFactory::kMaxUnheldBytes + (size_t{3} << 20)) << "after " << i;
  }
}
