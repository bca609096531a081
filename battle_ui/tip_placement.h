#pragma once
// Where a tip or a hint's bubble goes on screen: inside an area (the safe area), clear of what it
// must leave readable, as near as it can to where it would sit.
#include <vector>

#include "engine/math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace battle_ui {

// The centre (screen pixels) for a box of the size: inside area, at least gap away from every
// rectangle of keepClear, moved up or down (and sideways only to stay inside area) from preferred
// as little as it takes. When no such place exists, the place inside area that covers the least
// of keepClear.
engine::Vec2 PlaceTip(engine::Vec2 size, engine::Vec2 preferred, const engine::Rect& area,
                      const std::vector<engine::Rect>& keepClear, float gap);

// Moves the node so its rectangle on screen is centred on the point (screen pixels).
void MoveCentreTo(engine::ui::RectTransform& node, engine::Vec2 centre);

// Moves a tip (placed where it would sit) as little as it takes to leave the rectangle of what
// was tapped (screen pixels) clear, inside the safe area.
void KeepTipClearOf(engine::ui::RectTransform& tip, const engine::Rect& tapped);

// The node's rectangle on screen (pixels); empty when it has no RectTransform.
engine::Rect ScreenRectOf(engine::GameObject* node);

// The screen's safe area less a margin of the node's canvas units on every side (screen pixels).
engine::Rect TipArea(engine::ui::RectTransform& node, float margin);

}  // namespace battle_ui
