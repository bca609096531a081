#pragma once
// Button: raises onClick when a pointer that went down on it is released over it, unless a drag
// took the pointer away (a button inside a scroll view scrolls instead).
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // Clicks in code, with the same checks as a pointer click.
  void Press();
};

}  // namespace engine::ui
