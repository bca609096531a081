#pragma once
// CanvasGroup: controls a node and everything below it at once: the opacity they are drawn with,
// whether their buttons react, and whether they take raycasts (false lets pointers through to what
// lies below). Groups nest: alphas multiply, and a false anywhere above wins, up to a group that
// ignores its parent groups.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"

namespace engine::ui {

class RectTransform;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable() const { return interactable_; }
  void setInteractable(bool v);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool v);
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool v);

  // The combined values for a node (its own group included).
  static float EffectiveAlpha(GameObject* node);
  static bool AllowsInteraction(GameObject* node);
  static bool AllowsRaycasts(GameObject* node);
  // Grows whenever a group's interactable or blocking state may have changed for some node (a
  // setter, a group enabled or removed, a node moved): controls re-check only then.
  static uint64_t StateVersion();

  // Fields: alpha, interactable, blocksRaycasts, ignoreParentGroups.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  RectTransform* rt_ = nullptr;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
