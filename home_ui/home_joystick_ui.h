#pragma once
// HomeJoystickUI: the main HUD's walking joystick. Pressing moves the base under the pointer inside
// its area; dragging moves the knob up to 100 units from the base's centre and sets JoystickDir
// (length at most 1); ending the drag re-centres the knob and zeroes the direction. The knob and base
// fade in while dragging and out when released.
//
// Template fields: "base" and "knob" (paths of child nodes; the base's parent is the area it moves in),
// "transparency" (the images' opacity while dragging, 0.9 by default).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/event_system.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace home_ui {

class HomeJoystickUI : public engine::Component,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
 public:
  static constexpr float kRadius = 100.0f;

  engine::Vec2 JoystickDir;
  float _joystickTransparency = 0.9f;

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;

  // Moves the knob to a local offset from the base's centre (clamped to the rim) and sets the
  // direction; the drag step and tests use it.
  void SetKnob(engine::Vec2 local);

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;

 private:
  void Fade(float alpha);
  engine::Ref<engine::GameObject> _joystickBg, _joystick;
  engine::Ref<engine::ui::Image> _joystickImage, _joystickBgImage;
  std::string _basePath = "Base", _knobPath = "Base/Knob";
};

}  // namespace home_ui
