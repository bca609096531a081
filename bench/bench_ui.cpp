// The UI toolkit over a tree of 2,000 nodes: a scrolling list of 400 rows under a vertical layout
// group and a content-size fitter, each row an image with a label, an icon, a button and a badge.
// Measured: a full layout pass (as after a screen change), the pass after one row's text changed,
// a hit test returning every node under a point, an idle frame (event system, scroll view and the
// engine's component pass; the null renderer draws nothing), and the UI drawing walk into a
// renderer that only counts (the cost of the toolkit, not of rasterising).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/graphics.h"
#include "engine/render/text_layout.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"

namespace {

using namespace engine::ui;
using engine::GameObject;
using engine::Vec2;

// Adds a child with a RectTransform under the parent, which must not be null. The size is handed
// on as a size delta, relative to the span between the anchors: with anchors {0, 0} and {1, 1}, a
// height of -200 means 200 less than the parent's.
RectTransform* Node(const std::string& name, GameObject* parent, Vec2 amin, Vec2 amax, Vec2 pos, Vec2 size) {
  GameObject* o = GameObject::Create(name, parent->transform());
  auto* rt = o->AddComponent<RectTransform>();
  rt->setAnchors(amin, amax);
  rt->setAnchoredPosition(pos);
  rt->setSizeDelta(size);
  return rt;
}

// Holds the canvas, a list, its content and the rows. The raw pointers refer to objects living in
// the engine, so they are good only as long as the tree is. The graphics are declared after the
// engine and so are destroyed before it.
struct Tree {
  engine::Engine engine;
  std::unique_ptr<engine::Graphics> graphics;
  Canvas* canvas = nullptr;
  RectTransform* content = nullptr;
  std::vector<Text*> labels;
  int nodes = 0;

  explicit Tree(int rows) {
    engine.RegisterScene("Bench", [] {});
    engine.LoadSceneImmediate("Bench");
    graphics = std::make_unique<engine::Graphics>();  // null renderer: layout and events only
    GameObject* root = GameObject::Create("Canvas");
    // The root has no parent, so it can't go through Node and gets its RectTransform here, before
    // the canvas is added.
    RectTransform::Ensure(root);
    canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    RectTransform* view = Node("List", root, {0, 0}, {1, 1}, {}, {0, -200});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    content = Node("Content", view->gameObject(), {0, 1}, {1, 1}, {}, {0, 0});
    // Anchored and pivoted at the top edge, so the content grows downwards as rows are added and
    // the first row stays at the top of the list.
    content->setPivot({0.5f, 1});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->setSpacing(8);
    // The group sets the row widths, which is why rows are created with width 0, but leaves their
    // heights at 160. With the spacing of 8, 400 rows need 400 * 160 + 399 * 8 = 67,192 units, and
    // the fitter gives the content that height.
    group->setChildControlWidth(true);
    group->setChildControlHeight(false);
    group->setChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->setContent(content);
    nodes = 4;
    for (int i = 0; i < rows; ++i) {
      RectTransform* row = Node("Row" + std::to_string(i), content->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 160});
      row->gameObject()->AddComponent<Image>();
      RectTransform* icon = Node("Icon", row->gameObject(), {0, 0.5f}, {0, 0.5f}, {90, 0}, {120, 120});
      icon->gameObject()->AddComponent<Image>();
      RectTransform* label = Node("Label", row->gameObject(), {0, 0}, {1, 1}, {60, 0}, {-420, -20});
      auto* text = label->gameObject()->AddComponent<Text>();
      text->setText("Reward row " + std::to_string(i) + " <color=#FFCC00>x" + std::to_string(i * 10) + "</color>");
      text->setFontSize(40);
      labels.push_back(text);
      RectTransform* button = Node("Claim", row->gameObject(), {1, 0.5f}, {1, 0.5f}, {-120, 0}, {200, 100});
      button->gameObject()->AddComponent<Image>();
      button->gameObject()->AddComponent<Button>();
      RectTransform* badge = Node("Badge", button->gameObject(), {1, 1}, {1, 1}, {}, {30, 30});
      badge->gameObject()->AddComponent<Image>();
      // The row itself, icon, label, button and badge; 400 rows add 2,000.
      nodes += 5;
    }
    // Lets the first layout happen here, outside the timed loops.
    engine.StepFrames(2);
  }
};

void BM_UILayoutFull(benchmark::State& state) {
  Tree tree(400);
  for (auto _ : state) {
    // Forces the pass from the canvas down although nothing has changed since the last iteration.
    LayoutRebuilder::ForceRebuildLayoutImmediate(tree.canvas->rectTransform());
    benchmark::DoNotOptimize(tree.content->rect());
  }
  state.counters["nodes"] = tree.nodes;
}
BENCHMARK(BM_UILayoutFull)->Unit(benchmark::kMicrosecond);

