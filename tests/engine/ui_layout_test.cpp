// Rect layout: anchors and pivots, layout groups, content-size fitting, the on-demand pass.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/resources.h"
#include "engine/templates.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "ui_test_util.h"

using namespace ui_test;

namespace {

// Checks where UI nodes end up, to within a hundredth of a unit. The usual path is to build a
// canvas and nodes with the fixture's MakeCanvas and Node, call the canvas's EnsureLayout, then
// compare world or local rectangles through ExpectRect with numbers worked out by hand. The origin
// is at the lower left and y grows upwards, so a top edge is y plus height. Changed sizes, anchors
// and group settings reach world positions at the next EnsureLayout, hence the repeated calls. The
// last two tests build their nodes from JSON instead.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.width, w, 0.01f);
  EXPECT_NEAR(r.height, h, 0.01f);
}

class UILayout : public UIFixture {};

}  // namespace

// Three anchor styles on a 1080 x 1920 canvas: a corner point, a stretched span and a centre
// point. A size delta is added to the span between the anchors, so it is the whole size when both
// anchors coincide and an inset when they differ.
TEST_F(UILayout, AnchorsAndPivotsPlaceNodesInTheParent) {
  Canvas* canvas = MakeCanvas();
  // Top-right corner, pivot at its own top-right, pulled in by (10, 20).
  RectTransform* corner = Node("Corner", canvas, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50});
  // Stretched over the bottom fifth, inset 30 at the sides.
  RectTransform* band = Node("Band", canvas, {0, 0}, {1, 0.2f}, {0.5f, 0.5f}, {}, {-60, 0});
  // Centred with the pivot at the lower left.
  RectTransform* centre = Node("Centre", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100});
  // The nodes were only described so far; this pass gives them the world rectangles read below.
  canvas->EnsureLayout();

  ExpectRect(corner->worldRect(), 1080 - 10 - 100, 1920 - 20 - 50, 100, 50);
  // The anchors span 1080 x 384 (a fifth of 1920). The size delta of -60 leaves 1020, and the
  // central pivot splits the loss into 30 on each side.
  ExpectRect(band->worldRect(), 30, 0, 1020, 384);
  ExpectRect(centre->worldRect(), 540, 960, 200, 100);
  // The local rect is relative to the pivot.
  ExpectRect(corner->rect(), -100, -50, 100, 50);
  // With the pivot in the middle the local rect starts at minus half the size: -1020 / 2 and -384
  // / 2.
  ExpectRect(band->rect(), -510, -192, 1020, 384);

  // offsetMin / offsetMax describe the same band.
  EXPECT_NEAR(band->offsetMin().x, 30, 0.01f);
  // offsetMax is measured from the upper anchor, so an inset from the right edge is negative.
  EXPECT_NEAR(band->offsetMax().x, -30, 0.01f);
}

