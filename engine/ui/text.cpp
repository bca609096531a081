/*
 * Lays out and draws a block of text. BuildLayout splits the text into styled runs and tokens,
 * places them as pieces on lines and sums up the size. layout() caches the result for the current
 * rect, adding the best-fit search and truncation, and Draw places those lines by alignment. The
 * preferred sizes run BuildLayout on their own and have separate caches. Setters go through
 * Changed, which drops all of these caches.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/render/text_layout.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

#include "engine/render/graphics.h"

namespace engine::ui {
namespace {

enum class TokenKind { Word, Space, Newline, Glyph };

// run is an index into the run list given to Tokenize, through which BuildLayout finds the token's
// style and colour.
struct Token {
  TokenKind kind;
  std::string text;
  size_t run;
};

// Words, blanks, line feeds and single CJK characters (which may break anywhere).
void Tokenize(const std::vector<TextRun>& runs, std::vector<Token>& out) {
  out.clear();
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    size_t pos = 0;
    while (pos < s.size()) {
      const size_t start = pos;
      const uint32_t cp = NextCodePoint(s, pos);
      TokenKind kind = cp == '\n' ? TokenKind::Newline
                       : (cp == ' ' || cp == '\t') ? TokenKind::Space
                       : IsCjkCodePoint(cp) ? TokenKind::Glyph
                                            : TokenKind::Word;
      // Carriage returns are dropped, so "\r\n" gives a single Newline.
      if (cp == '\r') continue;
      std::string piece = s.substr(start, pos - start);
      if (kind == TokenKind::Word || kind == TokenKind::Space) {
        // Words and blanks grow only within one run, as a token has one style: "a  b" in one run
        // gives a Word, one Space of two blanks and a Word. Newlines and CJK characters stay
        // separate tokens.
        if (!out.empty() && out.back().kind == kind && out.back().run == r) {
          out.back().text += piece;
          continue;
        }
      }
      out.push_back({kind, std::move(piece), r});
    }
  }
}

}  // namespace

// ---- measuring ----

Vec2 Text::Measure(std::string_view utf8, const TextStyle& style) {
  // Without a Graphics instance sizes are estimated, so layout still gives results when there is
  // no renderer.
  if (Graphics* g = Graphics::Get()) return g->renderer().MeasureText(utf8, style);
  return EstimateTextSize(utf8, style);
}

FontMetrics Text::Metrics(const TextStyle& style) {
  if (Graphics* g = Graphics::Get()) return g->renderer().GetFontMetrics(style);
  return EstimateFontMetrics(style);
}

// ---- fields ----

void Text::Awake() {
  Graphic::Awake();
  Register(rt_, this);
}

// Undoes Awake in reverse: the registration goes before the base class tears down.
void Text::OnDestroy() {
  Unregister(rt_, this);
  Graphic::OnDestroy();
}

void Text::Changed() {
  layoutValid_ = false;
  // -1 means not measured yet; the preferred size getters test for a negative value.
  prefWidth_ = -1;
  prefHeight_ = -1;
  if (rt_) rt_->MarkLayoutDirty();
}

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

// Generates setters that return early on an equal value, so assigning the same setting every frame
// does not force a new layout.
#define GAME_UI_TEXT_SETTER(Name, field, Type) \
  void Text::Name(Type v) {                    \
    if (field == v) return;                    \
    field = v;                                 \
    Changed();                                 \
  }
GAME_UI_TEXT_SETTER(setFontSize, fontSize_, int)
GAME_UI_TEXT_SETTER(setAlignment, alignment_, TextAnchor)
GAME_UI_TEXT_SETTER(setSupportRichText, richText_, bool)
GAME_UI_TEXT_SETTER(setResizeTextForBestFit, bestFit_, bool)
GAME_UI_TEXT_SETTER(setResizeTextMinSize, minSize_, int)
GAME_UI_TEXT_SETTER(setResizeTextMaxSize, maxSize_, int)
GAME_UI_TEXT_SETTER(setLineSpacing, lineSpacing_, float)
GAME_UI_TEXT_SETTER(setHorizontalOverflow, hWrap_, HorizontalWrapMode)
GAME_UI_TEXT_SETTER(setVerticalOverflow, vWrap_, VerticalWrapMode)
GAME_UI_TEXT_SETTER(setBold, bold_, bool)
GAME_UI_TEXT_SETTER(setFace, face_, FontFace)
#undef GAME_UI_TEXT_SETTER

std::string Text::plainText() const { return richText_ ? StripRichText(text_) : text_; }

// ---- layout ----

void Text::BuildLayout(float width, bool wrap, int size, Layout& out) {
  // Starts from an empty result because the best-fit search passes the same Layout in again for
  // each trial.
  out = Layout{};
  out.fontSize = size;
  // Untagged runs keep this marker colour, so drawing can give them the text's current colour.
  const Color untagged{-1, -1, -1, -1};
  std::vector<TextRun> runs;
  if (richText_) {
    ParseRichText(text_, untagged, runs);
  } else if (!text_.empty()) {
    runs.push_back({text_, untagged});
  }
  std::vector<Token> tokens;
  Tokenize(runs, tokens);

  auto styleOf = [&](size_t run) {
    TextStyle st;
    // A size given by the run wins over the requested size, so best fit scales only the runs
    // without one.
    st.size = runs[run].size > 0 ? runs[run].size : static_cast<float>(size);
    st.bold = bold_ || runs[run].bold;
    st.face = face_;
    return st;
  };
  const TextStyle baseStyle{static_cast<float>(size), Color::White(), face_, bold_};
  const FontMetrics baseMetrics = Metrics(baseStyle);

  Line line;
  float x = 0;
  auto newLine = [&]() {
    // A line without pieces still needs a height: the middle line of "a\n\nb" takes the base
    // font's metrics.
    if (line.height == 0) {
      line.height = baseMetrics.lineHeight * lineSpacing_;
      line.ascent = baseMetrics.ascent;
      line.descent = baseMetrics.descent;
    }
    out.lines.push_back(std::move(line));
    line = Line{};
    x = 0;
  };
  auto append = [&](const std::string& text, size_t run, float w) {
    const TextStyle st = styleOf(run);
    const Color c = runs[run].color;
    if (!line.pieces.empty()) {
      Piece& last = line.pieces.back();
      // Text that looks the same and starts where the last piece ends is joined to it, so a plain
      // line is usually drawn as one piece.
      if (last.color == c && last.bold == st.bold && last.size == st.size && std::fabs(last.x + last.width - x) < 1e-3f) {
        last.text += text;
        last.width += w;
        x += w;
        return;
      }
    }
    line.pieces.push_back({text, c, !(c == untagged), st.bold, st.size, x, w});
    const FontMetrics m = Metrics(st);
    // The tallest piece sets the line's height, so one large run makes room for itself.
    line.height = std::max(line.height, m.lineHeight * lineSpacing_);
    line.ascent = std::max(line.ascent, m.ascent);
    line.descent = std::max(line.descent, m.descent);
    x += w;
  };
  auto contentWidth = [&]() {
    // Trailing blanks do not count for alignment.
    float w = 0;
    // w ends up as the right edge of the last piece that has visible text. An all-blank piece is
    // skipped, and one with trailing blanks is measured again without them.
    for (auto& p : line.pieces) {
      std::string_view t = p.text;
      size_t e = t.find_last_not_of(" \t");
      if (e == std::string_view::npos) continue;
      w = p.x + (e + 1 == t.size() ? p.width : Measure(t.substr(0, e + 1), TextStyle{p.size, {}, face_, p.bold}).x);
    }
    return w;
  };

  for (const Token& tok : tokens) {
    if (tok.kind == TokenKind::Newline) {
      line.width = contentWidth();
      newLine();
      continue;
    }
    const TextStyle st = styleOf(tok.run);
    float w = Measure(tok.text, st).x;
    if (tok.kind == TokenKind::Space) {
      // This also drops blanks after an explicit line feed when wrapping is on; the first line
      // keeps its leading blanks.
      if (wrap && x == 0 && !out.lines.empty()) continue;  // no blanks at the start of a wrapped line
      append(tok.text, tok.run, w);
      continue;
    }
    // With a width of 100, a 30-wide word at x = 80 moves to the next line. The x > 0 test avoids
    // an empty line before a word that is too wide anyway, and the 0.01 absorbs rounding.
    if (wrap && x > 0 && x + w > width + 0.01f) {
      line.width = contentWidth();
      newLine();
    }
    // A CJK glyph is a single character and cannot be split, so it is placed even if it is too
    // wide.
    if (wrap && w > width + 0.01f && tok.kind == TokenKind::Word) {
      // A word longer than the line: break it between characters.
      std::string part;
      size_t pos = 0;
      while (pos < tok.text.size()) {
        const size_t start = pos;
        NextCodePoint(tok.text, pos);
        std::string next = part + tok.text.substr(start, pos - start);
        const float nw = Measure(next, st).x;
        // Requiring a non-empty part puts at least one character on each line, however narrow the
        // rect. With 10-wide characters and a width of 25, "abcde" becomes "ab", "cd" and "e".
        if (x + nw > width + 0.01f && !part.empty()) {
          append(part, tok.run, Measure(part, st).x);
          line.width = contentWidth();
          newLine();
          part = tok.text.substr(start, pos - start);
        } else {
          part = std::move(next);
        }
      }
      // The rest stays on the open line, so the next token can follow it.
      if (!part.empty()) append(part, tok.run, Measure(part, st).x);
      continue;
    }
    append(tok.text, tok.run, w);
  }
  line.width = contentWidth();
  // Closes the last line. Text ending in a line feed gets one more, empty line: "a\n" has two.
  if (!line.pieces.empty() || out.lines.empty() || tokens.empty() || tokens.back().kind == TokenKind::Newline) newLine();
  // Empty text has no lines and no height, unlike a blank line within a text.
  if (text_.empty()) out.lines.clear();
  for (auto& l : out.lines) {
    out.width = std::max(out.width, l.width);
    out.height += l.height;
  }
}

const Text::Layout& Text::layout() {
  const Rect r = rectTransform()->rect();
  const Vec2 size{r.width, r.height};
  // The cache holds for one rect size only, so a resize rebuilds the layout without a call to
  // Changed.
  if (layoutValid_ && size == layoutSize_) return layout_;
  const bool wrap = hWrap_ == HorizontalWrapMode::Wrap;
  if (bestFit_) {
    // Starting from the smaller of the two limits keeps the range valid if they are swapped, and
    // sizes below 1 are raised to 1.
    int lo = std::max(1, std::min(minSize_, maxSize_)), hi = std::max(1, maxSize_);
    Layout trial;
    int best = lo;
    // Binary search for the largest size that fits, taking it that smaller sizes fit too. From
    // 10..40 it tries 25, then goes on in 26..40 or 10..24. If nothing fits, best stays at the
    // lowest size.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      BuildLayout(r.width, wrap, mid, trial);
      const bool fits = trial.height <= r.height + 0.01f && trial.width <= r.width + 0.01f;
      if (fits) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    // Built again because the last trial may have been a size that did not fit.
    BuildLayout(r.width, wrap, best, layout_);
  } else {
    BuildLayout(r.width, wrap, fontSize_, layout_);
  }
  if (vWrap_ == VerticalWrapMode::Truncate) {
    float h = 0;
    size_t keep = 0;
    for (; keep < layout_.lines.size(); ++keep) {
      // Only whole lines are kept: three 20-high lines in a 50-high rect leave two, and a height
      // of 40. A rect lower than the first line leaves none.
      if (h + layout_.lines[keep].height > r.height + 0.01f) break;
      h += layout_.lines[keep].height;
    }
    if (keep < layout_.lines.size()) {
      layout_.lines.resize(keep);
      layout_.overflowed = true;
      layout_.height = h;
    }
  }
  layoutValid_ = true;
  layoutSize_ = size;
  return layout_;
}

float Text::preferredWidth() {
  if (prefWidth_ < 0) {
    Layout l;
    // The width of 0 has no effect with wrapping off, so only explicit line feeds split lines. The
    // size is fontSize_ even when best fit is on.
    BuildLayout(0, false, fontSize_, l);
    prefWidth_ = l.width;
  }
  return prefWidth_;
}

float Text::preferredHeight() {
  const float width = rectTransform()->rect().width;
  // Wrapping makes the height depend on the width, so the cached value counts only for the width
  // it was measured at.
  if (prefHeight_ < 0 || prefHeightForWidth_ != width) {
    Layout l;
    BuildLayout(width, hWrap_ == HorizontalWrapMode::Wrap, fontSize_, l);
    prefHeight_ = l.height;
    prefHeightForWidth_ = width;
  }
  return prefHeight_;
}

// ---- drawing ----

void Text::Draw(Renderer& renderer, const UIDrawContext& ctx) {
  if (text_.empty()) return;
  const Layout& l = layout();
  if (l.lines.empty()) return;
  RectTransform* rt = rectTransform();
  const Rect r = rt->currentRect();
  const NodeSpace space = ctx.space ? *ctx.space : NodeSpace::Of(transform());
  // The absolute value keeps the font size positive on a node flipped vertically; a scale of zero
  // has nothing to draw.
  const float sy = std::fabs(space.scale.y);
  if (sy <= 0) return;
  const int a = static_cast<int>(alignment_);
  // Reads the alignment as a cell of a 3 by 3 grid, so this depends on the order of the TextAnchor
  // values: 5 is column 2, row 1, giving hAlign 1 and vAlign 0.5.
  const float hAlign = (a % 3) * 0.5f;
  const float vAlign = (a / 3) * 0.5f;
  // y points up, so the text starts at the upper edge and moves down by its share of the free
  // space: 40-high text in a 100-high rect at y = 0 with vAlign 0.5 starts at 70.
  float top = r.y + r.height - (r.height - l.height) * vAlign;
  const Color base = DrawColor(ctx);
  for (const Line& line : l.lines) {
    // Each line is aligned by its own width, which leaves out trailing blanks.
    const float left = r.x + (r.width - line.width) * hAlign;
    // The glyphs (ascent + descent) sit in the middle of the line's height.
    const float baseline = top - (line.height - line.ascent - line.descent) * 0.5f - line.ascent;
    for (const Piece& p : line.pieces) {
      TextStyle st;
      st.size = p.size * sy;
      st.bold = p.bold;
      st.face = face_;
      // A tagged colour keeps the text's alpha, so fading the text fades every part of it.
      st.color = p.tagged ? Color{p.color.r * tint_.r, p.color.g * tint_.g, p.color.b * tint_.b, p.color.a * base.a}
                        : base;
      if (st.color.a <= 0) continue;
      // Piece positions are in the node's units and are converted here, while the font size was
      // already scaled by sy.
      renderer.DrawText(p.text, space.ToScreen({left + p.x, baseline}), st);
    }
    top -= line.height;
  }
}

// ---- templates ----

void Text::Deserialize(const nlohmann::json& d) {
  Graphic::Deserialize(d);
  text_ = ReadString(d, "text", text_);
  fontSize_ = ReadInt(d, "fontSize", fontSize_);
  if (auto it = d.find("alignment"); it != d.end()) {
    // The type is tested first because get<std::string>() throws on a value that is not a string.
    if (!it->is_string() || !ParseTextAnchor(it->get<std::string>(), alignment_))
      Console::Error("UI template: unknown text alignment " + JsonPreview(*it));
  }
  richText_ = ReadBool(d, "richText", richText_);
  bestFit_ = ReadBool(d, "bestFit", bestFit_);
  minSize_ = ReadInt(d, "minSize", minSize_);
  maxSize_ = ReadInt(d, "maxSize", maxSize_);
  lineSpacing_ = ReadFloat(d, "lineSpacing", lineSpacing_);
  const std::string h = ReadString(d, "horizontalOverflow", "");
  if (h == "Overflow") hWrap_ = HorizontalWrapMode::Overflow;
  else if (h == "Wrap") hWrap_ = HorizontalWrapMode::Wrap;
  else if (!h.empty()) Console::Error("UI template: unknown horizontalOverflow '" + h + "'");
  const std::string v = ReadString(d, "verticalOverflow", "");
  if (v == "Overflow") vWrap_ = VerticalWrapMode::Overflow;
  else if (v == "Truncate") vWrap_ = VerticalWrapMode::Truncate;
  else if (!v.empty()) Console::Error("UI template: unknown verticalOverflow '" + v + "'");
  bold_ = ReadBool(d, "bold", bold_);
  const std::string f = ReadString(d, "face", "");
  if (f == "Latin") face_ = FontFace::Latin;
  else if (f == "Cjk") face_ = FontFace::Cjk;
  else if (f == "Auto") face_ = FontFace::Auto;
  else if (!f.empty()) Console::Error("UI template: unknown font face '" + f + "'");
  layoutValid_ = false;
}

}  // namespace engine::ui
