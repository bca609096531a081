/*
 * Static helpers that switch objects on or off, change layers and local transforms, and search a
 * hierarchy; the two hierarchy walks are recursive and keep no state.
 */
#include "framework/runa_extension.h"

namespace framework {

void RunaExtension::SetActiveAvoidNullError(const engine::Ref<engine::GameObject>& object, bool isActive) {
  engine::GameObject* o = object.Get();
  if (!o || o->IsDestroying()) return;
  if (o->activeSelf() != isActive) o->SetActive(isActive);
}

void RunaExtension::SetLayerIncludeChild(engine::GameObject* object, int newLayer, int excludeLayer,
                                         int excludeLayer2) {
  // The object must not be null. The test uses its own current layer, so each descendant is judged
  // separately.
  if (object->layer() != excludeLayer && object->layer() != excludeLayer2) object->setLayer(newLayer);
  for (engine::Transform* child : object->transform()->children())
    SetLayerIncludeChild(child->gameObject(), newLayer, excludeLayer, excludeLayer2);
}

void RunaExtension::SetLocalPositionX(engine::Transform* transform, float x) { transform->localPosition.x = x; }

void RunaExtension::SetLocalEulerAnglesZ(engine::Transform* transform, float z) { transform->localRotation = z; }

bool RunaExtension::IsChildRecursionCheck(const engine::Transform* parent, const engine::GameObject* object) {
  if (!parent || !object) return false;
  if (parent->gameObject() == object) return true;
  // Direct children are compared before any subtree is entered, so a near match is found without
  // walking deep branches. The order does not affect the result.
  for (const engine::Transform* child : parent->children())
    if (child->gameObject() == object) return true;
  for (const engine::Transform* child : parent->children())
    if (IsChildRecursionCheck(child, object)) return true;
  return false;
}

}  // namespace framework