// One canvas is laid out again for each screen, with expectations in screen pixels. A node's pixel
// size is its size in units times the scale factor, while anchors follow the canvas size in units,
// which changes with the screen's shape.
TEST_F(UILayout, TheCanvasFitsTheReferenceCanvasToEachScreen) {
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  RectTransform* bar = Node("TopBar", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
  RectTransform* button = Node("Button", canvas, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 100});
  struct Case {
    const char* name;
    int width, height;
    float match;
    float scale;
    // World rectangles come out in pixels here: the 200-unit bar is 100 high on the half-size
    // screen.
    Rect bar, button;  // screen pixels
  };
  const Case cases[] = {
      // The reference phone: one unit per pixel.
      {"phone", 1080, 1920, 0, 1, {0, 1720, 1080, 200}, {390, 100, 300, 100}},
      // The same shape at half the pixels: everything at half size, in the same places.
      {"small", 540, 960, 0, 0.5f, {0, 860, 540, 100}, {195, 50, 150, 50}},
      // A tall phone matched by width: the canvas grows taller (2400 units), the bar stays on top.
      {"tall", 1080, 2400, 0, 1, {0, 2200, 1080, 200}, {390, 100, 300, 100}},
      // A tablet matched by height: 2048 / 1920 pixels a unit, a canvas 1440 units wide.
      {"tablet", 1536, 2048, 1, 2048 / 1920.0f, {0, 2048 - 200 * 2048 / 1920.0f, 1536, 200 * 2048 / 1920.0f},
       {768 - 150 * 2048 / 1920.0f, 100 * 2048 / 1920.0f, 300 * 2048 / 1920.0f, 100 * 2048 / 1920.0f}},
  };
  // The same scaler and nodes serve every case, so each round also shows that nothing is left over
  // from the previous screen. On the tablet the button's 300 units become 320 pixels, and its left
  // edge is 768 - 160 = 608.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::DeviceProfile p;
    p.width = c.width;
    p.height = c.height;
    engine::Screen::ApplyProfile(p);
    scaler->matchWidthOrHeight = c.match;
    // The new profile and match value must both be set before this pass, since the scale factor
    // checked next depends on them.
    canvas->EnsureLayout();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    ExpectRect(bar->worldRect(), c.bar.x, c.bar.y, c.bar.width, c.bar.height);
    ExpectRect(button->worldRect(), c.button.x, c.button.y, c.button.width, c.button.height);
  }

  // The notched phone's safe area, in canvas units: a node kept inside it by its offsets.
  engine::Screen::ApplyProfile(engine::DeviceProfile::NotchedPhone());
  scaler->matchWidthOrHeight = 0;
  RectTransform* content = Node("Content", canvas);
  content->Stretch();
  const Rect safe = canvas->SafeArea();
  const Vec2 size = canvas->rectTransform()->size();
  content->setOffsetMin({safe.x, safe.y});
  // offsetMax counts from the parent's top-right corner, so the canvas size is taken off the safe
  // area's far corner. offsetMin counts from the lower left and needs no such step.
  content->setOffsetMax({safe.x + safe.width - size.x, safe.y + safe.height - size.y});
  canvas->EnsureLayout();
  ExpectRect(content->worldRect(), 0, 60, 1080, 2220);
}

// Covers both ways a parent affects its children: through its rectangle, which needs a layout pass
// for world positions, and through its Transform, which shows in worldRect without another pass.
TEST_F(UILayout, ChildrenFollowWhenTheParentChanges) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = Node("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400});
  RectTransform* fill = Node("Fill", panel);
  fill->Stretch();
  fill->setOffsetMin({10, 10});
  fill->setOffsetMax({-10, -10});
  RectTransform* dot = Node("Dot", panel, {1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20});
  canvas->EnsureLayout();
  // The panel covers 340 to 740 across and 760 to 1160 up; the fill is 10 inside it on each side.
  ExpectRect(fill->worldRect(), 350, 770, 380, 380);

  // The panel now has its centre at (640, 960) and covers 340 to 940 by 860 to 1060. Its
  // lower-right corner (940, 860) is the dot's anchor.
  panel->setSizeDelta({600, 200});
  panel->setAnchoredPosition({100, 0});
  // rect() follows at once; positions in the world after the pass.
  ExpectRect(fill->rect(), -290, -90, 580, 180);
  canvas->EnsureLayout();
  ExpectRect(fill->worldRect(), 350, 870, 580, 180);
  ExpectRect(dot->worldRect(), 940 - 10, 860 - 10, 20, 20);

  // Rotation and scale of the parent's Transform turn and scale the children with it.
  panel->transform()->localScale = {0.5f, 0.5f};
  // Scaling works about the panel's pivot at (640, 960): 580 x 180 halves to 290 x 90 around that
  // point.
  ExpectRect(fill->worldRect(), 640 - 145, 960 - 45, 290, 90);
  panel->transform()->localRotation = 90;
  // worldRect is the upright box around the turned node. The 600 x 200 panel at half scale is 300
  // x 100, and the quarter turn swaps the two sides.
  ExpectRect(panel->worldRect(), 640 - 50, 960 - 150, 100, 300);
}

