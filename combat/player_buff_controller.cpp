/*
 * Links each buff's countdown to its removal: enabling installs the time-out callbacks, the
 * per-frame step advances the timers, and disabling swaps in callbacks that do nothing.
 */
#include "combat/player_buff_controller.h"

#include "combat/buff_module.h"
#include "combat/main_player.h"
#include "engine/time.h"

namespace combat {

void PlayerBuffController::OnInit() {
  _buffModule = Context ? Context->BuffModule.get() : nullptr;
  if (isActiveAndEnabled()) OnEnable();
}

void PlayerBuffController::OnEnable() {
  if (!_buffModule) return;
  for (auto& item : _buffModule->BuffContainer.Buffs) {
    item->Timer->OnTimeOut = [this](PlayerBuffItem* timedOut) {
      if (_buffModule && timedOut && timedOut->Data) _buffModule->RemoveBuff(*timedOut->Data);
    };
  }
}

void PlayerBuffController::OnDisable() {
  if (!_buffModule) return;
  // Replaces the lambda that holds this, so a timer running out later no longer reaches the
  // disabled controller.
  for (auto& item : _buffModule->BuffContainer.Buffs) item->Timer->OnTimeOut = [](PlayerBuffItem*) {};
}

void PlayerBuffController::Step() {
  if (!enabled() || !_buffModule) return;
  const float dt = engine::Time::deltaTime();
  for (auto& item : _buffModule->BuffContainer.Buffs) item->Timer->TickTime(dt);
}

}  // namespace combat
