/*
 * Turns touch, joystick and keyboard input into two axes, and the axes into the hero's velocity,
 * footstep sound and arrow. PlayerInputController activates the control that fits the stored mode;
 * that control's Step writes the axes in InputModel, and PlayerMove and PlayerMoveArrowView read
 * them. A control therefore has to step before these two for a press to act in the same frame. The
 * joystick's direction lives in the JoystickUI singleton and stays there until a drag ends or
 * ResetState clears it.
 */
#include "combat/player_input.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/att_helper.h"
#include "combat/main_player.h"
#include "engine/input.h"
#include "engine/json_value.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/screen.h"
#include "engine/time.h"
#include "engine/ui/node_path.h"
#include "framework/audio_manager.h"

namespace combat {
namespace {

engine::Vec2 Clamped(engine::Vec2 v, float length) {
  const float l = v.Length();
  // Only shortens: (3, 4) clamped to 1 becomes (0.6, 0.8), and a vector within the limit comes
  // back unchanged.
  return l > length && l > 0 ? v * (length / l) : v;
}

const engine::Pointer* PrimaryPointer() {
  const auto& pointers = engine::Input::pointers();
  // Further fingers are ignored. The result points into the engine's list, so use it within the
  // current step and do not store it.
  return pointers.empty() ? nullptr : &pointers.front();
}

}  // namespace

// ---- JoystickUI ----

float JoystickUI::CanvasUnitsPerPixel() {
  const int w = engine::Screen::width();
  // A screen 540 pixels wide gives 2 units per pixel. A width of 0 falls back to 1 instead of
  // dividing by zero.
  return w > 0 ? 1080.0f / static_cast<float>(w) : 1.0f;
}

void JoystickUI::OnPointerDown(engine::Vec2 screen) {
  _pressed = true;
  // OnDrag measures the knob from this point, so a press has to come before a drag.
  _ring = screen * CanvasUnitsPerPixel();
  _knob = {};
  _target = _joystickTransparency;
}

void JoystickUI::OnBeginDrag() {
  _dragging = true;
  _target = _joystickTransparency;
}

void JoystickUI::OnDrag(engine::Vec2 screen) {
  // The distance sets the speed as well as the direction: a finger 50 units to the right gives
  // (0.5, 0), and one 250 units away leaves the knob at 100 and gives (1, 0).
  _knob = Clamped(screen * CanvasUnitsPerPixel() - _ring, kKnobRadius);
  JoystickDir = Clamped(_knob / kKnobRadius, 1);
}

void JoystickUI::OnEndDrag() { ResetState(); }

void JoystickUI::OnPointerUp() {
  _pressed = false;
  _target = 0;
}

void JoystickUI::ResetState() {
  _dragging = false;
  _knob = {};
  JoystickDir = {};
  _target = 0;
}

void JoystickUI::OnPointerDown(engine::ui::PointerEventData& e) {
  if (PollInput) OnPointerDown(e.position);
}
void JoystickUI::OnPointerUp(engine::ui::PointerEventData&) {
  if (!PollInput) return;
  // Ending the drag here clears the direction as the finger lifts, even if the end-drag event
  // comes later; that event then finds _dragging false and does nothing.
  if (_dragging) OnEndDrag();
  if (_pressed) OnPointerUp();
}
void JoystickUI::OnBeginDrag(engine::ui::PointerEventData& e) {
  // A drag whose press was not taken here has no ring position to measure from.
  if (!PollInput || !_pressed) return;
  OnBeginDrag();
  // The finger has already moved when a drag begins, so that offset is applied at once.
  OnDrag(e.position);
}
void JoystickUI::OnDrag(engine::ui::PointerEventData& e) {
  if (PollInput && _pressed) OnDrag(e.position);
}
void JoystickUI::OnEndDrag(engine::ui::PointerEventData&) {
  if (PollInput && _dragging) OnEndDrag();
}

void JoystickUI::Deserialize(const nlohmann::json& data) {
  // The present values serve as defaults for fields the template leaves out.
  _ringPath = engine::JsonValue(data, "ring", _ringPath);
  _knobPath = engine::JsonValue(data, "knob", _knobPath);
  _joystickTransparency = engine::JsonValue(data, "transparency", _joystickTransparency);
}

void JoystickUI::Update() {
  // The ring and the knob fade towards their opacity over kFadeSeconds, on real time (a paused
  // battle still lets go of its joystick).
  const float step = _joystickTransparency / kFadeSeconds * engine::Time::unscaledDeltaTime();
  // The min and max stop the fade exactly at its target. With 0.9 over 0.5 s the rate is 1.8 per
  // second, or 0.03 in a frame of 1/60 s.
  _opacity = _opacity < _target ? std::min(_target, _opacity + step) : std::max(_target, _opacity - step);
  Draw();
}

void JoystickUI::Draw() {
  // The search is repeated on each draw until the ring's rect is found, then the kept references
  // are used.
  if (!_ringRect) {
    if (engine::GameObject* ring = engine::ui::FindRelative(gameObject(), _ringPath)) {
      _ringRect = ring->GetComponent<engine::ui::RectTransform>();
      _ringImage = ring->GetComponent<engine::ui::Graphic>();
    }
    if (engine::GameObject* knob = engine::ui::FindRelative(gameObject(), _knobPath)) {
      _knobRect = knob->GetComponent<engine::ui::RectTransform>();
      _knobImage = knob->GetComponent<engine::ui::Graphic>();
    }
  }
  if (engine::ui::RectTransform* ring = _ringRect.Get()) ring->setAnchoredPosition(_ring);
  // This is an offset from the ring, so the knob has to be a child of the ring, as in the default
  // path.
  if (engine::ui::RectTransform* knob = _knobRect.Get()) knob->setAnchoredPosition(_knob);
  for (engine::ui::Graphic* g : {_ringImage.Get(), _knobImage.Get()})
    if (g) g->setAlpha(_opacity);
}

// ---- PlayerInputDirectControl ----

engine::Transform* PlayerInputDirectControl::PointTransform() const {
  return Context ? Context->transform()->Find("Point") : nullptr;
}

void PlayerInputDirectControl::Step() {
  if (!enabled() || !Context) return;
  // Runs before the phase tests, so the frame of the press only places the marker and dragging
  // starts on the next. On release, StopMoveInput comes later and zeroes the marker before the
  // direction is read.
  if (_isTouching) UpdateInputPoint();
  const engine::Pointer* p = PrimaryPointer();
  if (p && p->phase == engine::PointerPhase::Began) StartMoveInput();
  if (p && (p->phase == engine::PointerPhase::Ended || p->phase == engine::PointerPhase::Canceled)) StopMoveInput();
  const engine::Vec2 d = GetCurrentDirection();
  Context->InputModel->XAxis = d.x;
  Context->InputModel->YAxis = d.y;
}

void PlayerInputDirectControl::UpdateInputPoint() {
  engine::Transform* point = PointTransform();
  const engine::Pointer* p = PrimaryPointer();
  if (!point || !p) return;
  // The pointer's movement as mouse axes (0.1 per pixel).
  const float ax = p->delta.x * 0.1f, ay = p->delta.y * 0.1f;
  // A jump of more than 100 pixels in one frame is dropped whole: 120 pixels give 12, and 144 is
  // over 100.
  if (ax * ax + ay * ay > 100) return;
  const float dt = engine::Time::deltaTime();
  engine::Vec2 local = point->localPosition + engine::Vec2{ax, ay} * (dt * _pointMoveSpeed);
  // At 1/60 s per frame, 50 pixels move the marker by 5 x 1.5 / 60 = 0.125, so eight such frames
  // reach the edge and further ones only slide it along the circle.
  local = Clamped(local, _moveRadius);
  point->localPosition = local;
  const engine::Vec2 up = UnitOrZero(local);
  // Degrees, with 0 pointing up and positive angles counter-clockwise: a marker to the right gives
  // -90. At the centre there is no direction, so the last rotation stays.
  if (up.SqrLength() > 0) point->localRotation = std::atan2(-up.x, up.y) * 57.29577951308232f;
}

void PlayerInputDirectControl::StartMoveInput() {
  _isTouching = true;
  if (engine::Transform* point = PointTransform()) {
    point->gameObject()->SetActive(true);
    point->localPosition = {};
  }
}

void PlayerInputDirectControl::StopMoveInput() {
  _isTouching = false;
  if (engine::Transform* point = PointTransform()) {
    point->gameObject()->SetActive(false);
    // GetCurrentDirection looks at the marker's position, not at _isTouching, so this reset is
    // what stops the hero.
    point->localPosition = {};
  }
}

engine::Vec2 PlayerInputDirectControl::GetCurrentDirection() const {
  const engine::Transform* point = PointTransform();
  // Compares squared lengths: a marker at 0.3 has 0.09 and gives no direction, while one at 0.4
  // has 0.16 and gives a full unit vector.
  if (!point || point->localPosition.SqrLength() < _minSqr) return {};
  return UnitOrZero(point->localPosition);
}

// ---- PlayerInputJoystickControl ----

void PlayerInputJoystickControl::Step() {
  if (!enabled() || !Context) return;
  JoystickUI* joystick = JoystickUI::IsInited() ? JoystickUI::Instance() : nullptr;
  // With no joystick the direction is zero, which still lets the keyboard steer below.
  const engine::Vec2 dir = joystick ? joystick->JoystickDir : engine::Vec2{};
  Context->InputModel->XAxis = dir.x;
  Context->InputModel->YAxis = dir.y;
  // The desktop build has a keyboard: held keys steer, the joystick otherwise.
  if (dir.SqrLength() == 0) PlayerInputEditorControl::Update(*Context);
}

void PlayerInputJoystickControl::OnDisable() {
  // The direction outlives this control, so without a reset the last drag would steer again on the
  // next enable.
  if (JoystickUI::IsInited() && !JoystickUI::IsQuiting()) JoystickUI::Instance()->ResetState();
}

// ---- PlayerInputController ----

void PlayerInputController::HandleInput() {
  if (!Context) return;
  // Both controls must exist on the hero, as they are used without a null test; the joystick's UI
  // and the arrow may be absent.
  auto* direct = Get<PlayerInputDirectControl>();
  auto* joystick = Get<PlayerInputJoystickControl>();
  auto* arrow = Context->Views().Contains<PlayerMoveArrowView>() ? Context->GetView<PlayerMoveArrowView>() : nullptr;
  JoystickUI* ui = JoystickUI::IsInited() ? JoystickUI::Instance() : nullptr;
  const InputMode mode = Context->InputModel->GetInputMode();
  if (mode == InputMode::Direct) {
    direct->Activate();
    joystick->Deactivate();
    if (ui) ui->gameObject()->SetActive(false);
    if (arrow) arrow->gameObject()->SetActive(false);
  } else if (mode == InputMode::Joystick) {
    direct->Deactivate();
    joystick->Activate();
    if (ui) ui->gameObject()->SetActive(true);
    if (arrow) arrow->gameObject()->SetActive(true);
  }
}

void PlayerInputController::OnEnable() {
  if (!Context || !Context->InputModel) return;
  if (_token == 0) _token = Context->InputModel->OnInputModeChange.Add([this](InputMode) { HandleInput(); });
  // The mode may have changed while this was disabled, so it is applied now and not only at the
  // next change.
  HandleInput();
}

void PlayerInputController::OnDisable() {
  if (!Context || !Context->InputModel) return;
  Context->InputModel->OnInputModeChange.Remove(_token);
  _token = 0;
  Get<PlayerInputDirectControl>()->Deactivate();
  Get<PlayerInputJoystickControl>()->Deactivate();
  if (JoystickUI::IsInited() && !JoystickUI::IsQuiting()) JoystickUI::Instance()->gameObject()->SetActive(false);
}

// ---- PlayerInputEditorControl ----

void PlayerInputEditorControl::Update(MainPlayer& hero) {
  engine::Vec2 v;
  // With opposite keys held, up wins over down, and left over right.
  if (engine::Input::GetKey(engine::Key::W) || engine::Input::GetKey(engine::Key::Up))
    v.y = 1;
  else if (engine::Input::GetKey(engine::Key::S) || engine::Input::GetKey(engine::Key::Down))
    v.y = -1;
  if (engine::Input::GetKey(engine::Key::A) || engine::Input::GetKey(engine::Key::Left))
    v.x = -1;
  else if (engine::Input::GetKey(engine::Key::D) || engine::Input::GetKey(engine::Key::Right))
    v.x = 1;
  // W with D gives (1, 1), shortened to about (0.71, 0.71), so the diagonal is no faster than a
  // straight line.
  v = Clamped(v, 1);
  hero.InputModel->XAxis = v.x;
  hero.InputModel->YAxis = v.y;
}

// ---- PlayerMove ----

void PlayerMove::OnInit() { RefreshLocalData(); }

void PlayerMove::StartSetDefaultMoveSpeed() {
  battle::AttGroup& att = battle::AttGroup::Require();
  // Has to be read before ResetValue clears it. Call this once per run: a second call would take
  // whatever value is left by then as the default.
  _defaultMoveSpeed = att.MoveSpeed.Value();
  att.MoveSpeed.ResetValue(0);
  RefreshLocalData();
}

void PlayerMove::RefreshLocalData() {
  const battle::AttGroup* att = battle::AttGroup::Instance();
  const int bonus = att ? att->MoveSpeed.Value() : 0;
  _moveSpeed = battle::AttHelper::GetTrueMoveSpeed(static_cast<float>(bonus + _defaultMoveSpeed));
}

void PlayerMove::OnEnable() {
  if (!Context) return;
  RefreshLocalData();
  if (_token == 0) {
    if (battle::AttGroup* att = battle::AttGroup::Instance())
      _token = att->MoveSpeed.OnValueChange.Add([this](int, int) { RefreshLocalData(); });
  }
}

void PlayerMove::OnDisable() {
  if (!Context) return;
  if (_token != 0 && battle::AttGroup::IsInited() && !battle::AttGroup::IsQuiting())
    battle::AttGroup::Instance()->MoveSpeed.OnValueChange.Remove(_token);
  _token = 0;
  if (framework::AudioManager::IsInited() && !framework::AudioManager::IsQuiting())
    framework::AudioManager::Instance()->StopLoopSound();
  // Step does nothing once disabled, so a body left with its velocity would keep sliding.
  if (Context->Rigidbody2D) Context->Rigidbody2D->setVelocity({});
}

void PlayerMove::Step() {
  if (!enabled() || !Context) return;
  const PlayerInputModel& input = *Context->InputModel;
  framework::AudioManager* audio = framework::AudioManager::IsInited() ? framework::AudioManager::Instance() : nullptr;
  if (input.HaveInputDirection()) {
    if (audio) {
      if (!_clipLoaded) {
        // Set before the lookup, so a missing clip is asked for once and not on every frame.
        _clipLoaded = true;
        _clip = engine::Audio::Get().Clip(_clipMove);
      }
      // Starting the loop only when another clip is playing keeps the footsteps from restarting
      // each frame.
      if (_clip && audio->LoopClip() != _clip) audio->PlayLoopSound(_clip);
    }
    if (Context->Rigidbody2D) Context->Rigidbody2D->setVelocity({input.XAxis * _moveSpeed, input.YAxis * _moveSpeed});
  } else {
    if (audio) audio->StopLoopSound();
    // Written on every step without input, so a push from a contact does not leave the hero
    // drifting.
    if (Context->Rigidbody2D) Context->Rigidbody2D->setVelocity({});
  }
}

// ---- PlayerMoveArrowView ----

engine::GameObject* PlayerMoveArrowView::ArrowDisplay() const {
  engine::Transform* t = transform()->Find("Arrow");
  return t ? t->gameObject() : nullptr;
}

void PlayerMoveArrowView::Step() {
  if (!enabled() || !Context) return;
  const PlayerInputModel& input = *Context->InputModel;
  engine::GameObject* arrow = ArrowDisplay();
  if (!arrow) return;
  const bool show = input.HaveInputDirection();
  if (arrow->activeSelf() != show) arrow->SetActive(show);
  // Same convention as the direct control's marker: axes of (-1, 0) turn the arrow by 90 degrees.
  // A hidden arrow keeps its last rotation.
  if (show) arrow->transform()->setRotation(std::atan2(-input.XAxis, input.YAxis) * 57.29577951308232f);
}

}  // namespace combat
