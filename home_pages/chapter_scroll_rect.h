#pragma once
// ChapterScrollRect: a scroll view of horizontal pages 650 units wide. When a drag ends it waits
// until the content has slowed below 800 units a second, then slides the content to the nearest
// page (0.3 s) and remembers that page's index.
#include "engine/ui/scroll_rect.h"

namespace home_pages {

class ChapterScrollRect : public engine::ui::ScrollRect {
 public:
  static constexpr float kPageWidth = 650;
  static constexpr float kSnapSpeed = 800;
  static constexpr float kSnapDuration = 0.3f;

  void OnEndDrag(engine::ui::PointerEventData& e) override;

  // The page reached by the last snap.
  int Index() const { return _index; }
  bool SnapPending() const { return _isDropOver; }
  // The page nearest to a content x (ties to the even page).
  static int PageAt(float contentX);

 protected:
  void Update() override;

 private:
  bool _isDropOver = false;
  int _index = 0;
};

}  // namespace home_pages
