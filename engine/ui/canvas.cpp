/*
 * Fits root canvases to the screen and runs the layout queue for the nodes below them. Nested
 * canvases hand their scale, queue and layout requests to the root, so the work gathers in one
 * queue. EnsureLayout updates the root's geometry first and then passes the queued nodes to
 * LayoutRebuilder. Changes to the canvas structure bump the hierarchy epoch, which makes cached
 * canvas lookups stale.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/ui/event_system.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/render/screen.h"

namespace engine::ui {

// ---- CanvasScaler ----

float CanvasScaler::ComputeScale(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  // Keeps the divisions and logarithms below away from zero and negative sizes.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float logW = std::log2(screen.x / referenceResolution.x);
  const float logH = std::log2(screen.y / referenceResolution.y);
  // The smaller ratio wins, so the whole reference area fits on the screen.
  if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(logW, logH));
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms lets opposite ratios cancel: at match 0.5, a screen twice as wide and half
  // as tall gives 1, where a plain average would give 1.25.
  return std::exp2(logW + (logH - logW) * match);
}

// A missing field keeps its current value; an unknown mode name is logged and changes nothing.
void CanvasScaler::Deserialize(const nlohmann::json& d) {
  const std::string mode = ReadString(d, "scaleMode", "");
  if (mode == "ConstantPixelSize")
    uiScaleMode = ScaleMode::ConstantPixelSize;
  else if (mode == "ScaleWithScreenSize")
    uiScaleMode = ScaleMode::ScaleWithScreenSize;
  else if (!mode.empty())
    Console::Error("UI template: unknown CanvasScaler scaleMode '" + mode + "'");
  const std::string match = ReadString(d, "screenMatchMode", "");
  if (match == "Expand")
    screenMatchMode = ScreenMatchMode::Expand;
  else if (match == "MatchWidthOrHeight")
    screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  else if (!match.empty())
    Console::Error("UI template: unknown CanvasScaler screenMatchMode '" + match + "'");
  referenceResolution = ReadVec2(d, "referenceResolution", referenceResolution);
  matchWidthOrHeight = ReadFloat(d, "matchWidthOrHeight", matchWidthOrHeight);
  scaleFactor = ReadFloat(d, "scaleFactor", scaleFactor);
}

// ---- Canvas ----

void Canvas::Awake() {
  RectTransform* rt = RectTransform::Ensure(gameObject());
  rt->ownCanvas_ = this;
  BumpHierarchyEpoch();
  rt->MarkLayoutDirty();
}

void Canvas::OnEnable() {
  if (EventSystem* es = EventSystem::current()) es->RegisterCanvas(this);
}

void Canvas::OnDisable() {
  if (EventSystem* es = EventSystem::Existing()) es->UnregisterCanvas(this);
}

void Canvas::OnDestroy() {
  // Cleared only if it still points here, so another canvas's entry survives.
  if (auto* rt = GetComponent<RectTransform>(); rt && rt->ownCanvas_ == this) rt->ownCanvas_ = nullptr;
  BumpHierarchyEpoch();
}

void Canvas::OnTransformParentChanged() {
  // It may have become nested or a root: the cached canvases of the nodes below are stale.
  BumpHierarchyEpoch();
}

bool Canvas::isRootCanvas() { return rootCanvas() == this; }

bool Canvas::sortsOnItsOwn() { return overrideSorting_ || isRootCanvas(); }

bool Canvas::drivesRootRect() {
  // Called from RectTransform refreshes: walk up without the cache (which may be mid-update).
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  RectTransform* rt = GetComponent<RectTransform>();
  // Without a RectTransform there is nothing to look up, so the canvas counts as its own root.
  return rt ? rt->rootCanvas() : this;
}

RectTransform* Canvas::rectTransform() { return RectTransform::Ensure(gameObject()); }

float Canvas::scaleFactor() {
  Canvas* root = rootCanvas();
  if (root != this && root) return root->scaleFactor();
  // Refreshed on each call, so the scale follows the current screen size.
  UpdateRootGeometry();
  return scale_;
}

Rect Canvas::SafeArea() {
  const float s = scaleFactor();
  const Rect safe = Screen::safeArea();
  // From screen pixels to canvas units: at scale 2, 100 pixels become 50.
  return {safe.x / s, safe.y / s, safe.width / s, safe.height / s};
}

void Canvas::UpdateRootGeometry() {
  if (!drivesRootRect()) return;
  const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // Without a scaler the canvas uses the reference canvas fitted by width.
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  const float s = scaler ? scaler->ComputeScale(screen) : screen.x / 1080.0f;
  // SafeArea and the size below divide by this, so it must stay above zero.
  scale_ = s > 0 ? s : 1;
  RectTransform* rt = rectTransform();
  rt->setPivot({0.5f, 0.5f});
  rt->setSizeDelta(screen / scale_);
  Transform* t = transform();
  const Vec2 parentScale = t->parent() ? t->parent()->lossyScale() : Vec2{1, 1};
  // Cancels the parent's scale: scale 2 under a parent at 4 needs a local 0.5. A zero parent scale
  // cannot be divided out, so the plain scale is used.
  const Vec2 wantScale{parentScale.x != 0 ? scale_ / parentScale.x : scale_, parentScale.y != 0 ? scale_ / parentScale.y : scale_};
  if (t->localScale != wantScale) t->localScale = wantScale;
  if (t->rotation() != 0) t->setRotation(0);
  const Vec2 centre = screen * 0.5f;
  if (t->position() != centre) t->setPosition(centre);
}

void Canvas::QueueLayout(RectTransform* node) {
  Canvas* root = rootCanvas();
  if (root && root != this) {
    root->QueueLayout(node);
    return;
  }
  // The flag is cleared when EnsureLayout takes the node out of the queue.
  node->layoutQueued = true;
  queue_.push_back(node);
}

void Canvas::EnsureLayout() {
  Canvas* root = rootCanvas();
  if (root && root != this) {
    root->EnsureLayout();
    return;
  }
  // A rebuild may ask for layout again; the outer call is already working through the queue.
  if (inLayout_) return;
  inLayout_ = true;
  UpdateRootGeometry();
  // A pass may queue more work (a text that changed its size); a few rounds settle it.
  for (int round = 0; round < 4 && !queue_.empty(); ++round) {
    std::vector<RectTransform*> nodes;
    nodes.reserve(queue_.size());
    for (auto& ref : queue_)
      if (RectTransform* rt = ref.Get()) {
        // Cleared before the rebuild, so the node can be queued again during it. Nodes that no
        // longer exist are dropped here.
        rt->layoutQueued = false;
        nodes.push_back(rt);
      }
    // Emptied before rebuilding, so what the rebuild queues waits for the next round. Anything
    // left after four rounds stays for the next call.
    queue_.clear();
    LayoutRebuilder::RebuildQueued(nodes);
  }
  inLayout_ = false;
}

void Canvas::ForceUpdateCanvases() {
  EventSystem* es = EventSystem::Existing();
  if (!es) return;
  // Nested canvases forward to their root, which finds its queue already handled if it had its
  // turn.
  for (Canvas* c : es->SortedCanvases()) c->EnsureLayout();
}

void Canvas::Deserialize(const nlohmann::json& d) {
  sortingOrder_ = ReadInt(d, "sortingOrder", sortingOrder_);
  overrideSorting_ = ReadBool(d, "overrideSorting", overrideSorting_);
}

}  // namespace engine::ui