// Local position and anchored position describe one place, so a write to the first must show in
// the second and must survive the next layout pass instead of being reset by it.
TEST_F(UILayout, MovingTheTransformMovesTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform* node = Node("Node", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
  canvas->EnsureLayout();
  node->transform()->localPosition += Vec2{30, -40};  // what a tween of localPosition does
  // (100, 100) plus (30, -40). This holds before any pass has run.
  EXPECT_EQ(node->anchoredPosition(), (Vec2{130, 60}));
  canvas->EnsureLayout();
  // The pivot is central, so the 50 x 50 node starts 25 left of and below (130, 60).
  ExpectRect(node->worldRect(), 105, 35, 50, 50);
}

// The second argument of SetParent decides what is kept. Item starts at world (110, 110), 10 in
// from A's lower-left corner at (100, 100).
TEST_F(UILayout, ReparentingKeepsTheWorldPlaceOrTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform* a = Node("A", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400});
  RectTransform* b = Node("B", canvas, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {400, 400});
  RectTransform* item = Node("Item", a, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50});
  canvas->EnsureLayout();
  const Rect before = item->worldRect();

  // B's lower-left corner is at (680, 1520). To stay at world (110, 110) under B, the item needs
  // an anchored position of (-570, -1410).
  item->transform()->SetParent(b->transform(), true);
  canvas->EnsureLayout();
  ExpectRect(item->worldRect(), before.x, before.y, 50, 50);

  item->transform()->SetParent(a->transform(), false);
  // Written out because the anchored position no longer is (10, 10) after the stay under B. From
  // A's corner it gives (110, 110) again.
  item->setAnchoredPosition({10, 10});
  canvas->EnsureLayout();
  ExpectRect(item->worldRect(), 110, 110, 50, 50);
}

// The group takes over its children's positions. At first it leaves their sizes alone, then it
// controls their widths as well.
TEST_F(UILayout, VerticalGroupStacksChildrenFromTheTop) {
  Canvas* canvas = MakeCanvas();
  RectTransform* list = Node("List", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 500}, {600, 1000});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the checks below use 30 at the top and 20 + 20 across.
  group->setPadding({20, 20, 30, 0});
  group->setSpacing(10);
  // Without expansion the 650 units left over (1000 - 30 - 300 - 20) are not shared among the
  // rows, so they stay packed at the top.
  group->setChildForceExpandHeight(false);
  group->setChildForceExpandWidth(false);
  group->setChildAlignment(TextAnchor::UpperCenter);
  std::vector<RectTransform*> rows;
  // The zero anchors and position do not matter, as the group places the rows; only the size of
  // 200 x 100 counts.
  for (int i = 0; i < 3; ++i) rows.push_back(Node("Row" + std::to_string(i), list, {}, {}, {0.5f, 0.5f}, {}, {200, 100}));
  canvas->EnsureLayout();

  // List top edge at 960 + 500 = 1460; rows 100 high, 10 apart, below a 30 top padding.
  const float top = 1460;
  // The lower edges are 1330, 1220 and 1110, each step being one row of 100 plus 10 spacing.
  for (int i = 0; i < 3; ++i) ExpectRect(rows[i]->worldRect(), 540 - 100, top - 30 - 100 - i * 110.0f, 200, 100);

  // Controlling widths with force-expand: every row is as wide as the list minus the padding.
  group->setChildControlWidth(true);
  group->setChildForceExpandWidth(true);
  canvas->EnsureLayout();
  // 600 minus 20 on either side; the rows' own width of 200 no longer counts.
  for (auto* r : rows) EXPECT_NEAR(r->worldRect().width, 560, 0.01f);

  // A disabled row leaves a gap no longer; an ignored one keeps its own place.
  rows[0]->gameObject()->SetActive(false);
  canvas->EnsureLayout();
  // Row 1 moves up into the first slot, from 1220 to 1330. The inactive row takes neither height
  // nor spacing.
  EXPECT_NEAR(rows[1]->worldRect().y, top - 30 - 100, 0.01f);
}

// Each child first gets its preferred width, then the spare width goes to children with a flexible
// share. Here 1000 - 300 - 100 - 20 leaves 580, and the only flexible child grows from 100 to 680.
TEST_F(UILayout, HorizontalGroupSharesWidthByFlexibleSize) {
  Canvas* canvas = MakeCanvas();
  RectTransform* bar = Node("Bar", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 100});
  auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->setChildControlWidth(true);
  group->setChildControlHeight(true);
  // Off, so that only flexibleWidth decides who grows; the fixed child has to stay at 300.
  group->setChildForceExpandWidth(false);
  group->setSpacing(20);
  RectTransform* fixed = Node("Fixed", bar);
  auto* fe = fixed->gameObject()->AddComponent<LayoutElement>();
  fe->preferredWidth = 300;
  RectTransform* grow = Node("Grow", bar);
  auto* ge = grow->gameObject()->AddComponent<LayoutElement>();
  ge->preferredWidth = 100;
  ge->flexibleWidth = 1;
  canvas->EnsureLayout();
  ExpectRect(fixed->worldRect(), 0, 0, 300, 100);
  // 1000 - 300 - 20 spacing = 680 for the flexible one.
  ExpectRect(grow->worldRect(), 320, 0, 680, 100);
}

