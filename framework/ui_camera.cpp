/*
 * Fills in the scene's camera when it is unset and hands point conversions to the given rectangle,
 * where a null rectangle leaves the point unchanged and contains nothing.
 */
#include "framework/ui_camera.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace framework {

void UICamera::HandleAwake() {
  if (!Camera) Camera = engine::Camera::main();
}

engine::Vec2 UICamera::ScreenToLocal(engine::ui::RectTransform* rect, engine::Vec2 screen) {
  return rect ? rect->ScreenToLocal(screen) : screen;
}

engine::Vec2 UICamera::LocalToScreen(engine::ui::RectTransform* rect, engine::Vec2 local) {
  return rect ? rect->LocalToScreen(local) : local;
}

bool UICamera::Contains(engine::ui::RectTransform* rect, engine::Vec2 screen) {
  return rect && rect->ContainsScreenPoint(screen);
}

}  // namespace framework
