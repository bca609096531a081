// Rich-text tags, text lines, image fills and the slider.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui_test_util.h"

using namespace ui_test;

namespace {

// Exercises the UI pieces that turn content into something drawable: rich text into styled runs,
// text into lines, a fill amount into a polygon, and pointer movement into a slider value. The
// parser tests call free functions and need no engine, while the others build one node on a canvas
// and read its result. Text layouts and fill polygons are asked for directly after a setter,
// without a layout pass. The slider is driven by injected input and advances frame by frame.
class UIWidgets : public UIFixture {};

// Shoelace formula: half the absolute sum of the cross products of neighbouring corners, with the
// modulo closing the ring. The absolute value makes the winding direction irrelevant, and an empty
// polygon gives 0. For (0,0), (100,0), (0,100) the sum is 10000 and the area 5000.
float PolygonArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) * 0.5f;
}

}  // namespace

// A tag takes effect only if it is known, has a valid value and is closed; otherwise its
// characters stay in the text. The table compares only how the text is cut into runs, the part
// below it the styles.
TEST(RichText, TagsColourPartsAndStrayTagsStayText) {
  const Color base{1, 1, 1, 1};
  struct Case {
    const char* text;
    std::vector<std::string> runs;
  };
  const Case cases[] = {
      {"plain", {"plain"}},
      {"a <color=#FF0000>red</color> b", {"a ", "red", " b"}},
      {"<color=red>x</color><color=red>y</color>", {"xy"}},  // equal styles merge
      {"<b>bold <color=#00FF00>green</color></b>!", {"bold ", "green", "!"}},
      {"<size=60>big</size>", {"big"}},
      {"5 < 6 and <unknown>tag</unknown>", {"5 < 6 and <unknown>tag</unknown>"}},
      {"<color=red>never closed", {"<color=red>never closed"}},
      {"<color=nocolour>x</color>", {"<color=nocolour>x</color>"}},
      {"</color>stray close", {"</color>stray close"}},
  };
  for (const Case& c : cases) {
    // A new vector for each case, so no run of one text can leak into the next.
    std::vector<engine::ui::TextRun> runs;
    engine::ui::ParseRichText(c.text, base, runs);
    std::vector<std::string> texts;
    for (auto& r : runs) texts.push_back(r.text);
    EXPECT_EQ(texts, c.runs) << c.text;
  }
  std::vector<engine::ui::TextRun> runs;
  engine::ui::ParseRichText("<color=#FF000080>a</color><color=red><b>b</b></color><size=50>c</size>", base, runs);
  // Fatal on failure, because the checks below index all three runs.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
  // Tags nest: this run is red from the outer tag and bold from the inner one.
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[2].size, 50);
  // The colour falls back to the base once its tag is closed; the size tag does not touch it.
  EXPECT_EQ(runs[2].color, base);
  EXPECT_EQ(engine::ui::StripRichText("<color=red>3</color>/<b>10</b>"), "3/10");
}

// Walks one label through line breaks, wrapping, truncation and colouring. Each layout() call has
// to reflect the setters before it.
TEST_F(UIWidgets, TextBreaksLinesAndAlignsThem) {
  Canvas* canvas = MakeCanvas();
  auto* text = Node("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400})
                   ->gameObject()
                   ->AddComponent<Text>();
  text->setFontSize(40);
  text->setText("first line\nsecond");
  // A copy, not a reference, so the lines stay valid while the text is changed below.
  auto lines = text->layout().lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pieces[0].text, "first line");
  EXPECT_EQ(lines[1].pieces[0].text, "second");

  // Chinese breaks between any two characters; no line is wider than the rectangle.
  text->setText("这是一个很长很长的中文句子需要换行显示出来");
  lines = text->layout().lines;
  EXPECT_GT(lines.size(), 1u);
  for (auto& l : lines) EXPECT_LE(l.width, 400.01f);

  // A word longer than the line is broken between letters.
  text->setText("Supercalifragilisticexpialidocious");
  text->setFontSize(60);
  // The word has no space to break at, so more than one line proves the break inside it.
  EXPECT_GT(text->layout().lines.size(), 1u);

  // Lines past the bottom are left out when truncating, kept when overflowing.
  text->setText("a\nb\nc\nd\ne\nf\ng\nh\ni");
  text->setFontSize(80);
  // Nine lines at size 80 need far more than the 400 available. The flag reports the cut, while
  // the height covers only the lines that were kept.
  EXPECT_TRUE(text->layout().overflowed);
  EXPECT_LE(text->layout().height, 400.01f);
  text->setVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
  EXPECT_EQ(text->layout().lines.size(), 9u);

  // Colour tags survive a later change of the text's colour; untagged parts follow it.
  text->setText("<color=red>1</color>2");
  text->setColor({0, 0, 1, 1});
  // The tag boundary splits the single line into two pieces, which remember whether a tag gave
  // them their colour.
  ASSERT_EQ(text->layout().lines[0].pieces.size(), 2u);
  EXPECT_TRUE(text->layout().lines[0].pieces[0].tagged);
  EXPECT_FALSE(text->layout().lines[0].pieces[1].tagged);
  EXPECT_EQ(text->plainText(), "12");
}

