#pragma once
// Graphic: base of what a UI node draws (Image, Text). It has a colour, may take raycasts, and is
// drawn by the UI pass in hierarchy order (a node before its children, later siblings on top).
#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

class Canvas;
class RectTransform;
struct NodeSpace;

// What the UI pass hands each graphic it draws.
struct UIDrawContext {
  float alpha = 1;                   // product of the CanvasGroup alphas above the node
  float scale = 1;                   // pixels per canvas unit of the root canvas
  const NodeSpace* space = nullptr;  // where the node sits on screen
};

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }
  // Multiplies the colour when drawn; buttons and toggles tint through it so the colour stays the
  // graphic's own.
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }
  // The colour drawn: colour x tint, alpha x the groups' alpha.
  Color DrawColor(const UIDrawContext& ctx) const;

  bool raycastTarget = true;

  RectTransform* rectTransform();
  Canvas* canvas();

  // Whether a point (screen pixels) hits this graphic: enabled, a raycast target, inside the rect.
  bool Raycast(Vec2 screen);
  // The same test for a point in the node's local space (the hit test's walker calls it).
  virtual bool RaycastLocal(Vec2 local);
  // Draws the graphic (the UI pass calls it with the layout current).
  virtual void Draw(Renderer& renderer, const UIDrawContext& ctx) = 0;

  // Fields: color, raycastTarget.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

  Color color_ = Color::White();
  Color tint_ = Color::White();
  RectTransform* rt_ = nullptr;
};

}  // namespace engine::ui
