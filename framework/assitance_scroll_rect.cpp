/*
 * Turns horizontal swipes into page changes and shares drags between nested scroll views.
 * AssitanceScrollRect measures a drag and raises OnSlideEnd; ContentSlideRegulator, subscribed
 * while enabled, moves its page index by one, and its LateUpdate eases the content towards that
 * page. IsDragging links the two, holding the glide back while the pointer moves the content.
 * SayChildScrollRect is independent of them: it picks an owner when a drag begins and sends the
 * rest of the drag to that view.
 */
#include "framework/assitance_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/time.h"
#include "engine/ui/node_path.h"
#include "engine/ui/rect_transform.h"

namespace framework {

// ---- AssitanceScrollRect ----

AssitanceScrollRect::Slide AssitanceScrollRect::ReadSlide(float dx, float holdTime, float viewWidth) {
  // Over a 1080-pixel view, dx = -600 is left and long, while dx = 60 held for 0.05 s is fast but
  // not long. Exactly half the width is not long; exactly 50 pixels can be fast.
  return {dx < 0, std::fabs(dx) > viewWidth * 0.5f, holdTime < 0.1f && std::fabs(dx) >= 50.0f};
}

void AssitanceScrollRect::OnBeginDrag(engine::ui::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  OnTouch.Invoke();
  // The swipe is measured from where the pointer went down, not from where the drag threshold was passed.
  _startDragX = e.pressPosition.x;
}

void AssitanceScrollRect::OnDrag(engine::ui::PointerEventData& e) {
  const float h = horizontalNormalizedPosition();
  // Outside 0 to 1 the base view gets no drag event, so the content is not pulled further past an
  // edge. The hold time still counts.
  if (h >= 0.0f && h <= 1.0f) ScrollRect::OnDrag(e);
  IsDragging = true;
  // Unscaled, so a paused or slowed game does not make a slow swipe read as fast.
  _holdTime += engine::Time::unscaledDeltaTime();
}

void AssitanceScrollRect::OnEndDrag(engine::ui::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  _endDragX = e.position.x;
  // Without a viewport the width is 0, and any horizontal movement then counts as long.
  const float viewWidth = viewport() ? viewport()->worldRect().width : 0;
  const Slide slide = ReadSlide(_endDragX - _startDragX, _holdTime, viewWidth);
  OnSlideEnd.Invoke(slide.isLeft, slide.isLong, slide.isFast);
  IsDragging = false;
  _holdTime = 0;
}

// ---- ContentSlideRegulator ----

void ContentSlideRegulator::Deserialize(const nlohmann::json& data) {
  _scrollPath = engine::JsonValue(data, "scroll", std::string());
  _sliderSpeed = engine::JsonValue(data, "sliderSpeed", _sliderSpeed);
  _currentPageIndex = engine::JsonValue(data, "page", _currentPageIndex);
}

void ContentSlideRegulator::Awake() {
  // A view assigned directly to _assistanceScroll is kept when the template gives no path.
  if (!_scrollPath.empty())
    _assistanceScroll = engine::ui::FindRelativeComponent<AssitanceScrollRect>(gameObject(), _scrollPath, "scroll");
  _scrollPath.clear();
}

void ContentSlideRegulator::OnEnable() {
  AssitanceScrollRect* scroll = _assistanceScroll.Get();
  if (!scroll) return;
  _touchToken = scroll->OnTouch.Add([] {});
  // The handler captures this, so it must not outlive the component; OnDisable removes it by its
  // token.
  _slideToken = scroll->OnSlideEnd.Add([this](bool left, bool isLong, bool fast) { HandleSlideEnd(left, isLong, fast); });
}

void ContentSlideRegulator::OnDisable() {
  // The scroll view may already be gone, in which case there is nothing to unsubscribe from.
  if (AssitanceScrollRect* scroll = _assistanceScroll.Get()) {
    scroll->OnTouch.Remove(_touchToken);
    scroll->OnSlideEnd.Remove(_slideToken);
  }
  _touchToken = _slideToken = 0;
}

int ContentSlideRegulator::PageCount() const {
  AssitanceScrollRect* scroll = _assistanceScroll.Get();
  engine::ui::RectTransform* content = scroll ? scroll->content() : nullptr;
  return content ? content->transform()->childCount() : 0;
}

bool ContentSlideRegulator::IsDisplayLastPage() const { return _currentPageIndex == PageCount() - 1; }

// Does not check the range: HandleSlideEnd tests the ends first, and other callers must pass a
// valid page. The index is set before the event, so listeners already read the new page, but the
// content only moves in LateUpdate.
void ContentSlideRegulator::ChangePage(int page) {
  _currentPageIndex = page;
  OnPageChange.Invoke(page);
}

void ContentSlideRegulator::HandleSlideEnd(bool isSlideLeft, bool isDragLong, bool isFast) {
  // A short, slow drag keeps the page, and LateUpdate glides the content back to it.
  if (!isFast && !isDragLong) return;
  if (isSlideLeft) {
    if (!IsDisplayLastPage()) ChangePage(_currentPageIndex + 1);
  } else {
    if (!IsDisplayFirstPage()) ChangePage(_currentPageIndex - 1);
  }
}

void ContentSlideRegulator::LateUpdate() {
  AssitanceScrollRect* scroll = _assistanceScroll.Get();
  engine::ui::RectTransform* content = scroll ? scroll->content() : nullptr;
  auto* self = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!content || !self || scroll->IsDragging) return;
  const float w = self->size().x;
  // With pages 1000 wide, page 2 gives -2000 - 500 = -2500.
  _contentTargetPositionX = -(static_cast<float>(_currentPageIndex) * w) - w * 0.5f;
  const engine::Vec2 at = content->anchoredPosition();
  // The part of the remaining distance covered this frame: speed 10 and 0.02 s give 0.2, so
  // content at -1500 heading for -2500 moves to -1700. The upper clamp keeps a long frame from
  // overshooting.
  const float share = std::clamp(_sliderSpeed * engine::Time::unscaledDeltaTime(), 0.0f, 1.0f);
  // The glide replaces the scroll view's own inertia.
  scroll->StopMovement();
  content->setAnchoredPosition({at.x + (_contentTargetPositionX - at.x) * share, at.y});
  const float h = scroll->horizontalNormalizedPosition();
  if (h < 0.0f || h > 1.0f) scroll->setHorizontalNormalizedPosition(std::clamp(h, 0.0f, 1.0f));
}

