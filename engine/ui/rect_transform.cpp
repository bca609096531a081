/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle around the pivot, and
 * writes the pivot's place to the node's Transform. A changed input marks the node dirty; a read
 * refreshes the chain of parent rectangles from the top down, and nodes whose inputs and parent
 * version are unchanged skip the recompute. The last written localPosition is remembered, so a
 * difference from it means the Transform was moved from outside, and that move is folded into the
 * anchored position. A global epoch, bumped on hierarchy changes, invalidates the cached parent
 * and canvas lookups.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/ui/canvas.h"
#include "engine/ui/json_fields.h"

namespace engine::ui {
namespace {
// Starts at 1 while the epoch stamps in each node start at 0, so the first lookup in a node always
// misses its cache.
uint64_t g_epoch = 1;

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 LerpV(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

uint64_t HierarchyEpoch() { return g_epoch; }

// ---- NodeSpace ----

namespace {
void SetAngle(NodeSpace& s) {
  const float r = s.rotation * 0.017453292519943295f;
  s.cosR = std::cos(r);
  s.sinR = std::sin(r);
}
}  // namespace

// Recurses to the topmost transform, then applies Child on the way back down. A null transform
// gives the default space: no offset, no turn, scale 1.
NodeSpace NodeSpace::Of(const Transform* t) {
  if (!t) return {};
  if (!t->parent()) {
    NodeSpace s;
    s.position = t->localPosition;
    s.rotation = t->localRotation;
    s.scale = t->localScale;
    SetAngle(s);
    return s;
  }
  return Of(t->parent()).Child(t);
}

// Rotations add up and scales multiply per axis. The position goes through this node's full
// mapping, so a turned or scaled parent also moves its children.
NodeSpace NodeSpace::Child(const Transform* child) const {
  NodeSpace s;
  s.position = ToScreen(child->localPosition);
  s.rotation = rotation + child->localRotation;
  s.scale = Mul(scale, child->localScale);
  if (child->localRotation == 0) {
    s.cosR = cosR;  // most UI nodes are not turned: no need for new sines
    s.sinR = sinR;
  } else {
    SetAngle(s);
  }
  return s;
}

// Scale comes first, then rotation, then the offset. With scale 2, rotation 90 and position (100,
// 50), local (10, 0) becomes (20, 0), turns to (0, 20) and lands at (100, 70).
Vec2 NodeSpace::ToScreen(Vec2 local) const {
  const Vec2 p = Mul(local, scale);
  return {position.x + p.x * cosR - p.y * sinR, position.y + p.x * sinR + p.y * cosR};
}

// Undoes ToScreen in reverse order: subtract the position, turn back, divide by the scale. A zero
// scale on either axis has no inverse, so local is left untouched and the caller must check the
// result.
bool NodeSpace::ToLocal(Vec2 screen, Vec2& local) const {
  if (scale.x == 0 || scale.y == 0) return false;
  const Vec2 d = screen - position;
  local = {(d.x * cosR + d.y * sinR) / scale.x, (-d.x * sinR + d.y * cosR) / scale.y};
  return true;
}

Rect NodeSpace::Bounds(const Rect& r) const {
  // Under rotation any of the four corners can be the outermost one, so all of them are mapped
  // before the extremes are taken.
  const Vec2 c[4] = {ToScreen({r.x, r.y}), ToScreen({r.x, r.y + r.height}), ToScreen({r.x + r.width, r.y + r.height}),
                     ToScreen({r.x + r.width, r.y})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
void BumpHierarchyEpoch() { ++g_epoch; }

// ---- values ----

Vec2 RectTransform::anchoredPosition() {
  SyncFromTransform();
  return anchoredPosition_;
}

void RectTransform::setAnchorMin(Vec2 v) {
  if (v == anchorMin_) return;
  anchorMin_ = v;
  Changed();
}
void RectTransform::setAnchorMax(Vec2 v) {
  if (v == anchorMax_) return;
  anchorMax_ = v;
  Changed();
}
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}
void RectTransform::setPivot(Vec2 v) {
  if (v == pivot_) return;
  pivot_ = v;
  Changed();
}
void RectTransform::setSizeDelta(Vec2 v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  Changed();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
  // Folds in a pending outside move first; otherwise delta would be measured from a stale
  // position.
  SyncFromTransform();
  if (v == anchoredPosition_) return;
  const Vec2 delta = v - anchoredPosition_;
  anchoredPosition_ = v;
  // The rectangle itself does not change: move the Transform now, children follow it.
  if (gameObject() && hasWritten_) {
    // The move is added to localPosition and recorded as written by this node, so the next
    // SyncFromTransform does not count it a second time. No layout pass is requested on this path.
    transform()->localPosition += delta;
    writtenLocal_ = transform()->localPosition;
  } else {
    Changed();
  }
}

Vec2 RectTransform::offsetMin() {
  const Vec2 ap = anchoredPosition();
  return ap - Mul(sizeDelta_, pivot_);
}
Vec2 RectTransform::offsetMax() {
  const Vec2 ap = anchoredPosition();
  return ap + Mul(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}
void RectTransform::setOffsetMin(Vec2 v) {
  // Moves the lower-left corner and leaves the upper-right one in place. With sizeDelta 100, pivot
  // 0.5 and position 0, offsetMin is -50; setting -30 gives offset 20, sizeDelta 80 and position
  // 10, so offsetMax is still 10 + 40 = 50.
  const Vec2 offset = v - offsetMin();
  setSizeDelta(sizeDelta_ - offset);
  setAnchoredPosition(anchoredPosition() + Mul(offset, Vec2{1 - pivot_.x, 1 - pivot_.y}));
}
void RectTransform::setOffsetMax(Vec2 v) {
  // The mirror of setOffsetMin: the size grows by the offset and the pivot moves by its own share
  // of it, which keeps the lower-left corner fixed.
  const Vec2 offset = v - offsetMax();
  setSizeDelta(sizeDelta_ + offset);
  setAnchoredPosition(anchoredPosition() + Mul(offset, pivot_));
}

void RectTransform::Stretch() {
  setAnchors({0, 0}, {1, 1});
  setSizeDelta({0, 0});
  setAnchoredPosition({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = static_cast<int>(axis);
  RectTransform* p = parentRect();
  float parentSize = 0;
  if (p) {
    Rect pr = p->rect();
    parentSize = a == 0 ? pr.width : pr.height;
  }
  Vec2 sd = sizeDelta_;
  // The anchors already contribute parentSize * span, so sizeDelta holds only the rest. For a
  // parent 400 wide, anchors 0.25 to 0.75 and a wanted width of 300, it is 300 - 200 = 100.
  // Without a parent rectangle, sizeDelta is the size itself.
  const float span = a == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
  (a == 0 ? sd.x : sd.y) = size - parentSize * span;
  setSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  // Only the axis of the given edge is changed; the other keeps its anchors, size and position.
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  Vec2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_;
  Vec2 ap = anchoredPosition();
  const float piv = axis == 0 ? pivot_.x : pivot_.y;
  (axis == 0 ? amin.x : amin.y) = anchor;
  (axis == 0 ? amax.x : amax.y) = anchor;
  (axis == 0 ? sd.x : sd.y) = size;
  // The distance from the edge to the pivot, negative when measured from the right or top. For the
  // right edge with inset 10, size 100 and pivot 0.5 it is -10 - 50 = -60, which puts the node's
  // right side at -10.
  const float pos = fromEnd ? -inset - size * (1 - piv) : inset + size * piv;
  (axis == 0 ? ap.x : ap.y) = pos;
  setAnchors(amin, amax);
  setSizeDelta(sd);
  setAnchoredPosition(ap);
}

// ---- geometry ----

Rect RectTransform::rect() {
  Refresh();
  return rect_;
}

void RectTransform::GetWorldCorners(Vec2 corners[4]) {
  // rect() must come before the corners are mapped: its refresh may write a new localPosition,
  // which TransformPoint then depends on.
  const Rect r = rect();
  const Transform* t = transform();
  corners[0] = t->TransformPoint({r.x, r.y});
  corners[1] = t->TransformPoint({r.x, r.y + r.height});
  corners[2] = t->TransformPoint({r.x + r.width, r.y + r.height});
  corners[3] = t->TransformPoint({r.x + r.width, r.y});
}

Rect RectTransform::worldRect() {
  Vec2 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) {
  Refresh();
  return transform()->InverseTransformPoint(screen);
}
Vec2 RectTransform::LocalToScreen(Vec2 local) {
  Refresh();
  return transform()->TransformPoint(local);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
  const Vec2 scale = transform()->lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;  // collapsed: nothing to hit
  const Vec2 local = ScreenToLocal(screen);
  // ScreenToLocal has just refreshed the node, so rect_ can be read directly.
  const Rect r = rect_;
  // Width and height can be negative, for example when a negative sizeDelta exceeds the anchored
  // span, so the edges are sorted before the test. Points on an edge count as inside.
  const float x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
  const float y0 = std::min(r.y, r.y + r.height), y1 = std::max(r.y, r.y + r.height);
  return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

// ---- hierarchy ----

RectTransform* RectTransform::parentRect() const {
  // Cached until the UI hierarchy changes (a reparent, a RectTransform made or destroyed).
  if (parentEpoch_ != g_epoch) {
    Transform* p = gameObject() ? gameObject()->transform()->parent() : nullptr;
    parentCache_ = p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
    parentEpoch_ = g_epoch;
  }
  return parentCache_;
}

Canvas* RectTransform::canvas() {
  if (canvasEpoch_ != g_epoch) {
    // Both caches are cleared first, so a node with no canvas above it ends up with two empty
    // references instead of the previous ones.
    canvasCache_.Reset();
    rootCanvasCache_.Reset();
    Canvas* nearest = nullptr;
    Canvas* top = nullptr;
    for (Transform* t = transform(); t; t = t->parent()) {
      if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) {
        if (!nearest) nearest = c;
        top = c;
      }
    }
    canvasCache_ = nearest;
    rootCanvasCache_ = top;
    canvasEpoch_ = g_epoch;
  }
  return canvasCache_.Get();
}

Canvas* RectTransform::rootCanvas() {
  // Called for its side effect: it fills both canvas caches when the epoch has moved on.
  canvas();
  return rootCanvasCache_.Get();
}

const std::vector<RectTransform*>& RectTransform::rectChildren() {
  // Returns a reference to the node's own list, which is rebuilt in place after a child change.
  // Don't hold it across hierarchy changes.
  if (childrenDirty_) {
    children_.clear();
    for (Transform* t : transform()->children())
      if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) children_.push_back(rt);
    childrenDirty_ = false;
  }
  return children_;
}

RectTransform* RectTransform::Ensure(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = object->GetComponent<RectTransform>()) return rt;
  return object->AddComponent<RectTransform>();
}

// ---- dirty flags and refresh ----

void RectTransform::Changed() {
  dirty_ = true;
  MarkLayoutDirty();
}

void RectTransform::MarkLayoutDirty() {
  dirty_ = true;
  needsLayout_ = true;
  // A node that is already queued is not queued again. Without a canvas above it, the flags stay
  // set but nothing is queued.
  if (layoutQueued || !gameObject()) return;
  if (Canvas* root = rootCanvas()) root->QueueLayout(this);
}

void RectTransform::SyncFromTransform() {
  // Recompute clears adoptLocal_ before it does anything else with it, so this call cannot loop
  // back here.
  if (adoptLocal_) {
    Refresh();  // places anchoredPosition from the Transform in the new parent
    return;
  }
  if (!hasWritten_ || !gameObject()) return;
  const Vec2 local = transform()->localPosition;
  if (local == writtenLocal_) return;
  // Only the difference is applied, so the anchors keep their meaning: if this node wrote 100 and
  // a tween set 130, anchoredPosition grows by 30.
  anchoredPosition_ += local - writtenLocal_;
  writtenLocal_ = local;
}

// The point in the parent's local space from which anchoredPosition is measured. For a parent
// rectangle starting at x -200 and 400 wide, anchors 0.25 to 0.75 and pivot 0, it is -200 + 400 *
// 0.25 = -100. It reads the parent's stored rectangle, so the parent must be refreshed first.
Vec2 RectTransform::AnchorReference(RectTransform* parent) const {
  if (!parent) return {};
  const Rect pr = parent->rect_;
  const Vec2 psize{pr.width, pr.height};
  const Vec2 anchorAtPivot = LerpV(anchorMin_, anchorMax_, pivot_);
  return Vec2{pr.x, pr.y} + Mul(psize, anchorAtPivot);
}

bool RectTransform::Recompute(RectTransform* parent) {
  // Moved by its Transform before its first placement: keep that place too.
  if (!hasWritten_ && transform()->localPosition != awakeLocal_) adoptLocal_ = true;
  if (adoptLocal_) {
    // Reparented keeping its world place: the Transform's position is the truth.
    adoptLocal_ = false;
    anchoredPosition_ = transform()->localPosition - AnchorReference(parent);
  } else {
    SyncFromTransform();
  }
  // When the canvas on this node drives its root rectangle, sizeDelta is taken as the full size
  // and localPosition is not written here.
  const bool drivenRoot = ownCanvas_ && ownCanvas_->drivesRootRect();
  Vec2 size = sizeDelta_;
  if (parent && !drivenRoot) {
    const Rect pr = parent->rect_;
    size += Mul(Vec2{pr.width, pr.height}, anchorMax_ - anchorMin_);
  }
  const Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  if (!drivenRoot) {
    const Vec2 local = AnchorReference(parent) + anchoredPosition_;
    transform()->localPosition = local;
    writtenLocal_ = local;
    hasWritten_ = true;
  }
  dirty_ = false;
  seenParent_ = parent;
  // Remembering the parent's version lets a later refresh notice that the parent's rectangle
  // changed, without the parent having to mark its children.
  seenParentVersion_ = parent ? parent->version_ : 0;
  // The version and the result cover the rectangle only, not the position. A node that merely
  // moved does not make its children recompute, since they follow through the Transform.
  if (r == rect_) return false;
  rect_ = r;
  ++version_;
  return true;
}

bool RectTransform::Refresh() {
  if (!gameObject()) return false;
  RectTransform* p = parentRect();
  // Parents go first because Recompute reads the parent's rectangle as it stands.
  if (p) p->Refresh();
  return RefreshAssumingParentCurrent();
}

bool RectTransform::RefreshAssumingParentCurrent() {
  RectTransform* p = parentRect();
  // With no dirty input, the same parent and the same parent version, the rectangle cannot have
  // changed; only an outside move of the Transform still has to be folded in.
  if (!dirty_ && !adoptLocal_ && seenParent_ == p && (!p || seenParentVersion_ == p->version_)) {
    SyncFromTransform();
    return false;
  }
  return Recompute(p);
}

// Both anchors collapse to one point on the axis, so sizeDelta equals the size there. The sync
// comes first because Recompute would otherwise add an earlier outside move on top of the position
// set here. Only dirty_ is set, so a controller writing during a layout pass does not request
// another one.
void RectTransform::SetDrivenAxis(int axis, float anchor, float anchoredPos, float size, bool setSize) {
  SyncFromTransform();
  if (axis == 0) {
    anchorMin_.x = anchorMax_.x = anchor;
    anchoredPosition_.x = anchoredPos;
    if (setSize) sizeDelta_.x = size;
  } else {
    anchorMin_.y = anchorMax_.y = anchor;
    anchoredPosition_.y = anchoredPos;
    if (setSize) sizeDelta_.y = size;
  }
  dirty_ = true;
}

void RectTransform::SetDrivenSize(int axis, float size) {
  // Uses the parent's rectangle as last computed, so the parent has to be current when a
  // controller calls this.
  RectTransform* p = parentRect();
  const float parentSize = p ? (axis == 0 ? p->rect_.width : p->rect_.height) : 0;
  if (axis == 0)
    sizeDelta_.x = size - parentSize * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - parentSize * (anchorMax_.y - anchorMin_.y);
  dirty_ = true;
}

// ---- steps ----

void RectTransform::Awake() {
  BumpHierarchyEpoch();  // children may now find this node as their parent rectangle
  // Kept so that Recompute can tell whether the Transform was moved between waking and the first
  // placement.
  awakeLocal_ = transform()->localPosition;
  if (RectTransform* p = parentRect()) p->childrenDirty_ = true;
}

void RectTransform::OnEnable() {
  Changed();
  // A layout group above no longer skips this node.
  if (RectTransform* p = parentRect()) p->MarkLayoutDirty();
}

void RectTransform::OnDisable() {
  if (RectTransform* p = parentRect()) p->MarkLayoutDirty();
}

void RectTransform::OnDestroy() {
  // The parent is told before the epoch moves on. The bump then makes children look up their
  // parent again instead of keeping a raw pointer to this node.
  if (RectTransform* p = parentRect()) {
    p->childrenDirty_ = true;
    p->MarkLayoutDirty();
  }
  BumpHierarchyEpoch();
}

void RectTransform::OnTransformParentChanged() {
  // Must come first: parentRect() and rootCanvas() below would otherwise answer from the old place
  // in the hierarchy. layoutQueued must likewise be cleared before Changed(), or MarkLayoutDirty
  // would return before queueing the node on its new canvas.
  BumpHierarchyEpoch();
  layoutQueued = false;  // the old canvas's queue drops entries that moved away
  // SetParent that kept the world position moved the Transform: keep that place. SetParent
  // without it left localPosition alone: keep anchoredPosition.
  adoptLocal_ = hasWritten_ && transform()->localPosition != writtenLocal_;
  Changed();
  if (RectTransform* p = parentRect()) {
    p->childrenDirty_ = true;
    p->MarkLayoutDirty();
  }
}

void RectTransform::OnTransformChildrenChanged() {
  childrenDirty_ = true;
  MarkLayoutDirty();
}

// ---- templates ----

void RectTransform::Deserialize(const nlohmann::json& data) {
  // Stretch only sets starting values, so explicit anchors or a sizeDelta in the same data
  // override it.
  if (engine::JsonValue(data, "stretch", false)) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
  }
  anchorMin_ = ReadVec2(data, "anchorMin", anchorMin_);
  anchorMax_ = ReadVec2(data, "anchorMax", anchorMax_);
  pivot_ = ReadVec2(data, "pivot", pivot_);
  sizeDelta_ = ReadVec2(data, "sizeDelta", sizeDelta_);
  anchoredPosition_ = ReadVec2(data, "anchoredPosition", anchoredPosition_);
  // Offsets follow from anchors, pivot, size and position: apply them last.
  if (data.contains("offsetMin")) {
    const Vec2 v = ReadVec2(data, "offsetMin", {});
    const Vec2 cur = anchoredPosition_ - Mul(sizeDelta_, pivot_);
    const Vec2 off = v - cur;
    sizeDelta_ = sizeDelta_ - off;
    anchoredPosition_ += Mul(off, Vec2{1 - pivot_.x, 1 - pivot_.y});
  }
  if (data.contains("offsetMax")) {
    const Vec2 v = ReadVec2(data, "offsetMax", {});
    const Vec2 cur = anchoredPosition_ + Mul(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
    const Vec2 off = v - cur;
    sizeDelta_ = sizeDelta_ + off;
    anchoredPosition_ += Mul(off, pivot_);
  }
  dirty_ = true;
}

}  // namespace engine::ui
