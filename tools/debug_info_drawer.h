#pragma once
// DebugInfoDrawer: helpers for quick debug rows on the immediate-mode GUI: a titled row of value
// buttons at a fixed height per title (50 for the first title, 25 more for each new one), and debug
// lines between world points. Nothing in the game calls them; they serve ad-hoc debugging.
#include <map>
#include <string>
#include <vector>

#include "engine/math.h"

namespace tools {

class DebugInfoDrawer {
 public:
  static constexpr float DefaultSpaceY = 50;
  static constexpr float AddtiveSpace = 25;

  // Inside a GUI pass: the title in red, then one button per value (150 x 50); pressing does nothing.
  static void ButtonHorizontal(const std::string& title, const std::vector<std::string>& drawParams);
  // The title's stored height, or a new one for a new title.
  static float GetSpace(const std::string& title);
  // Inside a GUI pass: a line between two world points over the game (through the main camera).
  static void DrawLine(engine::Vec2 from, engine::Vec2 to, bool debugDraw);

 private:
  static std::map<std::string, float>& TitleToSpace();
};

}  // namespace tools