// The column count is fixed at 2, so five cells make three rows, the last one half empty. Cell 4
// lands in row 2, column 0, at (0, 1640).
TEST_F(UILayout, GridPlacesCellsRowByRow) {
  Canvas* canvas = MakeCanvas();
  RectTransform* grid = Node("Grid", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 500});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->setCellSize({100, 80});
  g->setSpacing({10, 20});
  g->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g->setConstraintCount(2);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Node("C" + std::to_string(i), grid));
  canvas->EnsureLayout();
  // Row r, column c: x = 110 c, top edge 1920 - 100 r.
  for (int i = 0; i < 5; ++i) ExpectRect(cells[i]->worldRect(), 110.0f * (i % 2), 1920 - 80 - 100.0f * (i / 2), 100, 80);
  // Axis 1 is the vertical one. The preferred height of 280 comes from the rows, not from the
  // grid's own height of 500.
  EXPECT_NEAR(g->preferredSize(1), 3 * 80 + 2 * 20, 0.01f);
}

// The group works out a preferred height from its rows and the fitter makes that the node's
// height. Adding or hiding a row must therefore resize the content at the next pass.
TEST_F(UILayout, ContentSizeFitterFollowsItsContent) {
  Canvas* canvas = MakeCanvas();
  RectTransform* content = Node("Content", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->setPadding({0, 0, 10, 10});
  group->setSpacing(5);
  group->setChildControlHeight(true);
  group->setChildForceExpandHeight(false);
  auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  // The group controls heights, so a row's preferredHeight replaces the 100 that Node gives it by
  // default.
  auto addRow = [&](float h) {
    RectTransform* row = Node("Row", content);
    row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = h;
    return row;
  };
  addRow(100);
  RectTransform* second = addRow(50);
  canvas->EnsureLayout();
  EXPECT_NEAR(content->rect().height, 10 + 100 + 5 + 50 + 10, 0.01f);
  // The fitter is set for the vertical axis only, so the width still comes from the anchors, which
  // span the canvas.
  EXPECT_NEAR(content->worldRect().width, 1080, 0.01f);

  addRow(200);
  canvas->EnsureLayout();
  // 175 from before, plus 200 for the new row and 5 for one more gap.
  EXPECT_NEAR(content->rect().height, 380, 0.01f);

  second->gameObject()->SetActive(false);
  canvas->EnsureLayout();
  EXPECT_NEAR(content->rect().height, 10 + 100 + 5 + 200 + 10, 0.01f);
  // Nothing more waits once the pass ran.
  EXPECT_EQ(canvas->queuedLayoutCount(), 0u);
}

// The wrapped height depends on the width. Only the height is fitted, so the width stays at 300
// and the text has to break into lines within it.
TEST_F(UILayout, TextFitterWrapsToItsWidth) {
  Canvas* canvas = MakeCanvas();
  RectTransform* label = Node("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 10});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->setFontSize(40);
  text->setText("one two three four five six seven");
  auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  canvas->EnsureLayout();
  const auto& layout = text->layout();
  ASSERT_GT(layout.lines.size(), 1u);
  for (auto& line : layout.lines) EXPECT_LE(line.width, 300.01f);
  // The node started 10 high, so a match means the fitter took its height from the wrapped text.
  EXPECT_NEAR(label->rect().height, layout.height, 0.01f);
  // The preferred width is that of the unwrapped text, so it may exceed the rectangle.
  EXPECT_GT(text->preferredWidth(), 300);

  // A longer text grows the node at the next pass.
  const float before = label->rect().height;
  text->setText(text->text() + " eight nine ten eleven twelve");
  canvas->EnsureLayout();
  EXPECT_GT(label->rect().height, before);
}

// The font size is searched between 8 and 60 for a 200 x 60 rectangle. No layout pass is run:
// asking for the text layout is enough.
TEST_F(UILayout, TextBestFitShrinksUntilItFits) {
  Canvas* canvas = MakeCanvas();
  RectTransform* label = Node("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 60});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->setText("A rather long caption");
  text->setResizeTextForBestFit(true);
  text->setResizeTextMinSize(8);
  text->setResizeTextMaxSize(60);
  const auto& layout = text->layout();
  // Strictly below the maximum, to prove that the text really had to shrink.
  EXPECT_LT(layout.fontSize, 60);
  EXPECT_GE(layout.fontSize, 8);
  EXPECT_LE(layout.height, 60.01f);
  EXPECT_FALSE(layout.overflowed);
}

// Builds a whole screen from one JSON document and checks that component fields, child paths and
// layout all arrive. The panel is inset by 20 and covers 20 to 1060 by 20 to 1900.
TEST_F(UILayout, ScreensAreTemplates) {
  const nlohmann::json doc = R"({
    "name": "Canvas",
    "components": [ {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 3}, {"type": "CanvasScaler"} ],
    "children": [
      { "name": "Panel",
        "components": [ {"type": "RectTransform", "stretch": true, "offsetMin": [20, 20], "offsetMax": [-20, -20]},
                        {"type": "Image", "color": "#FF000080"},
                        {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": "UpperCenter",
                         "childForceExpandHeight": false} ],
        "children": [
          { "name": "Title", "components": [ {"type": "RectTransform", "sizeDelta": [400, 80]},
                                             {"type": "Text", "text": "<color=red>Hi</color>", "fontSize": 50} ] },
          { "name": "Button", "components": [ {"type": "RectTransform", "sizeDelta": [300, 100]},
                                              {"type": "Image"}, {"type": "Button"} ] } ] } ] })"_json;
  GameObject* root = engine::Templates::Instantiate(doc);
  ASSERT_NE(root, nullptr);
  auto* canvas = root->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder(), 3);
  // The path starts with the root's own name and uses slashes between levels.
  GameObject* button = EventSystem::Find("Canvas/Panel/Button");
  ASSERT_NE(button, nullptr);
  canvas->EnsureLayout();
  auto* rt = button->GetComponent<RectTransform>();
  // Panel top edge 1900; title 80 high, then 10 spacing.
  ExpectRect(rt->worldRect(), 540 - 150, 1900 - 80 - 10 - 100, 300, 100);
  auto* image = EventSystem::Find("Canvas/Panel")->GetComponent<engine::ui::Image>();
  // The last two hex digits are alpha: 80 in hex is 128 of 255.
  EXPECT_NEAR(image->color().a, 128 / 255.0f, 1e-4f);
}

