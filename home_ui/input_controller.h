#pragma once
// The home's input: an abstract source with the steering direction of the frame, the phone source
// (the main HUD's joystick and taps on building markers) and the keyboard source (never selected),
// and the home element's input controller that owns and steps the source.
#include <memory>

#include "engine/math.h"
#include "framework/element_components.h"

namespace engine {
class Camera;
}

namespace home_ui {

class Home;

class InputAbstract {
 public:
  explicit InputAbstract(engine::Camera* camera) { (void)camera; }
  virtual ~InputAbstract() = default;
  // The steering direction of the current frame, length at most 1.
  engine::Vec2 Direction;
  virtual void Update() = 0;
  virtual void Start() = 0;
};

// The joystick of the open main HUD, and taps on TipTrigger markers through the home's camera.
class PhoneInput : public InputAbstract {
 public:
  using InputAbstract::InputAbstract;
  void Update() override;
  void Start() override {}
};

// Keyboard axes "Horizontal" and "Vertical", normalised like the joystick.
class WindowsInput : public InputAbstract {
 public:
  using InputAbstract::InputAbstract;
  void Update() override;
  void Start() override {}
};

// A tap at a screen point (window pixels): the TipTrigger under it, seen through the camera, gets
// RayClick. True when one was found.
bool ClickMarkerAt(engine::Camera* camera, engine::Vec2 screenPoint);

// The home's steering: the on-screen joystick, and on this desktop build (a keyboard is there)
// the keys as well, which win while one is held.
class InputController : public framework::ElementBehavior<Home> {
 public:
  std::unique_ptr<InputAbstract> Input;
  std::unique_ptr<InputAbstract> Keyboard;  // WindowsInput on the desktop build

  // This frame's steering, length at most 1.
  engine::Vec2 Direction() const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool _started = false;
};

}  // namespace home_ui