// The rectangle is 200 x 100, so a share of the area is checked as amount times 20000, for example
// 6000 for 0.3.
TEST_F(UIWidgets, ImageFillsCoverTheirShareOfTheRectangle) {
  Canvas* canvas = MakeCanvas();
  engine::ui::Image* image = Box("Fill", canvas, {}, {200, 100});
  image->type = engine::ui::Image::Type::Filled;
  std::vector<Vec2> poly;
  struct Case {
    engine::ui::Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
  };
  using M = engine::ui::Image::FillMethod;
  // The Radial360 amounts are whole quarter turns, which cut the rectangle along its centre lines
  // into equal parts. An amount such as 0.1 would not cover a tenth of a 2:1 rectangle, so it
  // would not suit the check below.
  const Case cases[] = {
      {M::Horizontal, 0, true, 0.3f}, {M::Horizontal, 1, true, 0.3f}, {M::Vertical, 1, true, 0.6f},
      {M::Radial360, 0, true, 0.25f}, {M::Radial360, 2, false, 0.5f}, {M::Radial360, 3, true, 0.75f},
      {M::Radial90, 0, true, 0.5f},   {M::Radial180, 1, false, 0.5f},  {M::Radial360, 0, true, 1.0f},
  };
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->setFillAmount(c.amount);
    image->BuildFillPolygon(poly);
    // Half of a quarter-turn about a corner of a 2:1 rectangle is not half the area: only check
    // the methods whose area is linear in the amount.
    if (c.method != M::Radial90) {
      EXPECT_NEAR(PolygonArea(poly), 20000 * c.amount, 1) << static_cast<int>(c.method) << " " << c.origin;
    }
  }
  // Radial90 about the lower-left corner, clockwise from the top, half-way: a 45-degree cut.
  image->fillMethod = M::Radial90;
  image->fillOrigin = 0;
  image->fillClockwise = true;
  image->setFillAmount(0.5f);
  image->BuildFillPolygon(poly);
  // The 45-degree ray from the lower-left corner meets the top edge at x = 100, which leaves a
  // triangle with two sides of 100.
  EXPECT_NEAR(PolygonArea(poly), 0.5f * 100 * 100, 1);  // the triangle left of the diagonal
  image->setFillAmount(0);
  image->BuildFillPolygon(poly);
  // The vector still held the triangle, so the build must also clear old points.
  EXPECT_TRUE(poly.empty());
  image->setFillAmount(7);  // clamped
  EXPECT_EQ(image->fillAmount(), 1);
}

// The track is 1000 wide and centred on 1080, so it runs from x = 40 to 1040 and 100 pixels are
// worth one step of the 0 to 10 range.
TEST_F(UIWidgets, SliderFollowsThePointer) {
  Canvas* canvas = MakeCanvas();
  RectTransform* track = Node("Slider", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 60});
  // Gives the track a graphic that pointer raycasts can hit.
  track->gameObject()->AddComponent<engine::ui::Image>();
  RectTransform* fill = Node("Fill", track);
  fill->Stretch();
  auto* slider = track->gameObject()->AddComponent<engine::ui::Slider>();
  slider->setMaxValue(10);
  slider->setWholeNumbers(true);
  slider->setFillRect(fill);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  Input::InjectPointerDown(0, {40 + 300, 960});  // 30 % along
  StepFrames(1);
  EXPECT_EQ(slider->value(), 3);
  Input::InjectPointerMove(0, {40 + 760, 960});
  StepFrames(1);
  Input::InjectPointerMove(0, {2000, 960});  // past the end: clamped
  Input::InjectPointerUp(0, {2000, 960});
  StepFrames(1);
  // 760 along is 7.6, which whole numbers round to 8; the point past the end gives 10. The release
  // at the same place adds no further event.
  EXPECT_EQ(seen, (std::vector<float>{3, 8, 10}));
  EXPECT_EQ(fill->anchorMax().x, 1);
  slider->SetValueWithoutNotify(5);
  EXPECT_EQ(seen.size(), 3u);
  // The fill is drawn by moving its right anchor to the value's share of the range, 5 / 10. That
  // happens even when listeners are not told.
  EXPECT_NEAR(fill->anchorMax().x, 0.5f, 1e-5f);
}
