/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchored position.
 * Bounds of both are kept in the viewport's local space; UpdateBounds must run before
 * CalculateOffset, which tells how far the content has to move back to cover the view. Dragging
 * places the content directly, while LateUpdate handles spring-back and inertia, measures the drag
 * velocity and reports changes to listeners.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/node_path.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

// Resistance when pulling past an edge: the result keeps the sign, grows ever more slowly and
// stays below the view size. Pulling 100 past the edge of a view of 1000 shows about 52.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0) return 0;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target (the smoothing every scroll view uses).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below away from zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // A polynomial approximation of e to the power of -x, which stays stable for long frames.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float originalTo = target;
  target = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step reached or passed the target: the result then snaps to it and the velocity
  // becomes 0, so the spring does not oscillate.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = dt > 0 ? (output - originalTo) / dt : 0;
  }
  return output;
}

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::content() const { return content_.Get(); }
void ScrollRect::setContent(RectTransform* rt) { content_ = rt; }
RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  // Without a viewport of its own, the node's own rectangle serves as the view.
  return GetComponent<RectTransform>();
}
void ScrollRect::setViewport(RectTransform* rt) { viewport_ = rt; }

void ScrollRect::Awake() {
  // The node needs a rectangle before viewport() can fall back to it.
  RectTransform::Ensure(gameObject());
  if (!contentPath_.empty()) content_ = FindRelativeComponent<RectTransform>(gameObject(), contentPath_, "content");
  if (!viewportPath_.empty()) viewport_ = FindRelativeComponent<RectTransform>(gameObject(), viewportPath_, "viewport");
}

void ScrollRect::OnEnable() {
  // Makes the next LateUpdate record its state without calling onValueChanged.
  hasPrev_ = false;
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

// ---- bounds ----

ScrollRect::Bounds ScrollRect::ContentBounds() {
  RectTransform* c = content_.Get();
  RectTransform* v = viewport();
  if (!c || !v) return {};
  Vec2 corners[4];
  // The corners go through screen space into the viewport's local space, so scale and rotation of
  // the content are included in the bounds.
  c->GetWorldCorners(corners);
  Bounds b{v->ScreenToLocal(corners[0]), v->ScreenToLocal(corners[0])};
  for (int i = 1; i < 4; ++i) {
    const Vec2 p = v->ScreenToLocal(corners[i]);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

void ScrollRect::UpdateBounds() {
  RectTransform* v = viewport();
  if (!v) return;
  const Rect vr = v->rect();
  viewBounds_ = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
  contentBounds_ = ContentBounds();
  RectTransform* c = content_.Get();
  if (!c) return;
  // Content smaller than the view behaves as if it were as large as the view, placed by its pivot.
  Vec2 size = contentBounds_.size();
  Vec2 centre = contentBounds_.center();
  // For a view from 0 to 1000 and content from 600 to 1000 with pivot 1, excess is 600 and the
  // centre moves from 800 to 500. The padded bounds then match the view exactly, so content
  // resting at its pivot's side needs no correction.
  const Vec2 excess = viewBounds_.size() - size;
  const Vec2 pivot = c->pivot();
  if (excess.x > 0) {
    centre.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.size().x;
  }
  if (excess.y > 0) {
    centre.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.size().y;
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 min = contentBounds_.min, max = contentBounds_.max;
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal : !vertical) continue;
    At(min, axis) += At(delta, axis);
    At(max, axis) += At(delta, axis);
    // With a view from 0 to 100 and content from -50 to 150, a delta of 60 puts the content at 10
    // to 210. minOffset is -10, so the correction is -10. UpdateBounds makes the content at least
    // as large as the view, so a gap can open at only one end.
    const float maxOffset = At(viewBounds_.max, axis) - At(max, axis);
    const float minOffset = At(viewBounds_.min, axis) - At(min, axis);
    if (minOffset < -0.001f)
      At(offset, axis) = minOffset;
    else if (maxOffset > 0.001f)
      At(offset, axis) = maxOffset;
  }
  return offset;
}

// ---- position ----

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content_.Get();
  if (!c) return;
  const Vec2 current = c->anchoredPosition();
  // A locked axis keeps its present position whatever the caller asks for.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) {
    c->setAnchoredPosition(position);
    UpdateBounds();
  }
}