// ---- SayChildScrollRect ----

bool SayChildScrollRect::BelongsToSelf(bool isVertical, engine::Vec2 delta) {
  // Both comparisons are strict, so a perfectly diagonal move such as (10, 10) belongs to neither
  // direction and goes to the parent. A move of (3, -8) belongs to a vertical view.
  const float dx = std::fabs(delta.x), dy = std::fabs(delta.y);
  return isVertical ? dx < dy : dx > dy;
}

void SayChildScrollRect::Deserialize(const nlohmann::json& data) {
  ScrollRect::Deserialize(data);
  _parentPath = engine::JsonValue(data, "parentScroll", std::string());
}

void SayChildScrollRect::Awake() {
  ScrollRect::Awake();
  // This view decides who owns a drag; the toolkit's own hand-off would decide a second time.
  passDragToParent = false;
  if (!_parentPath.empty())
    _parentScroll = engine::ui::FindRelativeComponent<engine::ui::ScrollRect>(gameObject(), _parentPath, "parentScroll");
  _parentPath.clear();
}

// Copied once, so changing vertical later does not change which drags this view takes.
void SayChildScrollRect::Start() { IsVertical = vertical; }

engine::ui::ScrollRect* SayChildScrollRect::Parent() {
  if (!_parentScroll) {
    engine::Transform* up = transform()->parent();
    // The search starts one node up because this view is a ScrollRect itself and must not become
    // its own parent. The result is kept for later calls.
    if (up) _parentScroll = up->gameObject()->GetComponentInParent<engine::ui::ScrollRect>();
  }
  return _parentScroll.Get();
}

void SayChildScrollRect::OnInitializePotentialDrag(engine::ui::PointerEventData& e) {
  ScrollRect::OnInitializePotentialDrag(e);
  // Both views are prepared, since the owner is not known until the drag begins.
  if (engine::ui::ScrollRect* parent = Parent()) parent->OnInitializePotentialDrag(e);
}

void SayChildScrollRect::OnBeginDrag(engine::ui::PointerEventData& e) {
  engine::ui::ScrollRect* parent = Parent();
  // Decided once per drag, so a pointer that changes direction midway does not switch views.
  // Without a parent this view takes every drag.
  _isSelf = !parent || BelongsToSelf(IsVertical, e.position - e.pressPosition);
  if (_isSelf) ScrollRect::OnBeginDrag(e);
  else parent->OnBeginDrag(e);
}

void SayChildScrollRect::OnDrag(engine::ui::PointerEventData& e) {
  engine::ui::ScrollRect* parent = Parent();
  // If the parent disappears during a drag it owned, the remaining events fall back to this view.
  if (_isSelf || !parent) ScrollRect::OnDrag(e);
  else parent->OnDrag(e);
}

void SayChildScrollRect::OnEndDrag(engine::ui::PointerEventData& e) {
  engine::ui::ScrollRect* parent = Parent();
  if (_isSelf || !parent) {
    OnDragEnd.Invoke();
    ScrollRect::OnEndDrag(e);
  } else {
    parent->OnEndDrag(e);
  }
}

}  // namespace framework
