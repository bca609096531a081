#pragma once
// RectTransform: the rectangle of a UI node, placed inside its parent's rectangle by anchors.
//
// Units are canvas units (the 1080 x 1920 reference canvas); world space of the UI is screen pixels
// with the origin at the lower left, the same as engine::Input pointers. A node's rectangle is
//   size     = parent size * (anchorMax - anchorMin) + sizeDelta
//   position = the anchor reference point (anchors interpolated by the pivot) + anchoredPosition,
// the pivot being the point of the rectangle (0,0 lower left .. 1,1 upper right) that sits there.
// The node's Transform carries the result: localPosition is the pivot in the parent's space, so
// rotation and scale of the Transform turn and scale the rectangle about its pivot. Moving the
// Transform directly (a tween of localPosition) is folded back into anchoredPosition.
//
// A node whose parent has no RectTransform is placed as if its parent were a rectangle of size 0
// at the parent's origin: anchors have no effect, localPosition = anchoredPosition.
//
// Rectangles follow their anchors at once (rect() is always current); layout groups and
// content-size fitters run in the canvas's layout pass (Canvas::EnsureLayout), which the event
// system and the renderer run before they read positions.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class LayoutGroup;
class ContentSizeFitter;
class ILayoutElement;
class LayoutRebuilder;

enum class Axis { Horizontal = 0, Vertical = 1 };

// Where a node sits on screen: the values Transform::position(), rotation() and lossyScale() give,
// computed top-down by the UI's walkers (hit tests, drawing) instead of walking up for each node.
struct NodeSpace {
  Vec2 position;
  float rotation = 0;  // degrees
  Vec2 scale{1, 1};
  float cosR = 1, sinR = 0;

  // The space of a transform (walks up its parents once).
  static NodeSpace Of(const Transform* t);
  // The space of a child of the node this space belongs to.
  NodeSpace Child(const Transform* child) const;
  Vec2 ToScreen(Vec2 local) const;
  // Screen pixels to local space; false when the node is scaled to nothing.
  bool ToLocal(Vec2 screen, Vec2& local) const;
  // Screen bounds of a local rectangle.
  Rect Bounds(const Rect& local) const;
};
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  // The pivot's offset from the anchor reference point, in canvas units.
  Vec2 anchoredPosition();
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 v);
  void setSizeDelta(Vec2 v);
  void setAnchoredPosition(Vec2 v);
  // Lower-left corner relative to the lower-left anchor, and upper-right corner relative to the
  // upper-right anchor (Unity's offsetMin / offsetMax).
  Vec2 offsetMin();
  Vec2 offsetMax();
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
  // Anchors at the parent's corners and zero offsets: the node fills its parent.
  void Stretch();
  // Sets the size along one axis, keeping anchors and pivot.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the node to one edge of its parent, inset canvas units from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rectangle in local space, relative to the pivot (x, y: its lower-left corner).
  Rect rect();
  Vec2 size() { Rect r = rect(); return {r.width, r.height}; }
  // Corners in screen pixels: lower left, upper left, upper right, lower right.
  void GetWorldCorners(Vec2 corners[4]);
  // The axis-aligned bounds of the corners, in screen pixels.
  Rect worldRect();
  // Exact test (rotation included) of a point in screen pixels.
  bool ContainsScreenPoint(Vec2 screen);
  // Screen pixels to local space (relative to the pivot) and back.
  Vec2 ScreenToLocal(Vec2 screen);
  Vec2 LocalToScreen(Vec2 local);

  // The RectTransform of the direct parent, or null.
  RectTransform* parentRect() const;
  // The nearest Canvas on this node or above it, and the topmost one.
  Canvas* canvas();
  Canvas* rootCanvas();
  // The RectTransforms of the direct children, in sibling order (inactive ones included).
  const std::vector<RectTransform*>& rectChildren();

  // Asks for a layout pass of the canvas (groups, fitters) that includes this node.
  void MarkLayoutDirty();

  // The node's RectTransform, added when it has none.
  static RectTransform* Ensure(GameObject* object);

  // Fields: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta (pairs), "stretch": true
  // (fill the parent; then offsetMin / offsetMax pairs may inset it).
  void Deserialize(const nlohmann::json& data) override;

  // Components that live on the node, found without a search.
  Graphic* graphic() const { return graphic_; }
  CanvasGroup* canvasGroup() const { return group_; }
  RectMask* mask() const { return mask_; }
  Canvas* ownCanvas() const { return ownCanvas_; }
  LayoutGroup* layoutGroup() const { return layoutGroup_; }
  ContentSizeFitter* sizeFitter() const { return fitter_; }

  const std::vector<ILayoutElement*>& layoutElements() const { return layoutElements_; }

  // The rectangle as the last refresh left it (the walkers read it after the layout pass).
  const Rect& currentRect() const { return rect_; }
  // Brings rect() and the Transform up to date assuming the parent is current; true when the
  // rectangle changed. The layout pass calls it top-down.
  bool RefreshAssumingParentCurrent();
  // Layout controllers write through these: they change the values without asking for a new pass.
  void SetDrivenAxis(int axis, float anchor, float anchoredPos, float size, bool setSize);
  void SetDrivenSize(int axis, float size);
  bool layoutQueued = false;  // in its root canvas's queue

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;
  void OnTransformChildrenChanged() override;

 private:
  friend class Canvas;
  friend class Graphic;
  friend class CanvasGroup;
  friend class RectMask;
  friend class LayoutGroup;
  friend class ContentSizeFitter;
  friend class LayoutRebuilder;
  friend class ILayoutElement;

  void Changed();               // geometry inputs changed
  void SyncFromTransform();     // folds outside moves of localPosition into anchoredPosition
  bool Refresh();               // brings the chain up to the root up to date
  bool Recompute(RectTransform* parent);
  Vec2 AnchorReference(RectTransform* parent) const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchoredPosition_{0, 0};

  Rect rect_{-50, -50, 100, 100};
  Vec2 writtenLocal_{0, 0};      // the localPosition this node last wrote
  bool hasWritten_ = false;
  bool adoptLocal_ = false;      // take anchoredPosition from the Transform at the next refresh
  Vec2 awakeLocal_{0, 0};        // the Transform's localPosition when the node woke
  bool dirty_ = true;
  uint32_t version_ = 1;          // grows whenever rect_ changes
  uint32_t seenParentVersion_ = 0;
  const RectTransform* seenParent_ = nullptr;

  bool needsLayout_ = true;       // waits for a layout pass (cleared by the pass only)
  uint32_t layoutStamp_ = 0;      // the last layout pass that visited this node

  std::vector<RectTransform*> children_;
  std::vector<ILayoutElement*> layoutElements_;
  bool childrenDirty_ = true;
  mutable RectTransform* parentCache_ = nullptr;
  mutable uint64_t parentEpoch_ = 0;
  Ref<Canvas> canvasCache_;
  Ref<Canvas> rootCanvasCache_;
  uint64_t canvasEpoch_ = 0;

  Graphic* graphic_ = nullptr;
  CanvasGroup* group_ = nullptr;
  RectMask* mask_ = nullptr;
  Canvas* ownCanvas_ = nullptr;
  LayoutGroup* layoutGroup_ = nullptr;
  ContentSizeFitter* fitter_ = nullptr;
};

// Grows whenever the UI hierarchy changes in a way that may move a node to another canvas.
uint64_t HierarchyEpoch();
void BumpHierarchyEpoch();

}  // namespace engine::ui
