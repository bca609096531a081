#pragma once
// Text: a UI label. Lines are wrapped at word boundaries (any character in Chinese and Japanese)
// to the node's width and aligned in its rectangle; rich-text tags colour parts of it (see
// rich_text.h). With best fit on, the font size shrinks from resizeTextMaxSize down to
// resizeTextMinSize until the text fits the rectangle.
//
// Sizes are canvas units: fontSize 40 is 40 units high on the 1080 x 1920 reference canvas and is
// drawn at 40 x the canvas scale pixels. Glyphs come from the renderer (SDL2_ttf); without one the
// renderer's font-free estimate is used, so headless layout is stable.
//
// Template entry:
//   { "type": "Text", "text": "Hello <color=red>world</color>", "fontSize": 40, "color": "#FFFFFF",
//     "alignment": "MiddleCenter", "richText": true, "bestFit": false, "minSize": 10, "maxSize": 40,
//     "lineSpacing": 1, "horizontalOverflow": "Wrap", "verticalOverflow": "Truncate", "bold": false }
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
 public:
  struct Piece {
    std::string text;
    Color color;      // a tag's colour (tagged), else the text's colour follows at drawing
    bool tagged = false;
    bool bold = false;
    float size = 0;   // canvas units
    float x = 0;      // from the line's left end
    float width = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0;   // without trailing blanks
    float height = 0;  // line height (lineSpacing applied)
    float ascent = 0;
    float descent = 0;
  };
  struct Layout {
    std::vector<Line> lines;
    float width = 0;   // widest line
    float height = 0;  // all lines
    int fontSize = 0;  // the size used (best fit may shrink it)
    bool overflowed = false;  // lines were left out (Truncate)
  };

  const std::string& text() const { return text_; }
  void setText(std::string text);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a);
  bool supportRichText() const { return richText_; }
  void setSupportRichText(bool v);
  bool resizeTextForBestFit() const { return bestFit_; }
  void setResizeTextForBestFit(bool v);
  int resizeTextMinSize() const { return minSize_; }
  int resizeTextMaxSize() const { return maxSize_; }
  void setResizeTextMinSize(int v);
  void setResizeTextMaxSize(int v);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float v);
  HorizontalWrapMode horizontalOverflow() const { return hWrap_; }
  void setHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return vWrap_; }
  void setVerticalOverflow(VerticalWrapMode m);
  bool bold() const { return bold_; }
  void setBold(bool v);
  FontFace face() const { return face_; }
  void setFace(FontFace f);

  // The text without its tags.
  std::string plainText() const;
  // The lines for the node's current rectangle.
  const Layout& layout();
  // Unwrapped width of the widest line, and the height of the lines wrapped to the current width.
  float preferredWidth();
  float preferredHeight();
  float preferredSize(int axis) override { return axis == 0 ? preferredWidth() : preferredHeight(); }

  void Draw(Renderer& renderer, const UIDrawContext& ctx) override;
  void Deserialize(const nlohmann::json& data) override;

  // Line size of a text in canvas units, through the graphics context's renderer or the estimate.
  static Vec2 Measure(std::string_view utf8, const TextStyle& style);
  static FontMetrics Metrics(const TextStyle& style);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Changed();
  void BuildLayout(float width, bool wrap, int size, Layout& out);

  std::string text_;
  int fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  float lineSpacing_ = 1;
  HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vWrap_ = VerticalWrapMode::Truncate;
  bool bold_ = false;
  FontFace face_ = FontFace::Auto;

  // Caches, keyed by what they were built for.
  Layout layout_;
  bool layoutValid_ = false;
  Vec2 layoutSize_;
  float prefWidth_ = -1;
  float prefHeight_ = -1;
  float prefHeightForWidth_ = -1;
};

}  // namespace engine::ui
