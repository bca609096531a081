#include "home_ui/input_controller.h"

#include <array>
#include <span>

#include "engine/input.h"
#include "engine/ui/event_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "framework/ui_manager.h"
#include "home_ui/home.h"
#include "home_ui/home_joystick_ui.h"
#include "home_ui/home_main_ui.h"
#include "home_ui/tip_trigger.h"

namespace home_ui {

namespace {

engine::Vec2 ClampToUnit(engine::Vec2 d) { return d.SqrLength() > 1.0f ? d.Normalized() : d; }

// A press belongs to the map only where the map shows through: on the joystick's full-screen area
// or where no UI takes raycasts. A press on a button, a page, a dialog or the tutorial's mask is
// the UI's, so a marker behind it stays shut.
bool PressTakenByUI(engine::Vec2 screenPoint) {
  engine::ui::EventSystem* events = engine::ui::EventSystem::Existing();
  if (!events) return false;
  const engine::ui::RaycastResult hit = events->Raycast(screenPoint);
  if (!hit.isValid()) return false;
  engine::GameObject* receiver = engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerDownHandler>(hit.gameObject);
  return !(receiver && receiver->GetComponent<HomeJoystickUI>());
}

}  // namespace

void PhoneInput::Update() {
  engine::Vec2 d;
  framework::UIManager* pages = framework::UIManager::Instance();
  if (auto* hud = pages ? dynamic_cast<HomeMainUI*>(pages->GetOpened(framework::UIName::HomeMainUI)) : nullptr) {
    if (HomeJoystickUI* joystick = hud->Joystick.Get()) d = joystick->JoystickDir;
  }
  Direction = ClampToUnit(d);
}

void WindowsInput::Update() {
  Direction = ClampToUnit({engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")});
}

bool ClickMarkerAt(engine::Camera* camera, engine::Vec2 screenPoint) {
  engine::Physics2D* physics = engine::Physics2D::Current();
  if (!camera || !physics) return false;
  const engine::Vec2 world = camera->ScreenToWorldPoint(screenPoint);
  std::array<engine::Collider2D*, 16> hits{};
  const int n = physics->OverlapPoint(world, engine::kAllLayers, std::span<engine::Collider2D*>(hits));
  for (int i = 0; i < n; ++i) {
    if (TipTrigger* marker = hits[i]->gameObject()->GetComponent<TipTrigger>()) {
      marker->RayClick();
      return true;
    }
  }
  return false;
}

void InputController::OnEnable() {
  engine::Camera* camera = Context ? Context->PlayerCamera.Get() : nullptr;
  Input = std::make_unique<PhoneInput>(camera);
  Keyboard = std::make_unique<WindowsInput>(camera);
  _started = false;
}

engine::Vec2 InputController::Direction() const {
  if (Keyboard && Keyboard->Direction.SqrLength() > 0) return Keyboard->Direction;
  return Input ? Input->Direction : engine::Vec2{};
}

void InputController::Update() {
  if (!Input) return;
  if (!_started) {
    _started = true;
    Input->Start();
    if (Keyboard) Keyboard->Start();
  }
  Input->Update();
  if (Keyboard) Keyboard->Update();
  // Taps on open map go to the building markers; the marker's own page test decides whether they act.
  for (const engine::InputEvent& e : engine::Input::frameEvents()) {
    if (e.type != engine::InputEvent::Type::PointerDown || e.pointerId > 1) continue;
    if (PressTakenByUI(e.position)) continue;
    ClickMarkerAt(Context ? Context->PlayerCamera.Get() : nullptr, e.position);
  }
}

}  // namespace home_ui
