/*
 * Drops a tap while either page layer is occupied, before looking at the bound action, and
 * activates the marker before punching its rotation.
 */
#include "home_ui/tip_trigger.h"

#include "engine/tween/tweens.h"
#include "framework/ui_manager.h"
#include "home_ui/home_pages_state.h"

namespace home_ui {

void TipTrigger::RayClick() {
  if (!PageGroupEmpty(framework::UIGroupName::PopPage) || !PageGroupEmpty(framework::UIGroupName::Fixed)) return;
  if (Click) Click();
}

void TipTrigger::ShowAnim() {
  gameObject()->SetActive(true);
  engine::tween::PunchRotation(transform(), 30.0f, 0.3f, 3, 3.0f);
}

}  // namespace home_ui
