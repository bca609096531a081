#pragma once
// Registers the home pages' components with the template registry under their class names
// ("HomeSettingPage", "SwitchButton", "RatingStarDialog", ...), so their pages and dialogs can be
// JSON templates. Safe to call more than once; the home scene's builder calls it.
namespace home_pages {

void RegisterHomePagesComponents();

}  // namespace home_pages
