#pragma once
// CanvasGroup: controls a node and everything below it at once: the opacity they are drawn with,
// whether their buttons react, and whether they take raycasts (false lets pointers through to what
// lies below). Groups nest: alphas multiply, and a false anywhere above wins, up to a group that
// ignores its parent groups.
#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"

namespace engine::ui {

class RectTransform;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined values for a node (its own group included).
  static float EffectiveAlpha(GameObject* node);
  static bool AllowsInteraction(GameObject* node);
  static bool AllowsRaycasts(GameObject* node);

  // Fields: alpha, interactable, blocksRaycasts, ignoreParentGroups.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  RectTransform* rt_ = nullptr;
};

}  // namespace engine::ui
