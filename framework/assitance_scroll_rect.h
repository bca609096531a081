#pragma once
// The horizontal pager of the home's tabbed screens.
//   AssitanceScrollRect    a scroll view that reports each swipe when it ends: its direction,
//                          whether it was long (over half the view's width) and whether it was
//                          fast (under 0.1 s and at least 50 pixels);
//   ContentSlideRegulator  turns one page per long or fast swipe and glides the content onto the
//                          current page while it is not dragged;
//   Page                   marks one page of a paged view.
// The content holds the pages side by side, each as wide as the regulator's node, and is anchored
// at the horizontal centre of the view with its pivot on its left edge, so page i is in view at
// anchored x = -(i * width) - width / 2.
//
// Template fields: AssitanceScrollRect the ScrollRect fields; ContentSlideRegulator "scroll"
// (path of the AssitanceScrollRect), "sliderSpeed", "page" (the first page shown, 2 by default).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/ui/scroll_rect.h"
#include "framework/event.h"

namespace framework {

class AssitanceScrollRect : public engine::ui::ScrollRect {
 public:
  bool IsDragging = false;
  Event<> OnTouch;
  // (isSlideLeft, isDragLong, isFast)
  Event<bool, bool, bool> OnSlideEnd;

  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;

  // How a swipe of dx screen pixels held for holdTime seconds over a view of viewWidth pixels reads.
  struct Slide {
    bool isLeft;
    bool isLong;
    bool isFast;
  };
  static Slide ReadSlide(float dx, float holdTime, float viewWidth);

 private:
  float _startDragX = 0;
  float _endDragX = 0;
  float _holdTime = 0;
};

class ContentSlideRegulator : public engine::Component {
 public:
  engine::Ref<AssitanceScrollRect> _assistanceScroll;
  float _sliderSpeed = 10;

  int CurrentPageIndex() const { return _currentPageIndex; }
  // Sets the page and raises OnPageChange.
  void ChangePage(int page);
  bool IsDisplayFirstPage() const { return _currentPageIndex == 0; }
  bool IsDisplayLastPage() const;
  int PageCount() const;

  // (new page)
  Event<int> OnPageChange;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void HandleSlideEnd(bool isSlideLeft, bool isDragLong, bool isFast);

  int _currentPageIndex = 2;
  float _contentTargetPositionX = 0;
  std::string _scrollPath;
  Event<>::Token _touchToken = 0;
  Event<bool, bool, bool>::Token _slideToken = 0;
};

class Page : public engine::Component {
 public:
  virtual void Activate() {}
};

// A scroll view inside another one. Each drag belongs to one of the two, decided when it starts
// from the way the pointer has moved since it went down: a vertical view takes mostly vertical
// drags and a horizontal one mostly horizontal drags; every other drag goes to the parent view.
// (Mouse drags are read the same way as touches.) Template fields: the ScrollRect fields, plus
// "parentScroll" (path; the nearest scroll view above when empty).
class SayChildScrollRect : public engine::ui::ScrollRect {
 public:
  engine::Ref<engine::ui::ScrollRect> _parentScroll;
  bool IsVertical = false;
  // Raised at the end of a drag this view owned, before the toolkit's drag end.
  Event<> OnDragEnd;

  bool OwnsDrag() const { return _isSelf; }
  // Whether a drag that has moved by delta belongs to a view of that direction.
  static bool BelongsToSelf(bool isVertical, engine::Vec2 delta);

  void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override;
  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::ui::ScrollRect* Parent();
  bool _isSelf = true;
  std::string _parentPath;
};

}  // namespace framework
