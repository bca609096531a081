#pragma once
// Selectable: base of the controls a pointer operates (Button, Toggle, Slider). It tracks whether
// it is pressed and tints its target graphic by state (normal, pressed, disabled). A control
// reacts only while it is interactable and every CanvasGroup above it is interactable.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void setInteractable(bool v);
  // interactable, and allowed by every CanvasGroup above.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_ && inside_; }
  State currentState() const;

  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* g);
  Transition transition = Transition::ColorTint;
  ColorBlock colors;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  // Fields: interactable, transition ("None" / "ColorTint"), targetGraphic (path from this node),
  // normalColor, highlightedColor, pressedColor, disabledColor.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void ApplyState();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool inside_ = false;
  Ref<Graphic> target_;
  std::string targetPath_;
  State applied_ = State::Normal;
  bool appliedOnce_ = false;
  uint64_t seenGroups_ = 0;  // CanvasGroup::StateVersion at the last check
};

}  // namespace engine::ui
