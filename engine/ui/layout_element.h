#pragma once
// What a node tells the layout: its minimum, preferred and flexible sizes per axis.
//
// Components that have a size of their own (texts, images, layout groups) implement
// ILayoutElement; LayoutElement overrides any of their values from a template. When several
// components of one node give a value, the one of the highest layoutPriority wins, and among equal
// priorities the largest value. A value below 0 means "no opinion".
#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"

namespace engine::ui {

class RectTransform;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // axis 0: width, 1: height; -1 when the element has no opinion.
  virtual float minSize(int /*axis*/) { return -1; }
  virtual float preferredSize(int /*axis*/) { return -1; }
  virtual float flexibleSize(int /*axis*/) { return -1; }
  virtual int layoutPriority() const { return 0; }
  // Layout groups total their children here; the pass calls it bottom-up, width before height.
  virtual void CalculateLayoutInput(int /*axis*/) {}
  // Left out of its parent's layout group (LayoutElement.ignoreLayout).
  virtual bool ignoreLayout() const { return false; }
  // The component it is: its enabled flag decides whether it counts.
  const Component* layoutComponent() const { return self_; }

 protected:
  // Components call these from their Awake and OnDestroy so the layout finds them without a search.
  static void Register(RectTransform* rt, ILayoutElement* element);
  static void Unregister(RectTransform* rt, ILayoutElement* element);

 private:
  const Component* self_ = nullptr;
};

class LayoutElement : public Component, public ILayoutElement {
 public:
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int priority = 1;
  bool ignore = false;

  float minSize(int axis) override { return axis == 0 ? minWidth : minHeight; }
  float preferredSize(int axis) override { return axis == 0 ? preferredWidth : preferredHeight; }
  float flexibleSize(int axis) override { return axis == 0 ? flexibleWidth : flexibleHeight; }
  int layoutPriority() const override { return priority; }
  bool ignoreLayout() const override { return ignore; }
  // Call after changing fields from code.
  void SetDirty();

  // Fields: minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight,
  // layoutPriority, ignoreLayout.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnDestroy() override;
};

class LayoutUtility {
 public:
  static float GetMinSize(RectTransform* rt, int axis);
  // At least the minimum size.
  static float GetPreferredSize(RectTransform* rt, int axis);
  static float GetFlexibleSize(RectTransform* rt, int axis);
  static bool IsIgnored(RectTransform* rt);
};

}  // namespace engine::ui