Vec2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::setNormalizedPosition(Vec2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  const float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
  // Content that fits has no scroll range to divide by, so the answer is only ever 0 or 1.
  if (cs <= vs || std::fabs(cs - vs) < 1e-4f) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
  return (viewBounds_.min.x - contentBounds_.min.x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  const float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
  if (cs <= vs || std::fabs(cs - vs) < 1e-4f) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
  // 0 is the bottom and 1 the top. With a view from 0 to 1000 and content from -500 to 1500, it is
  // 500 / 1000 = 0.5.
  return (viewBounds_.min.y - contentBounds_.min.y) / (cs - vs);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content_.Get();
  if (!c) return;
  // Layout groups and fitters may still have to size the content, and the hidden length below
  // depends on that size.
  if (Canvas* canvas = c->rootCanvas()) canvas->EnsureLayout();
  UpdateBounds();
  const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  // For value 1, a view starting at 0 and 600 hidden, the content's lower end goes to -600, which
  // lines up the upper ends. The value is not clamped.
  const float contentMin = At(viewBounds_.min, axis) - value * hidden;
  // Viewport units to the content's parent units (equal when the viewport is the parent).
  const float delta = contentMin - At(contentBounds_.min, axis);
  Vec2 ap = c->anchoredPosition();
  if (std::fabs(delta) > 0.01f) {
    At(ap, axis) += delta;
    c->setAnchoredPosition(ap);
    // Stops inertia on this axis, which would otherwise carry the content away from the requested
    // place.
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

// ---- dragging ----

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_) return;
  if (passDragToParent) {
    const Vec2 d = e.position - e.pressPosition;
    // A tie counts as vertical.
    const bool mostlyHorizontal = std::fabs(d.x) > std::fabs(d.y);
    if ((mostlyHorizontal && !horizontal) || (!mostlyHorizontal && !vertical)) {
      // Returning here leaves dragging_ false, so later OnDrag calls on this node do nothing. If
      // the drag is not passed on, this node scrolls after all.
      if (EventSystem* es = EventSystem::Existing(); es && es->PassDragToParent(this, e)) return;
    }
  }
  UpdateBounds();
  // From where the pointer went down, so the content follows the finger from the first pixel.
  pointerStartLocal_ = viewport()->ScreenToLocal(e.pressPosition);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content_) return;
  const Vec2 local = viewport()->ScreenToLocal(e.position);
  UpdateBounds();
  const Vec2 pointerDelta = local - pointerStartLocal_;
  // Computed from the start of the drag rather than from the last event, so rounding and
  // rubber-band corrections don't build up.
  Vec2 position = contentStartPosition_ + pointerDelta;
  const Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
  // This puts the content back on the edge; the elastic mode then gives part of the pull back. For
  // 100 too far in a view of 1000, offset is -100 and RubberDelta about -52, so the content rests
  // about 52 past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// ---- each frame ----

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.Get();
  if (!c) return;
  if (Canvas* canvas = c->rootCanvas()) canvas->EnsureLayout();
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  // With no movement applied, this is how far the content is out of range right now.
  const Vec2 offset = CalculateOffset({});
  if (dt > 0 && !dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        // The target is the current position plus the correction, so the spring pulls the content
        // back to the edge and takes over from inertia on that axis.
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: with
        // 0.25, half a second leaves half the speed. Speeds below 1 unit per second are cut to 0
        // so that the motion ends.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    // Inertia may have carried the content past an edge. The bounds still describe the position
    // before this step, so the step itself is passed as the delta.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // prevPosition_ still holds the last recorded position, so this must come before
    // UpdatePrevData. The blend evens out jerky input: at 0.02 seconds per frame, each frame takes
    // over 20 percent of the new speed. This is the velocity inertia starts with after release.
    const Vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vec2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
  }
  if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      c->anchoredPosition() != prevPosition_) {
    const bool first = !hasPrev_;
    // Stored before listeners run, so if one of them moves the content, the next frame sees a
    // difference and reports it.
    UpdatePrevData();
    if (!first) onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* c = content_.Get()) prevPosition_ = c->anchoredPosition();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

void ScrollRect::Deserialize(const nlohmann::json& d) {
  // Only the paths are stored here; Awake looks up the nodes they name.
  contentPath_ = ReadString(d, "content", contentPath_);
  viewportPath_ = ReadString(d, "viewport", viewportPath_);
  horizontal = ReadBool(d, "horizontal", horizontal);
  vertical = ReadBool(d, "vertical", vertical);
  // An empty or missing name keeps the current mode; an unknown one logs an error and keeps it
  // too.
  const std::string m = ReadString(d, "movementType", "");
  if (m == "Unrestricted") movementType = MovementType::Unrestricted;
  else if (m == "Elastic") movementType = MovementType::Elastic;
  else if (m == "Clamped") movementType = MovementType::Clamped;
  else if (!m.empty()) Console::Error("UI template: unknown movementType '" + m + "'");
  elasticity = ReadFloat(d, "elasticity", elasticity);
  inertia = ReadBool(d, "inertia", inertia);
  decelerationRate = ReadFloat(d, "decelerationRate", decelerationRate);
  passDragToParent = ReadBool(d, "passDragToParent", passDragToParent);
}

}  // namespace engine::ui
