#pragma once
// Steering the hero. Two control modes write the same two axes into PlayerInputModel:
//   joystick   JoystickUI shows a ring where the finger goes down; the knob's offset, up to the
//              ring's radius, gives a direction of length up to 1;
//   direct     the finger drags a marker inside a unit circle around the hero, and the hero runs
//              at full speed towards it once it is farther than sqrt(0.1).
// PlayerMove turns the axes into the body's velocity; PlayerMoveArrowView points an arrow along them.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "combat/player_models.h"
#include "engine/audio/audio_clip.h"
#include "engine/math.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/element_components.h"
#include "framework/mono_singleton.h"

namespace combat {

class MainPlayer;

// The on-screen joystick of the battle screen: its template ("ui/battle/Joystick") is a touch area
// under the battle screens, so a screen over the battle takes its own taps. A press on the area
// puts the ring there, a drag moves the knob, lifting ends it; the ring and the knob fade in and
// out over 0.5 s.
//
// Template fields: "ring" and "knob" (node paths from the area), "transparency" (their opacity
// while held).
class JoystickUI : public framework::MonoSingleton<JoystickUI>,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler,
                   public engine::ui::IBeginDragHandler,
                   public engine::ui::IDragHandler,
                   public engine::ui::IEndDragHandler {
 public:
  // The knob's largest offset from the ring's centre, canvas units (the canvas is 1080 wide).
  static constexpr float kKnobRadius = 100;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr const char* kTemplate = "ui/battle/Joystick";
  float _joystickTransparency = 0.9f;

  engine::Vec2 JoystickDir;  // length at most 1

  // The pointer handlers (screen pixels).
  void OnPointerDown(engine::Vec2 screen);
  void OnBeginDrag();
  void OnDrag(engine::Vec2 screen);
  void OnEndDrag();
  void OnPointerUp();
  // The same, as the UI's event system delivers them on the joystick's area.
  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
  void Deserialize(const nlohmann::json& data) override;
  // What the end of a drag does: knob back, no direction, faded out.
  void ResetState();

  engine::Vec2 RingCenter() const { return _ring; }
  engine::Vec2 KnobOffset() const { return _knob; }
  float Opacity() const { return _opacity; }
  bool IsDragging() const { return _dragging; }

  // Whether the joystick takes pointer events (true by default; a scripted player turns it off
  // and writes JoystickDir itself).
  bool PollInput = true;
  // The opacity the ring and the knob fade to.
  float TargetOpacity() const { return _target; }

 protected:
  void Update() override;

 private:
  static float CanvasUnitsPerPixel();
  void Draw();
  engine::Vec2 _ring;  // canvas units
  engine::Vec2 _knob;  // offset from the ring, canvas units
  float _opacity = 0;
  float _target = 0;
  std::string _ringPath = "Ring", _knobPath = "Ring/Knob";
  engine::Ref<engine::ui::RectTransform> _ringRect, _knobRect;
  engine::Ref<engine::ui::Graphic> _ringImage, _knobImage;
  bool _pressed = false;
  bool _dragging = false;
};

class PlayerInputDirectControl : public framework::ElementBehavior<MainPlayer> {
 public:
  float _minSqr = 0.1f;
  float _pointMoveSpeed = 1.5f;
  float _moveRadius = 1;

  // The per-frame step (the hero calls it): follows the press and writes the axes.
  void Step();
  void UpdateInputPoint();
  void StartMoveInput();
  void StopMoveInput();
  engine::Vec2 GetCurrentDirection() const;
  bool IsTouching() const { return _isTouching; }
  engine::Transform* PointTransform() const;

 private:
  bool _isTouching = false;
};

class PlayerInputJoystickControl : public framework::ElementBehavior<MainPlayer> {
 public:
  void Step();

 protected:
  void OnDisable() override;
};

class PlayerInputController : public framework::ElementBehavior<MainPlayer> {
 public:
  // Enables the control of the stored mode (and shows or hides the joystick and the arrow); any
  // other stored value leaves both controls as they are.
  void HandleInput();
  void Step() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  framework::Event<InputMode>::Token _token = 0;
};

// Keyboard steering for the desktop: W/S and A/D (or the arrows), clamped to length 1.
class PlayerInputEditorControl {
 public:
  static void Update(MainPlayer& hero);
};

class PlayerMove : public framework::ElementBehavior<MainPlayer> {
 public:
  int _defaultMoveSpeed = 100;
  float _moveSpeed = 2;
  std::string _clipMove = "HeroMove";  // the clip library's footsteps

  // Run start: the MoveSpeed attribute's value becomes the default speed and its base 0.
  void StartSetDefaultMoveSpeed();
  // (MoveSpeed value + default) x 0.019 world units per second.
  void RefreshLocalData();
  void Step();
  float MoveSpeed() const { return _moveSpeed; }

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  framework::Event<int, int>::Token _token = 0;
  engine::AudioClipRef _clip;
  bool _clipLoaded = false;
};

class PlayerMoveArrowView : public framework::ElementBehavior<MainPlayer> {
 public:
  void Step();
  engine::GameObject* ArrowDisplay() const;
};

}  // namespace combat
