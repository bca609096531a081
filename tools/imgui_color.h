#pragma once
// The engine's colour as Dear ImGui's (for the developer windows, which include ImGui anyway).
#include <imgui.h>

#include "engine/math.h"

namespace tools {

inline ImVec4 ToIm(engine::Color c) { return ImVec4(c.r, c.g, c.b, c.a); }

}  // namespace tools
