#pragma once
// UICamera: the scene singleton holding the camera that draws the interface, used to convert between
// screen points and interface rectangles. The UI is drawn in screen space, so the conversions go
// through the rectangles themselves; the camera is what dialogs record as theirs.
#include "engine/math.h"
#include "engine/object.h"
#include "framework/mono_singleton.h"

namespace engine {
class Camera;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace framework {

class UICamera : public MonoSingleton<UICamera> {
 public:
  // Set in the scene; the main camera when none is set.
  engine::Ref<engine::Camera> Camera;

  // A screen point (pixels, origin lower left) in the rectangle's local space (relative to its pivot).
  static engine::Vec2 ScreenToLocal(engine::ui::RectTransform* rect, engine::Vec2 screen);
  // A point of the rectangle's local space on the screen.
  static engine::Vec2 LocalToScreen(engine::ui::RectTransform* rect, engine::Vec2 local);
  // Whether a screen point lies inside the rectangle.
  static bool Contains(engine::ui::RectTransform* rect, engine::Vec2 screen);

 protected:
  void HandleAwake() override;
};

}  // namespace framework
