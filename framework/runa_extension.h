#pragma once
// Object, layer and hierarchy helpers.
#include <vector>

#include "engine/console.h"
#include "engine/object.h"
#include "engine/random.h"

namespace framework {

class RunaExtension {
 public:
  // Sets the object's own active flag when the object still exists (and is not being destroyed)
  // and the flag differs; a missing or destroyed object is ignored.
  static void SetActiveAvoidNullError(const engine::Ref<engine::GameObject>& object, bool isActive);
  // Sets newLayer on the object and every descendant, depth first in child order, except on objects
  // whose layer is excludeLayer or excludeLayer2 (their children are still visited).
  static void SetLayerIncludeChild(engine::GameObject* object, int newLayer, int excludeLayer, int excludeLayer2);
  static void SetLocalPositionX(engine::Transform* transform, float x);
  // The 2D rotation is the angle about z.
  static void SetLocalEulerAnglesZ(engine::Transform* transform, float z);
  // True when object is parent's own object or the object of any of its descendants.
  static bool IsChildRecursionCheck(const engine::Transform* parent, const engine::GameObject* object);

  // An element at a uniformly drawn index; an empty list logs an error and gives T{}.
  template <class T>
  static T GetRandomValue(const std::vector<T>& list) {
    if (list.empty()) {
      engine::Console::Error("Get random candidate length 0");
      return T{};
    }
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }
};

}  // namespace framework
