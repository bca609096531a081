#pragma once
// ScrollRect: a scroll view. Dragging moves `content` inside `viewport` (the node itself when none
// is set) along the enabled axes; on release the content keeps its velocity and slows down
// (inertia), and content pulled past its edges springs back (Elastic) or stops at them (Clamped).
// Runs on unscaled time, so lists scroll while the game is paused.
//
// normalizedPosition is (0, 0) at the content's lower-left edge and (1, 1) at its upper-right, the
// share of the hidden part that lies left of / below the viewport.
//
// A drag that goes mostly along an axis this view cannot scroll is handed to the nearest drag
// handler above (passDragToParent): a horizontal pager inside a vertical list lets vertical
// drags scroll the list.
//
// Template entry:
//   { "type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
//     "horizontal": false, "vertical": true, "movementType": "Elastic", "elasticity": 0.1,
//     "inertia": true, "decelerationRate": 0.135, "passDragToParent": true }
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const;
  void setContent(RectTransform* rt);
  // The visible area (the node itself when none is set).
  RectTransform* viewport() const;
  void setViewport(RectTransform* rt);

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds the spring takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the velocity left after one second
  bool passDragToParent = true;

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vec2 normalizedPosition();
  void setNormalizedPosition(Vec2 v);
  float horizontalNormalizedPosition();
  float verticalNormalizedPosition();
  void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  // Raised with normalizedPosition whenever the content moves.
  UIEvent<Vec2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Scrolls to the content position (canvas units of the content's parent) along the enabled axes.
  void SetContentAnchoredPosition(Vec2 position);
  void SetNormalizedPosition(float value, int axis);
  void UpdateBounds();
  // How far the content must move to come back inside its bounds after moving by delta.
  Vec2 CalculateOffset(Vec2 delta) const;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool operator==(const Bounds&) const = default;
  };
  Bounds ContentBounds();
  void UpdatePrevData();

  Ref<RectTransform> content_, viewport_;
  std::string contentPath_, viewportPath_;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  Bounds viewBounds_, contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vec2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace engine::ui