void BM_UILayoutOneRowChanged(benchmark::State& state) {
  Tree tree(400);
  int i = 0;
  for (auto _ : state) {
    // The running number makes the text differ on every iteration, so there is a real change to
    // lay out each time. Row 200 starts 200 * 168 = 33,600 units down, far outside the visible
    // part of the list.
    tree.labels[200]->setText("Changed " + std::to_string(i++));
    // Unlike the forced rebuild above, this leaves it to the canvas to decide what has to be laid
    // out again.
    tree.canvas->EnsureLayout();
  }
  state.counters["nodes"] = tree.nodes;
}
BENCHMARK(BM_UILayoutOneRowChanged)->Unit(benchmark::kMicrosecond);

void BM_UIRaycastAll(benchmark::State& state) {
  Tree tree(400);
  EventSystem* es = EventSystem::current();
  std::vector<RaycastResult> hits;
  // The list is 200 shorter than the canvas and centred, so it starts 100 below the top; the
  // middle of a 160 high row is 80 further down. The button's centre is 120 in from the right
  // edge. That gives {960, 1740}, which the badge on the button's corner doesn't reach. Changing
  // the row height or the button's position means changing this point too.
  const Vec2 point{1080 - 120, 1920 - 100 - 80};  // on the first row's button
  for (auto _ : state) {
    es->RaycastAll(point, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
  state.counters["nodes"] = tree.nodes;
}
BENCHMARK(BM_UIRaycastAll)->Unit(benchmark::kMicrosecond);

void BM_UIIdleFrame(benchmark::State& state) {
  Tree tree(400);
  for (auto _ : state) tree.engine.Step(1.0f / 60);
  state.counters["nodes"] = tree.nodes;
}
BENCHMARK(BM_UIIdleFrame)->Unit(benchmark::kMicrosecond);

// Takes every draw call and does nothing with it.
class CountingRenderer : public engine::Renderer {
 public:
  const char* Name() const override { return "counting"; }
  // Reports pixels although none are kept: ReadPixel returns a default colour and Screenshot
  // fails.
  bool HasPixels() const override { return true; }
  int OutputWidth() const override { return 1080; }
  int OutputHeight() const override { return 1920; }
  void BeginFrame(engine::Color) override {}
  void EndFrame() override {}
  // Stores the intersection with the enclosing clip, so the top entry is already the effective
  // clip and popping restores the outer one. A clip over x 0 to 100 followed by one over 50 to 200
  // leaves 50 to 100.
  void PushClip(const engine::Rect& r) override { clips_.push_back(clips_.empty() ? r : engine::IntersectRects(clips_.back(), r)); }
  // Needs a matching PushClip before it, since pop_back on an empty vector is undefined.
  void PopClip() override { clips_.pop_back(); }
  // With no clip pushed this is the full output; keep it in step with OutputWidth and
  // OutputHeight.
  engine::Rect CurrentClip() const override { return clips_.empty() ? engine::Rect{0, 0, 1080, 1920} : clips_.back(); }
  void FillRect(const engine::Rect&, engine::Color, engine::BlendMode) override { ++drawCalls_; }
  void DrawRect(const engine::Rect&, engine::Color, float) override { ++drawCalls_; }
  void DrawLine(Vec2, Vec2, engine::Color, float) override { ++drawCalls_; }
  void FillCircle(Vec2, float, engine::Color, int) override { ++drawCalls_; }
  void DrawCircle(Vec2, float, engine::Color, float, int) override { ++drawCalls_; }
  void FillPolygon(const Vec2*, int, engine::Color) override { ++drawCalls_; }
  // A batch counts as one call, however many vertices it has.
  void DrawGeometry(const engine::Image*, const engine::Vertex*, int, const int*, int, engine::BlendMode) override {
    ++drawCalls_;
  }
  void DrawTexture(const engine::TextureDraw&) override { ++drawCalls_; }
  // Text sizes are estimated, so no font is rasterised or measured here.
  Vec2 MeasureText(std::string_view t, const engine::TextStyle& s) override { return engine::EstimateTextSize(t, s); }
  engine::FontMetrics GetFontMetrics(const engine::TextStyle& s) override { return engine::EstimateFontMetrics(s); }
  void DrawText(std::string_view, Vec2, const engine::TextStyle&) override { ++drawCalls_; }
  bool Screenshot(const std::string&) override { return false; }
  engine::Color ReadPixel(int, int) override { return {}; }
  // Clears the count alone. BeginFrame doesn't do it, so the caller has to, and the clip stack is
  // left as it is.
  void Reset() { drawCalls_ = 0; }

 private:
  std::vector<engine::Rect> clips_;
};

void BM_UIDrawWalk(benchmark::State& state) {
  // Draw isn't given the tree, but the tree has to stay alive for the walk to find its canvas.
  Tree tree(400);
  CountingRenderer r;
  for (auto _ : state) {
    // Without this the count would add up over all iterations instead of describing one walk.
    r.Reset();
    UIRenderer::Draw(r);
  }
  state.counters["drawn"] = UIRenderer::lastDrawnCount();
  state.counters["draw_calls"] = r.drawCallCount();
}
BENCHMARK(BM_UIDrawWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
