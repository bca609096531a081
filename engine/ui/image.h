#pragma once
// Image: a UI graphic drawn in a colour, optionally through a sprite (a generated shape or image),
// and optionally filled only in part: horizontally, vertically or radially by fillAmount, the way
// progress bars and cool-down rings are drawn. A rounded picture (a box with rounded corners, a
// capsule) drawn whole is drawn in nine slices (engine/ui/nine_slice.h): its corners keep their
// shape at any size of the node.
//
// Template entry:
//   { "type": "Image", "color": "#FFFFFF", "sprite": { "shape": "box", "cornerRadius": 0.2 },
//     "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 0, "fillAmount": 0.5,
//     "fillClockwise": true, "preserveAspect": false, "raycastTarget": true }
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per method:
  //   Horizontal: 0 left, 1 right.          Vertical: 0 bottom, 1 top.
  //   Radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner it turns about).
  //   Radial180:  0 bottom, 1 left, 2 top, 3 right (the edge it turns about).
  //   Radial360:  0 bottom, 1 right, 2 top, 3 left (where the sweep starts).

  Image();
  ~Image() override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite);

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void setFillAmount(float amount);

  // The visible part as a polygon in local space (relative to the pivot), corners in order; radial
  // fills start with the centre they turn about. Empty when nothing is visible.
  void BuildFillPolygon(std::vector<Vec2>& out) { BuildFillPolygon(DrawRect(), out); }
  void BuildFillPolygon(const Rect& drawRect, std::vector<Vec2>& out);
  // The rectangle drawn (the node's rect, or the sprite's aspect fitted into it).
  Rect DrawRect() { return FitRect(rectTransform()->rect()); }
  Rect FitRect(Rect nodeRect);

  // Layout: a sprite asks for its pixel size.
  float preferredSize(int axis) override;
  // Sizes the node to the sprite's pixel size.
  void SetNativeSize();

  void Draw(Renderer& renderer, const UIDrawContext& ctx) override;

  // Drawn through this material's passes when set (a sprite drawn whole); none draws plainly.
  std::shared_ptr<Material> material;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1;
  std::vector<Vec2> scratch_;
  // One draw in colour c, moved by offset screen pixels.
  void DrawAt(Renderer& renderer, const UIDrawContext& ctx, Color c, Vec2 offset, const Material* mat);
};

}  // namespace engine::ui
