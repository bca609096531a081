#pragma once
// Layout groups place their active children in a row, a column or a grid, and ContentSizeFitter
// sizes a node to what its content asks for. Both run in the canvas's layout pass: sizes are
// totalled bottom-up, then set top-down, widths first and heights second (so wrapped texts know
// their width before they report their height).
//
// A group sets its children's anchors to its upper-left corner and writes their anchoredPosition
// (and size, when it controls the child's size); nothing else should move those children.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  bool operator==(const Padding&) const = default;
};

// Where children sit when they do not fill the group.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
// "UpperLeft" ... "LowerRight"; false when unknown.
bool ParseTextAnchor(const std::string& name, TextAnchor& out);

class LayoutGroup : public Component, public ILayoutElement {
 public:
  const Padding& padding() const { return padding_; }
  void setPadding(const Padding& p) { Set(padding_, p); }
  TextAnchor childAlignment() const { return childAlignment_; }
  void setChildAlignment(TextAnchor a) { Set(childAlignment_, a); }

  float minSize(int axis) override { return totalMin_[axis]; }
  float preferredSize(int axis) override { return totalPreferred_[axis]; }
  float flexibleSize(int axis) override { return totalFlexible_[axis]; }

  // Places the children along one axis (the layout pass calls it after the inputs are totalled).
  virtual void SetLayout(int axis) = 0;
  // Asks for a layout pass.
  void SetDirty();
  RectTransform* rectTransform() const { return rt_; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnDestroy() override;

  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  // The active children that take part (not ignored), collected when the widths are totalled.
  void CollectChildren();
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetAlignmentOnAxis(int axis) const;
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding);
  // Position measured from the group's left (axis 0) or top (axis 1) edge.
  void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  float RectSize(int axis);

  RectTransform* rt_ = nullptr;
  Padding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> children_;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void setSpacing(float v) { Set(spacing_, v); }
  bool childControlWidth() const { return controlSize_[0]; }
  bool childControlHeight() const { return controlSize_[1]; }
  void setChildControlWidth(bool v) { Set(controlSize_[0], v); }
  void setChildControlHeight(bool v) { Set(controlSize_[1], v); }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void setChildForceExpandWidth(bool v) { Set(forceExpand_[0], v); }
  void setChildForceExpandHeight(bool v) { Set(forceExpand_[1], v); }
  bool reverseArrangement() const { return reverse_; }
  void setReverseArrangement(bool v) { Set(reverse_, v); }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;
  // Fields (besides padding, childAlignment): spacing, childControlWidth, childControlHeight,
  // childForceExpandWidth, childForceExpandHeight, reverseArrangement.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible);

  bool vertical_;
  float spacing_ = 0;
  bool controlSize_[2] = {false, false};
  bool forceExpand_[2] = {true, true};
  bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cellSize_; }
  void setCellSize(Vec2 v) { Set(cellSize_, v); }
  Vec2 spacing() const { return spacing_; }
  void setSpacing(Vec2 v) { Set(spacing_, v); }
  Corner startCorner() const { return startCorner_; }
  void setStartCorner(Corner v) { Set(startCorner_, v); }
  StartAxis startAxis() const { return startAxis_; }
  void setStartAxis(StartAxis v) { Set(startAxis_, v); }
  Constraint constraint() const { return constraint_; }
  void setConstraint(Constraint v) { Set(constraint_, v); }
  int constraintCount() const { return constraintCount_; }
  void setConstraintCount(int v) { Set(constraintCount_, v < 1 ? 1 : v); }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;
  // Fields: cellSize, spacing (pair), startCorner, startAxis, constraint, constraintCount.
  void Deserialize(const nlohmann::json& data) override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  Corner startCorner_ = Corner::UpperLeft;
  StartAxis startAxis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit() const { return fit_[0]; }
  FitMode verticalFit() const { return fit_[1]; }
  void setHorizontalFit(FitMode m);
  void setVerticalFit(FitMode m);

  // The layout pass: sizes the node along one axis.
  void SetLayout(int axis);
  // Sizes the node now from what its content asks for (runs the pending layout first).
  void SetLayoutHorizontal();
  void SetLayoutVertical();
  void SetDirty();

  // Fields: horizontalFit, verticalFit ("Unconstrained", "MinSize", "PreferredSize").
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnDestroy() override;

 private:
  RectTransform* rt_ = nullptr;
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
