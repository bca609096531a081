#include "framework/transform_extension.h"

#include "engine/object.h"

namespace framework {

void TransformExtension::ResetLocal(engine::Transform* transform) {
  transform->localPosition = engine::Vec2::Zero();
  transform->localRotation = 0;
  transform->localScale = engine::Vec2::One();
}

void TransformExtension::SetActive(engine::Transform* transform, bool isActive) {
  engine::GameObject* object = transform->gameObject();
  if (object->activeSelf() != isActive) object->SetActive(isActive);
}

}  // namespace framework
