#pragma once
// Helpers on transforms: putting an object back to its local origin, switching it on and off.
namespace engine {
class Transform;
}

namespace framework {

class TransformExtension {
 public:
  // Local position (0, 0), no rotation, scale (1, 1): for objects just taken from a pool or placed
  // under a new parent.
  static void ResetLocal(engine::Transform* transform);
  // Sets the object's own active flag, only when it differs.
  static void SetActive(engine::Transform* transform, bool isActive);
  // For a UI node: local position (0, 0), scale (1, 1) and both rectangle offsets 0, so a stretched
  // node fills its parent. A node without a rectangle gets ResetLocal.
  static void ResetRect(engine::Transform* transform);
};

}  // namespace framework
