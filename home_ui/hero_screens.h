#pragma once
// The hero screens' template components: the hero page and its rows, the info and level-up panel,
// the property and unlock pages (with the battle screens' attribute row and popup they reuse), and
// the home tutorial.
namespace home_ui {

void RegisterHeroScreenComponents();

}  // namespace home_ui
