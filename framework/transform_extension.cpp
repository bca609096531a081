/*
 * Resets transforms in place and switches objects on or off; the transform must not be null, as
 * each method dereferences it at once.
 */
#include "framework/transform_extension.h"

#include "engine/object.h"
#include "engine/ui/rect_transform.h"

namespace framework {

void TransformExtension::ResetLocal(engine::Transform* transform) {
  transform->localPosition = engine::Vec2::Zero();
  transform->localRotation = 0;
  transform->localScale = engine::Vec2::One();
}

void TransformExtension::ResetRect(engine::Transform* transform) {
  auto* rect = transform->gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!rect) {
    ResetLocal(transform);
    return;
  }
  transform->localScale = engine::Vec2::One();
  // Zero offsets put the rectangle's edges on its anchors, so the node fills its parent only if
  // the anchors span it.
  rect->setOffsetMin(engine::Vec2::Zero());
  rect->setOffsetMax(engine::Vec2::Zero());
}

void TransformExtension::SetActive(engine::Transform* transform, bool isActive) {
  engine::GameObject* object = transform->gameObject();
  if (object->activeSelf() != isActive) object->SetActive(isActive);
}

}  // namespace framework
