#pragma once
// What the offer pages ask of the open home HUD (HomeMainUI); nothing without one.
namespace engine {
class Transform;
}

namespace home_pages {

// HomeMainUI.SetUnlockButtonState: the HUD refreshes its offer and feature buttons.
void RefreshHudButtons();
// HomeMainUI.HeroBagTransform: the HUD's hero bag button, the target of the bag page's flight.
engine::Transform* HudHeroBagTransform();

}  // namespace home_pages
