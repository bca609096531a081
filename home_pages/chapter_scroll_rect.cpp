/*
 * Snaps a paged scroll view to a page: the end of a drag raises a flag, and Update waits for the
 * content to slow down before it starts the slide and, once that completes, records the page.
 */
#include "home_pages/chapter_scroll_rect.h"

#include <cmath>

#include "engine/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace home_pages {

int ChapterScrollRect::PageAt(float contentX) {
  // Pages lie towards negative x, hence the absolute value: -1300 is page 2. Halfway points go to
  // the even page, so -325 gives 0 and -975 gives 2.
  return static_cast<int>(std::nearbyint(std::abs(contentX) / kPageWidth));  // default rounding: ties to even
}

void ChapterScrollRect::OnEndDrag(engine::ui::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  // Ends a slide left from an earlier snap, which would otherwise keep moving the content.
  if (engine::ui::RectTransform* rt = content()) engine::tween::Kill(rt->transform());
  _isDropOver = true;
}

void ChapterScrollRect::Update() {
  if (!_isDropOver || std::abs(velocity().x) >= kSnapSpeed) return;
  engine::ui::RectTransform* rt = content();
  // Cleared before the null check, so one drag leads to at most one snap attempt.
  _isDropOver = false;
  // Remaining inertia would pull against the slide.
  StopMovement();
  if (!rt) return;
  const int index = PageAt(rt->transform()->localPosition.x);
  // The content may be destroyed during the slide, so the callback checks this reference before
  // reading the position.
  engine::Ref<engine::ui::RectTransform> target = rt;
  engine::tween::LocalMoveX(rt->transform(), static_cast<float>(index) * -kPageWidth, kSnapDuration)
      .OnComplete([this, target] {
        if (engine::ui::RectTransform* moved = target.Get()) _index = PageAt(moved->transform()->localPosition.x);
      });
}

}  // namespace home_pages
