/*
 * Animates a list entry one place up by trading height between two placeholder rectangles while
 * the entry floats outside the layout. MoveTargetUp swaps the entry for the placeholders and sets
 * _isScaling, Update moves height from one to the other each frame, and Recover puts the entry
 * back and parks the placeholders for the next lift. The scroll methods work apart from this and
 * move only the content.
 */
#include "framework/scroll_view_entry_mover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"

namespace framework {

using engine::ui::RectTransform;

// Creates only the placeholders that are missing, so later lifts reuse them.
void ScrollViewEntryMover::EnsureLocators() {
  RectTransform* viewport = _viewPort.Get();
  for (auto [ref, name] : {std::pair{&_rectTargetLocator, "Target"}, std::pair{&_rectOriginLocator, "Origin"}}) {
    if (ref->Get()) continue;
    engine::GameObject* o = engine::GameObject::Create(name, viewport ? viewport->transform() : transform());
    RectTransform* rect = RectTransform::Ensure(o);
    o->AddComponent<engine::ui::LayoutElement>();  // its height drives a group that controls heights
    *ref = rect;
  }
}

void ScrollViewEntryMover::SetHeight(RectTransform* rect, float height) {
  rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
  if (auto* element = rect->gameObject()->GetComponent<engine::ui::LayoutElement>()) {
    element->preferredHeight = height;
    element->minHeight = height;
  }
}

// The children are laid out first, since the fitter sizes the content from them.
void ScrollViewEntryMover::Relayout() {
  if (RectTransform* content = _content.Get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  if (engine::ui::ContentSizeFitter* fitter = _fitter.Get()) fitter->SetLayoutVertical();
}

void ScrollViewEntryMover::MoveTargetUp() {
  RectTransform* target = _moveTarget.Get();
  RectTransform* content = _content.Get();
  RectTransform* viewport = _viewPort.Get();
  if (!target || !content || !viewport || _isScaling) return;
  // A target outside the content has no place in the list to climb from, and index 0 is already
  // the top.
  if (target->transform()->parent() != content->transform()) return;
  const int index = target->transform()->GetSiblingIndex();
  if (index == 0) return;
  EnsureLocators();
  RectTransform* origin = _rectOriginLocator.Get();
  RectTransform* up = _rectTargetLocator.Get();
  const engine::Vec2 size = target->size();
  origin->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, size.x);
  SetHeight(origin, size.y);
  origin->transform()->SetParent(content->transform(), false);
  // For entries A, B, C with C as the target (index 2), the order becomes A, Target, B, Origin
  // once C has left.
  origin->transform()->SetSiblingIndex(index);
  up->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, size.x);
  SetHeight(up, 0);
  up->transform()->SetParent(content->transform(), false);
  up->transform()->SetSiblingIndex(index - 1);  // above the entry that was above the target
  target->transform()->SetParent(viewport->transform(), true);
  _targetHeight = size.y;
  // Read after the change of parent, because the anchored position is relative to the parent and
  // Update writes it there.
  _originY = target->anchoredPosition().y;
  _isScaling = true;
}

void ScrollViewEntryMover::Update() {
  if (!_isScaling) return;
  RectTransform* target = _moveTarget.Get();
  RectTransform* up = _rectTargetLocator.Get();
  RectTransform* origin = _rectOriginLocator.Get();
  if (!target || !up || !origin) {
    _isScaling = false;
    return;
  }
  const float now = up->size().y;
  const float step = _moveSpeed * engine::Time::deltaTime();
  // The last step is cut to fit: with a target height of 100 and a step of 6, 96 goes to 100, not
  // 102. The two placeholder heights add up to _targetHeight, so the list keeps its length during
  // the lift.
  const float h = _targetHeight - now <= step ? _targetHeight : now + step;
  SetHeight(up, h);
  SetHeight(origin, _targetHeight - h);
  target->setAnchoredPosition({target->anchoredPosition().x, _originY + h});
  Relayout();
  if (h >= _targetHeight) Recover(true);
}

void ScrollViewEntryMover::Recover(bool report) {
  // Cleared before OnUp runs, so a handler may start the next lift with MoveTargetUp.
  _isScaling = false;
  RectTransform* target = _moveTarget.Get();
  RectTransform* content = _content.Get();
  RectTransform* up = _rectTargetLocator.Get();
  RectTransform* origin = _rectOriginLocator.Get();
  if (!target || !content || !up || !origin) return;
  const int index = up->transform()->GetSiblingIndex();
  target->transform()->SetParent(content->transform(), true);
  // Taking Target's index pushes Target down; once both placeholders are parked, the entry that
  // was above sits at index + 1.
  target->transform()->SetSiblingIndex(index);
  RectTransform* parking = _viewPort.Get();
  up->transform()->SetParent(parking ? parking->transform() : transform(), false);
  origin->transform()->SetParent(parking ? parking->transform() : transform(), false);
  Relayout();
  if (!report) return;
  RectTransform* below = nullptr;
  if (index + 1 < content->transform()->childCount())
    below = content->transform()->GetChild(index + 1)->gameObject()->GetComponent<RectTransform>();
  OnUp.Invoke(below, target);
}

void ScrollViewEntryMover::StopMove() {
  if (_isScaling) Recover(false);
}

void ScrollViewEntryMover::ScrollUp() {
  RectTransform* content = _content.Get();
  RectTransform* target = _moveTarget.Get();
  if (!content || !target) return;
  engine::tween::AnchorPosY(content, content->anchoredPosition().y - target->size().y, 0.5f);
}

void ScrollViewEntryMover::SetTargetUpToCenter() {
  RectTransform* content = _content.Get();
  RectTransform* target = _moveTarget.Get();
  engine::ui::ScrollRect* scroll = _rect.Get();
  if (!content || !target || !scroll) return;
  const int children = content->transform()->childCount();
  if (children == 0) return;
  // The entry at index 5 of 20 gives 1 - 8 / 20 = 0.6.
  const float end = 1.0f - static_cast<float>(target->transform()->GetSiblingIndex() + 3) / static_cast<float>(children);
  if (scroll->verticalNormalizedPosition() >= end) return;
  // The tween may outlive the scroll view, so it holds a Ref and checks it at each step.
  const engine::Ref<engine::ui::ScrollRect> ref(scroll);
  engine::tween::To(
      gameObject(), [ref] { return ref.Get() ? ref.Get()->verticalNormalizedPosition() : 0.0f; },
      [ref](float v) {
        if (engine::ui::ScrollRect* s = ref.Get()) s->setVerticalNormalizedPosition(v);
      },
      end, 0.3f);
}

void ScrollViewEntryMover::SetTargetToBottom() {
  RectTransform* content = _content.Get();
  RectTransform* target = _moveTarget.Get();
  if (!content || !target) return;
  // A content 1000 tall with the entry at -700 gives y = -300.
  const float y = -(content->size().y - std::fabs(target->anchoredPosition().y));
  content->setAnchoredPosition({content->anchoredPosition().x, y});
}

}  // namespace framework
