#pragma once
// The icon contact sheet: every icon of assets/icons/index.json drawn white on dark cells in a
// labelled grid, one block a group, then the world's pictures as the game draws them from their
// templates (every monster by family and kind, every hero, weapon and home-map building), each
// labelled in full (goods with their names), saved as one PNG, so the whole set can be reviewed at
// a glance (`game --headless --icons FILE.png`).
#include <string>

namespace tools {

// Draws the sheet offscreen and saves it; false (logged) when the list is missing or the picture
// cannot be drawn or saved.
bool SaveIconContactSheet(const std::string& pngPath);

}  // namespace tools
