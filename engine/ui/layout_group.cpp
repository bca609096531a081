/*
 * Measures nodes and places the children of layout groups. Components enter themselves in their
 * RectTransform's list, and LayoutUtility picks the winning minimum, preferred and flexible sizes
 * from it. A group totals its children in CalculateLayoutInput; SetLayout then uses those totals
 * or the cell settings to place the children through SetDrivenAxis. The call for axis 0 collects
 * children_, which all later steps share, so width must be handled before height and a group's
 * input before its layout. Setters and lifecycle hooks only mark the layout dirty.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/ui/canvas.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// ---- ILayoutElement, LayoutElement, LayoutUtility ----

void ILayoutElement::Register(RectTransform* rt, ILayoutElement* element) {
  if (!rt) return;
  // ILayoutElement is no Component itself, so the cast looks across to the other base of the
  // actual object. If there is none, self_ stays null and LayoutProperty counts the element as
  // enabled.
  element->self_ = dynamic_cast<const Component*>(element);
  auto& list = rt->layoutElements_;
  // Registering twice keeps a single entry.
  if (std::find(list.begin(), list.end(), element) == list.end()) list.push_back(element);
}

void ILayoutElement::Unregister(RectTransform* rt, ILayoutElement* element) {
  if (!rt) return;
  // The list holds raw pointers, so an element has to be erased before it is destroyed.
  std::erase(rt->layoutElements_, element);
}

void LayoutElement::Awake() { Register(RectTransform::Ensure(gameObject()), this); }
void LayoutElement::OnDestroy() { Unregister(GetComponent<RectTransform>(), this); }

// The parent is marked as well because a group there totals this node's sizes. Without a game
// object or a RectTransform the call does nothing.
void LayoutElement::SetDirty() {
  RectTransform* rt = gameObject() ? GetComponent<RectTransform>() : nullptr;
  if (!rt) return;
  rt->MarkLayoutDirty();
  if (RectTransform* p = rt->parentRect()) p->MarkLayoutDirty();
}

void LayoutElement::Deserialize(const nlohmann::json& d) {
  minWidth = ReadFloat(d, "minWidth", minWidth);
  minHeight = ReadFloat(d, "minHeight", minHeight);
  preferredWidth = ReadFloat(d, "preferredWidth", preferredWidth);
  preferredHeight = ReadFloat(d, "preferredHeight", preferredHeight);
  flexibleWidth = ReadFloat(d, "flexibleWidth", flexibleWidth);
  flexibleHeight = ReadFloat(d, "flexibleHeight", flexibleHeight);
  priority = ReadInt(d, "layoutPriority", priority);
  ignore = ReadBool(d, "ignoreLayout", ignore);
}

namespace {

// Asks each enabled element for one value and keeps that of the highest priority, or the largest
// among equals. An image preferring 64 at priority 0 loses to a LayoutElement giving 100 at
// priority 1. The fallback is returned when nobody has an opinion.
template <class Get>
float LayoutProperty(RectTransform* rt, Get get, float fallback) {
  float value = fallback;
  int bestPriority = INT_MIN;
  // Only nodes that take part in a layout are asked: active ones. The component's own flag decides.
  for (ILayoutElement* e : rt->layoutElements()) {
    if (const Component* c = e->layoutComponent(); c && !c->enabled()) continue;
    const float v = get(e);
    // Tested before the priority, so a high-priority element without an opinion does not hide a
    // lower one that has one: if the LayoutElement says -1, the image's 64 stands.
    if (v < 0) continue;
    const int p = e->layoutPriority();
    if (p > bestPriority) {
      bestPriority = p;
      value = v;
    } else if (p == bestPriority && v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(RectTransform* rt, int axis) {
  return LayoutProperty(rt, [axis](ILayoutElement* e) { return e->minSize(axis); }, 0);
}
// A minimum of 50 with a preferred size of 30 gives 50. The group code relies on preferred never
// being below the minimum.
float LayoutUtility::GetPreferredSize(RectTransform* rt, int axis) {
  const float pref = LayoutProperty(rt, [axis](ILayoutElement* e) { return e->preferredSize(axis); }, 0);
  return std::max(GetMinSize(rt, axis), pref);
}
float LayoutUtility::GetFlexibleSize(RectTransform* rt, int axis) {
  return LayoutProperty(rt, [axis](ILayoutElement* e) { return e->flexibleSize(axis); }, 0);
}
// One enabled element asking to be ignored is enough; priorities play no part here.
bool LayoutUtility::IsIgnored(RectTransform* rt) {
  for (ILayoutElement* e : rt->layoutElements()) {
    const Component* c = e->layoutComponent();
    if (c && c->enabled() && e->ignoreLayout()) return true;
  }
  return false;
}

// ---- anchors by name ----

bool ParseTextAnchor(const std::string& name, TextAnchor& out) {
  // The index becomes the TextAnchor value, and GetAlignmentOnAxis splits it into column and row,
  // so the order and the rows of three must stay.
  static const char* const kNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                       "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
  for (int i = 0; i < 9; ++i)
    if (name == kNames[i]) {
      out = static_cast<TextAnchor>(i);
      return true;
    }
  return false;
}

// ---- LayoutGroup ----

void LayoutGroup::Awake() {
  rt_ = RectTransform::Ensure(gameObject());
  // A node has one slot for its group; a second group that wakes on it takes the slot over.
  rt_->layoutGroup_ = this;
  Register(rt_, this);
}

void LayoutGroup::OnDestroy() {
  if (!rt_) return;
  // Cleared only if the slot still points here, so destroying a replaced group does not remove its
  // successor.
  if (rt_->layoutGroup_ == this) rt_->layoutGroup_ = nullptr;
  Unregister(rt_, this);
  rt_->MarkLayoutDirty();
}

void LayoutGroup::SetDirty() {
  if (rt_) rt_->MarkLayoutDirty();
}

// Fills the child list that both axes and both phases work on. Inactive children, those being
// destroyed and those ignoring the layout get no slot and no spacing. Only the axis 0 input
// refreshes it.
void LayoutGroup::CollectChildren() {
  children_.clear();
  if (!rt_) return;
  for (RectTransform* c : rt_->rectChildren()) {
    if (!c->gameObject()->activeSelf() || c->IsDestroying()) continue;
    if (LayoutUtility::IsIgnored(c)) continue;
    children_.push_back(c);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::RectSize(int axis) {
  const Rect r = rt_->rect_;
  return axis == 0 ? r.width : r.height;
}

// Turns the anchor index into 0, 0.5 or 1. MiddleRight is 5: 5 % 3 = 2 gives 1 across, 5 / 3 = 1
// gives 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment_);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Where the content starts, measured from the left or top edge. With size 200, padding 10 on both
// sides and content of 100, the surplus is 80, and centring starts it at 10 + 40 = 50. Content
// that is too large makes the surplus negative, so centred content sticks out on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float surplus = RectSize(axis) - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Moves the child at its own size, for groups that do not control sizes on this axis.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  const float size = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
  SetChildAlongAxis(child, axis, pos, size);
  // sizeDelta stays the child's own.
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  // Anchored to the group's upper-left corner: x grows right, y grows down from the top edge.
  const Vec2 pivot = child->pivot_;
  // pos is the child's left or top edge, while the driven position is that of its pivot. For pos
  // 10, size 40 and pivot 0.5 that is 30 across, and -30 down because local y grows upwards.
  if (axis == 0)
    child->SetDrivenAxis(0, 0.0f, pos + size * pivot.x, size, true);
  else
    child->SetDrivenAxis(1, 1.0f, -pos - size * (1 - pivot.y), size, true);
}

void LayoutGroup::Deserialize(const nlohmann::json& d) {
  ReadPadding(d, "padding", padding_);
  if (auto it = d.find("childAlignment"); it != d.end()) {
    // ParseTextAnchor writes only on a match, so an unknown name is reported and the old alignment
    // stays.
    if (!it->is_string() || !ParseTextAnchor(it->get<std::string>(), childAlignment_))
      Console::Error("UI template: unknown childAlignment " + JsonPreview(*it));
  }
}

// ---- horizontal and vertical ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) {
  // A child whose size is not controlled has its own size as both minimum and preferred, so it
  // neither shrinks nor grows.
  if (!controlSize) {
    min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Forced expansion gives each child at least one share of the surplus. For a child of
  // uncontrolled size this widens only its slot, not the child.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  if (axis == 0) CollectChildren();
  const float combinedPadding = axis == 0 ? padding_.horizontal() : padding_.vertical();
  const bool controlSize = controlSize_[axis];
  const bool forceExpand = forceExpand_[axis];
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis runs across the stacking direction: width in a vertical group, height in a
  // horizontal one.
  const bool alongOtherAxis = vertical_ != (axis == 1);
  for (RectTransform* child : children_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      // Across the stack the largest child decides the total; along it the sizes add up.
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !children_.empty()) {
    // The loop added a gap after every child, one too many: three children of 50 with spacing 10
    // sum to 180 and need 170. An empty group has no gap to take back.
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const float size = RectSize(axis);
  const bool controlSize = controlSize_[axis];
  const bool forceExpand = forceExpand_[axis];
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = vertical_ != (axis == 1);
  const int n = static_cast<int>(children_.size());
  // Reversal changes only the order of placement; children_ itself stays as collected.
  auto childAt = [&](int i) { return children_[reverse_ ? n - 1 - i : i]; };

  if (alongOtherAxis) {
    const float innerSize = size - (axis == 0 ? padding_.horizontal() : padding_.vertical());
    for (int i = 0; i < n; ++i) {
      RectTransform* child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // The child takes the inner size, held between its minimum and its preferred size, or the
      // group's size if it is flexible. With 180 inside, minimum 50 and preferred 100, it gets
      // 100, or 180 when flexible. The inner max keeps the upper bound from falling below the
      // lower one, which std::clamp requires.
      const float required = std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
      const float startOffset = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(child, axis, startOffset, required);
      } else {
        // The child keeps its size and is aligned within the slot, which is larger than the child
        // only where expansion widened it.
        const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        SetChildAlongAxis(child, axis, startOffset + (required - own) * alignmentOnAxis);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding_.left : padding_.top;
  float itemFlexibleMultiplier = 0;
  // Space beyond the preferred total goes to the flexible children by share, or, if there are
  // none, shifts the whole row by the alignment. With size 300, preferred 200 and 4 shares, each
  // share is worth 25. GetStartOffset adds the padding itself, so it is subtracted from the total
  // passed in.
  const float surplus = size - totalPreferred_[axis];
  if (surplus > 0) {
    if (totalFlexible_[axis] == 0)
      pos = GetStartOffset(axis, totalPreferred_[axis] - (axis == 0 ? padding_.horizontal() : padding_.vertical()));
    else
      itemFlexibleMultiplier = surplus / totalFlexible_[axis];
  }
  // How far the children grow from minimum to preferred. With a minimum total of 100, a preferred
  // total of 200 and size 150 it is 0.5, and a child ranging from 20 to 60 gets 40. Below the
  // minimum total it is 0 and the children overflow. Equal totals skip the division by zero, and 0
  // is right there because each child's two sizes are then equal.
  float minMaxLerp = 0;
  if (totalMin_[axis] != totalPreferred_[axis])
    minMaxLerp = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.0f, 1.0f);
  for (int i = 0; i < n; ++i) {
    RectTransform* child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp;
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      SetChildAlongAxis(child, axis, pos + (childSize - own) * alignmentOnAxis);
    }
    // Advances by the slot, not by the child's own size, so an uncontrolled child does not pull
    // its successors out of place.
    pos += childSize + spacing_;
  }
}

void HorizontalOrVerticalLayoutGroup::Deserialize(const nlohmann::json& d) {
  LayoutGroup::Deserialize(d);
  spacing_ = ReadFloat(d, "spacing", spacing_);
  // Index 0 of these pairs is width and 1 is height, matching the axis argument everywhere else.
  controlSize_[0] = ReadBool(d, "childControlWidth", controlSize_[0]);
  controlSize_[1] = ReadBool(d, "childControlHeight", controlSize_[1]);
  forceExpand_[0] = ReadBool(d, "childForceExpandWidth", forceExpand_[0]);
  forceExpand_[1] = ReadBool(d, "childForceExpandHeight", forceExpand_[1]);
  reverse_ = ReadBool(d, "reverseArrangement", reverse_);
}

// ---- grid ----

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  if (axis == 0) CollectChildren();
  const int count = static_cast<int>(children_.size());
  // Rounds up, so 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
  auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  if (axis == 0) {
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      minColumns = preferredColumns = ceilDiv(count, constraintCount_);
    } else {
      // A flexible grid can shrink to one column and prefers a nearly square shape: 10 children
      // ask for 4 columns.
      minColumns = 1;
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // The last column needs no gap: three cells of 100 with spacing 10 take 330 - 10 = 320. The -1
    // states no opinion on flexible size.
    SetLayoutInputForAxis(padding_.horizontal() + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          padding_.horizontal() + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
    return;
  }
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = ceilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // The row count depends on the width the node already has, so the width pass must have been
    // applied before this call.
    const float width = RectSize(0);
    // One spacing is added because the last column has none: at width 320, (320 + 10) / 110 is 3.
    // The 0.001 keeps a rounding error from turning an exact fit into 2.
    const int cellCountX = std::max(
        1, static_cast<int>(std::floor((width - padding_.horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
    minRows = ceilDiv(count, cellCountX);
  }
  const float minSpace = padding_.vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
  const int count = static_cast<int>(children_.size());
  if (axis == 0) {
    // Widths and heights of the cells are set together; positions wait for the heights pass.
    for (RectTransform* child : children_) {
      SetChildAlongAxis(child, 0, 0, cellSize_.x);
      SetChildAlongAxis(child, 1, 0, cellSize_.y);
    }
    return;
  }
  // Besides having nothing to place, an empty grid would give the clamps below an upper bound of 0
  // under their lower bound of 1.
  if (count == 0) return;
  const float width = RectSize(0), height = RectSize(1);
  int cellCountX = 1, cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    // A started row counts as a full one: 7 children in 3 columns make 3 rows.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    cellCountX = cellSize_.x + spacing_.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((width - padding_.horizontal() + spacing_.x + 0.001f) /
                                                               (cellSize_.x + spacing_.x))));
    cellCountY = cellSize_.y + spacing_.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((height - padding_.vertical() + spacing_.y + 0.001f) /
                                                               (cellSize_.y + spacing_.y))));
  }
  // The corner's value splits into right (remainder 1) and lower (quotient 1), which relies on the
  // order UpperLeft, UpperRight, LowerLeft, LowerRight.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int cellsPerMainAxis, actualX, actualY;
  auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  if (startAxis_ == StartAxis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Counts the cells really used, so alignment centres what is there: 2 children with room for 5
    // columns make a block 2 wide.
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, ceilDiv(count, cellsPerMainAxis));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, ceilDiv(count, cellsPerMainAxis));
  }
  const Vec2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x, actualY * cellSize_.y + (actualY - 1) * spacing_.y};
  const Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis_ == StartAxis::Horizontal) {
      // With 3 cells per row, child 4 lands in column 1 of row 1. The vertical start axis swaps
      // the two roles and fills columns first.
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Starting from the right or the bottom mirrors the index within the used block: with 3
    // columns, column 0 becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    // Both axes are placed in the height pass, because the cell counts and offsets above need the
    // final width and height.
    SetChildAlongAxis(children_[i], 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
    SetChildAlongAxis(children_[i], 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
  }
}

void GridLayoutGroup::Deserialize(const nlohmann::json& d) {
  LayoutGroup::Deserialize(d);
  cellSize_ = ReadVec2(d, "cellSize", cellSize_);
  spacing_ = ReadVec2(d, "spacing", spacing_);
  // The position of a name in the list becomes the enum value, so each list must follow its enum's
  // order. An unknown value is reported and leaves the field alone.
  auto readEnum = [&](const char* key, auto& field, std::initializer_list<const char*> names) {
    auto it = d.find(key);
    if (it == d.end()) return;
    int i = 0;
    for (const char* n : names) {
      if (it->is_string() && it->get<std::string>() == n) {
        // field is a reference, so decltype names a reference type, which has to be stripped to
        // cast to the enum itself.
        field = static_cast<std::remove_reference_t<decltype(field)>>(i);
        return;
      }
      ++i;
    }
    Console::Error(std::string("UI template: unknown ") + key + " " + JsonPreview(*it));
  };
  readEnum("startCorner", startCorner_, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
  readEnum("startAxis", startAxis_, {"Horizontal", "Vertical"});
  readEnum("constraint", constraint_, {"Flexible", "FixedColumnCount", "FixedRowCount"});
  // The count is a divisor in both layout phases, so 0 and negative values are raised to 1.
  constraintCount_ = std::max(1, ReadInt(d, "constraintCount", constraintCount_));
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::Awake() {
  rt_ = RectTransform::Ensure(gameObject());
  rt_->fitter_ = this;
}

void ContentSizeFitter::OnDestroy() {
  // As with groups, the slot is cleared only if no other fitter has taken it since.
  if (rt_ && rt_->fitter_ == this) rt_->fitter_ = nullptr;
}

void ContentSizeFitter::SetDirty() {
  if (rt_) rt_->MarkLayoutDirty();
}

void ContentSizeFitter::setHorizontalFit(FitMode m) {
  // Setting the same mode again does not trigger a new layout.
  if (fit_[0] == m) return;
  fit_[0] = m;
  SetDirty();
}
void ContentSizeFitter::setVerticalFit(FitMode m) {
  if (fit_[1] == m) return;
  fit_[1] = m;
  SetDirty();
}

// Sizes the node itself, not its children. The size comes from the elements on the same node, so a
// group there must have totalled this axis first.
void ContentSizeFitter::SetLayout(int axis) {
  if (!rt_ || fit_[axis] == FitMode::Unconstrained) return;
  const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt_, axis)
                                                    : LayoutUtility::GetPreferredSize(rt_, axis);
  rt_->SetDrivenSize(axis, size);
}

// Applies no size directly but hands over to the root canvas's EnsureLayout; without a root canvas
// nothing happens. No single axis is named, so the vertical call simply forwards here.
void ContentSizeFitter::SetLayoutHorizontal() {
  if (!rt_) return;
  if (Canvas* c = rt_->rootCanvas()) c->EnsureLayout();
}
void ContentSizeFitter::SetLayoutVertical() { SetLayoutHorizontal(); }

void ContentSizeFitter::Deserialize(const nlohmann::json& d) {
  // An unknown mode is reported with its key and leaves that axis as it was.
  auto read = [&](const char* key, FitMode& m) {
    auto it = d.find(key);
    if (it == d.end()) return;
    const std::string v = it->is_string() ? it->get<std::string>() : "";
    if (v == "Unconstrained") m = FitMode::Unconstrained;
    else if (v == "MinSize") m = FitMode::MinSize;
    else if (v == "PreferredSize") m = FitMode::PreferredSize;
    else Console::Error(std::string("UI template: unknown ") + key + " " + JsonPreview(*it));
  };
  read("horizontalFit", fit_[0]);
  read("verticalFit", fit_[1]);
}

}  // namespace engine::ui
