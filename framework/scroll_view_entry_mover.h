#pragma once
// ScrollViewEntryMover: lifts one entry of a vertical list one place up, animated. Two empty
// rectangles stand in for the entry while it moves: "Target" grows above the entry that was above
// it, "Origin" shrinks where it was, and the entry itself floats over the list (in the viewport)
// until "Target" is as tall as the entry; then the entry takes Target's place and OnUp reports
// (the entry now below it, the entry). A ranking list uses it to show a player climbing a place.
#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/event.h"

namespace framework {

class ScrollViewEntryMover : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> _moveTarget;
  engine::Ref<engine::ui::RectTransform> _viewPort;
  engine::Ref<engine::ui::RectTransform> _content;
  engine::Ref<engine::ui::ContentSizeFitter> _fitter;
  engine::Ref<engine::ui::VerticalLayoutGroup> _group;
  engine::Ref<engine::ui::ScrollRect> _rect;
  float _moveSpeed = 300;  // units per second
  Event<engine::ui::RectTransform*, engine::ui::RectTransform*> OnUp;

  void SetMoveTarget(engine::ui::RectTransform* target) { _moveTarget = target; }
  void MoveTargetUp();
  // Ends a lift at once, the entry in its new place, without OnUp.
  void StopMove();
  // The content scrolls down by the entry's height over 0.5 s.
  void ScrollUp();
  // Scrolls over 0.3 s so that the entry sits about the list's centre, when it lies below it.
  void SetTargetUpToCenter();
  void SetTargetToBottom();
  bool IsScaling() const { return _isScaling; }
  engine::ui::RectTransform* TargetLocator() const { return _rectTargetLocator.Get(); }
  engine::ui::RectTransform* OriginLocator() const { return _rectOriginLocator.Get(); }

 protected:
  void Update() override;

 private:
  void EnsureLocators();
  void SetHeight(engine::ui::RectTransform* rect, float height);
  void Relayout();
  void Recover(bool report);

  bool _isScaling = false;
  float _targetHeight = 0;
  float _originY = 0;
  engine::Ref<engine::ui::RectTransform> _rectTargetLocator;
  engine::Ref<engine::ui::RectTransform> _rectOriginLocator;
};

}  // namespace framework
