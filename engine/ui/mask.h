#pragma once
// Masks clip a node's descendants to its rectangle, for drawing and for hit tests.
// RectMask2D clips by the node's rectangle; Mask clips by the rectangle of the node's graphic and
// can hide that graphic (showMaskGraphic false), as a scroll view's viewport does. Clipping uses
// the screen-aligned bounds of the rectangle.
#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"

namespace engine::ui {

class RectTransform;

class RectMask : public Component {
 public:
  // The clip rectangle in screen pixels.
  Rect ClipRect();
  // Whether the point is inside (rotation included).
  bool Contains(Vec2 screen);
  // The mask's own graphic is drawn (Mask only).
  virtual bool showsOwnGraphic() const { return true; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  RectTransform* rt_ = nullptr;
};

class RectMask2D : public RectMask {};

class Mask : public RectMask {
 public:
  bool showMaskGraphic = true;
  bool showsOwnGraphic() const override { return showMaskGraphic; }
  // Fields: showMaskGraphic.
  void Deserialize(const nlohmann::json& data) override;
};

}  // namespace engine::ui
