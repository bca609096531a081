#pragma once
// Canvas: the root of a UI tree drawn over the screen (screen-space overlay), and CanvasScaler, which
// sizes the tree's reference canvas to the screen.
//
// A root canvas (one with no canvas above it) covers the whole screen: its rectangle is the screen
// size divided by the scale factor, centred on the screen, so its children are laid out in canvas
// units. Canvases sort by sortingOrder, higher on top; equal orders draw in the order the canvases
// were enabled. A canvas inside another one is part of its parent's drawing unless overrideSorting
// is set, in which case it sorts among the root canvases by its own order (a dialog above a page).
//
// Layout is on demand: nodes that change queue themselves on their root canvas, and EnsureLayout
// (run by the event system before a hit test and by the renderer before drawing) brings the queued
// parts of the tree up to date.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"

namespace engine::ui {

class RectTransform;

class CanvasScaler : public Component {
 public:
  enum class ScaleMode {
    ConstantPixelSize,    // one canvas unit is scaleFactor pixels
    ScaleWithScreenSize,  // the reference resolution is fitted to the screen
  };
  enum class ScreenMatchMode {
    MatchWidthOrHeight,  // matchWidthOrHeight picks the side that is fitted
    Expand,              // the whole reference canvas fits on screen (the canvas grows on the other side)
  };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  Vec2 referenceResolution{1080, 1920};
  // 0 fits the width, 1 the height; between them the two are blended on a log scale.
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // ConstantPixelSize only

  // Pixels per canvas unit for a screen of this size.
  float ComputeScale(Vec2 screenPixels) const;

  // Fields: scaleMode ("ScaleWithScreenSize" / "ConstantPixelSize"), screenMatchMode
  // ("MatchWidthOrHeight" / "Expand"), referenceResolution, matchWidthOrHeight, scaleFactor.
  void Deserialize(const nlohmann::json& data) override;
};

class Canvas : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool value) { overrideSorting_ = value; }

  // No canvas above this one.
  bool isRootCanvas();
  // Drawn and hit-tested as a group of its own: root canvases and nested ones that override sorting.
  bool sortsOnItsOwn();
  // The root canvas's rectangle is the screen; its RectTransform does not follow anchors.
  bool drivesRootRect();
  Canvas* rootCanvas();
  RectTransform* rectTransform();
  // Pixels per canvas unit (the root canvas's).
  float scaleFactor();
  // The screen's safe area (clear of notches and rounded corners) in canvas units, relative to the
  // root canvas's lower-left corner: where safe-area fitters keep their nodes.
  Rect SafeArea();
  // When enabled, relative to other canvases (breaks ties of sortingOrder).
  uint64_t enableSequence() const { return enableSeq_; }

  // Runs the layout this canvas's tree is waiting for (root canvas; nested ones forward to it).
  void EnsureLayout();
  // Every enabled root canvas: EnsureLayout.
  static void ForceUpdateCanvases();

  // RectTransform: a node of this tree needs a layout pass.
  void QueueLayout(RectTransform* node);
  size_t queuedLayoutCount() const { return queue_.size(); }

  // Fields: sortingOrder, overrideSorting.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;

 private:
  void UpdateRootGeometry();

  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  uint64_t enableSeq_ = 0;
  float scale_ = 1;
  std::vector<Ref<RectTransform>> queue_;
  bool inLayout_ = false;

  friend class EventSystem;
};

}  // namespace engine::ui