TEST_F(UILayout, ScreensLoadFromTheAssetFolderByPath) {
  test_support::TempDir root;
  std::filesystem::create_directories(root.path() / "ui");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(root.path() / "ui" / "Sample.json") << R"({ "name": "Sample",
    "components": [ {"type": "RectTransform"}, {"type": "Canvas"} ],
    "children": [ { "name": "Close", "components": [ {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
        "pivot": [1, 1], "sizeDelta": [120, 120]}, {"type": "Image"}, {"type": "Button"} ] } ] })";
  const auto before = engine::Resources::Root();
  engine::Resources::SetRoot(root.path());
  // The path is given without its .json ending, relative to the resource root. The explicit
  // std::string matters because a bare literal could also convert to a JSON value.
  GameObject* screen = engine::Templates::Instantiate(std::string("ui/Sample"));
  // Put back before the assertions: a failing ASSERT leaves the function and would otherwise keep
  // the temporary root for later tests.
  engine::Resources::SetRoot(before);
  ASSERT_NE(screen, nullptr);
  GameObject* close = EventSystem::Find("Sample/Close");
  ASSERT_NE(close, nullptr);
  // The button fills 960 to 1080 by 1800 to 1920, so the point lies 10 inside the corner. The
  // raycast has to find it with no EnsureLayout call made here.
  EXPECT_EQ(EventSystem::current()->Raycast({1070, 1910}).gameObject, close);
}
