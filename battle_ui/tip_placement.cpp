/*
 * Finds a spot where a tip covers as little as possible of given rectangles and moves it there.
 * KeepTipClearOf measures the tip on screen, gets the allowed area from TipArea, lets PlaceTip
 * choose a centre and passes that to MoveCentreTo. Placement is worked out in screen pixels, so
 * distances in canvas units are first scaled by PixelsPerUnit.
 */
#include "battle_ui/tip_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace battle_ui {

namespace {

float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// The node's screen pixels per canvas unit.
float PixelsPerUnit(engine::ui::RectTransform& node) {
  // A node without width counts as one pixel per unit, which keeps the division valid.
  const float units = node.rect().width;
  return units > 0 ? node.worldRect().width / units : 1.0f;
}

}  // namespace

engine::Vec2 PlaceTip(engine::Vec2 size, engine::Vec2 preferred, const engine::Rect& area,
                      const std::vector<engine::Rect>& keepClear, float gap) {
  const float halfW = size.x * 0.5f, halfH = size.y * 0.5f;
  // A box larger than the area has lo > hi, which std::clamp does not allow, so it is centred: 300
  // wide in an area from 0 to 200 gives lo 150, hi 50 and centre 100.
  auto clampInto = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) * 0.5f : std::clamp(v, lo, hi); };
  const float x = clampInto(preferred.x, area.x + halfW, area.x + area.width - halfW);
  const float yLow = area.y + halfH, yHigh = area.y + area.height - halfH;
  // The nearest clear place lies at the preferred height or against an edge of what to keep clear.
  std::vector<float> heights{preferred.y, yLow, yHigh};
  // For a box 40 high and a gap of 8, a rectangle from y 90 to 110 offers the centres 138 and 62.
  // From a preferred 100 both move 38, and 138 wins because it is tried first.
  for (const engine::Rect& r : keepClear) {
    heights.push_back(r.y + r.height + gap + halfH);
    heights.push_back(r.y - gap - halfH);
  }
  engine::Vec2 best = {x, clampInto(preferred.y, yLow, yHigh)};
  float bestCovered = std::numeric_limits<float>::max(), bestMove = std::numeric_limits<float>::max();
  for (float h : heights) {
    const float y = clampInto(h, yLow, yHigh);
    const engine::Rect box{x - halfW, y - halfH, size.x, size.y};
    float covered = 0;
    for (const engine::Rect& r : keepClear) {
      // Grown by half a pixel less than the gap, so a box exactly gap away doesn't count as
      // covering through rounding.
      const engine::Rect wide{r.x - gap + 0.5f, r.y - gap + 0.5f, r.width + 2 * gap - 1, r.height + 2 * gap - 1};
      covered += OverlapArea(box, wide);
    }
    const float move = std::fabs(y - preferred.y);
    // Less cover wins first; covers within half a square pixel are equal, and then the shorter
    // move decides.
    if (covered < bestCovered - 0.5f || (std::fabs(covered - bestCovered) <= 0.5f && move < bestMove)) {
      best = {x, y};
      bestCovered = covered;
      bestMove = move;
    }
  }
  return best;
}

void MoveCentreTo(engine::ui::RectTransform& node, engine::Vec2 centre) {
  const engine::Vec2 now = node.worldRect().Center();
  const float scale = PixelsPerUnit(node);
  const engine::Vec2 pos = node.anchoredPosition();
  // Only the offset is converted, so anchors and pivot don't matter: at 2 pixels per unit, 30
  // pixels become 15 units.
  node.setAnchoredPosition({pos.x + (centre.x - now.x) / scale, pos.y + (centre.y - now.y) / scale});
}

engine::Rect TipArea(engine::ui::RectTransform& node, float margin) {
  const engine::Rect safe = engine::Screen::safeArea();
  const float m = margin * PixelsPerUnit(node);
  return {safe.x + m, safe.y + m, std::max(0.0f, safe.width - 2 * m), std::max(0.0f, safe.height - 2 * m)};
}

void KeepTipClearOf(engine::ui::RectTransform& tip, const engine::Rect& tapped) {
  const engine::Rect now = tip.worldRect();
  const float gap = 8 * PixelsPerUnit(tip);
  MoveCentreTo(tip, PlaceTip({now.width, now.height}, now.Center(), TipArea(tip, 8), {tapped}, gap));
}

engine::Rect ScreenRectOf(engine::GameObject* node) {
  auto* rt = node ? node->GetComponent<engine::ui::RectTransform>() : nullptr;
  return rt ? rt->worldRect() : engine::Rect{};
}

}  // namespace battle_ui
