/*
 * Passes requests on to the home HUD, looked up afresh on every call so that no pointer to a
 * closed page is kept; callers must expect a null transform.
 */
#include "home_pages/offer_hud.h"

#include "framework/ui_manager.h"
#include "home_ui/home_main_ui.h"

namespace home_pages {
namespace {

home_ui::HomeMainUI* Hud() {
  framework::UIManager* pages = framework::UIManager::Instance();
  return pages ? dynamic_cast<home_ui::HomeMainUI*>(pages->GetOpened(framework::UIName::HomeMainUI)) : nullptr;
}

}  // namespace

void RefreshHudButtons() {
  if (home_ui::HomeMainUI* hud = Hud()) hud->SetUnlockButtonState();
}

engine::Transform* HudHeroBagTransform() {
  home_ui::HomeMainUI* hud = Hud();
  return hud ? hud->HeroBagTransform() : nullptr;
}

}  // namespace home_pages
