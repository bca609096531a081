#pragma once
// Reading the render components' template fields: colours as "#RRGGBB[AA]" or [r, g, b(, a)] in 0..1,
// vectors as [x, y] or one number for both. Each returns false (and leaves out untouched) when the
// member is present but malformed, true when it is absent or read.
#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"

namespace engine {

bool ReadColorField(const nlohmann::json& j, const char* key, Color& out);
bool ReadVec2Field(const nlohmann::json& j, const char* key, Vec2& out);
bool ReadFloatField(const nlohmann::json& j, const char* key, float& out);
bool ReadIntField(const nlohmann::json& j, const char* key, int& out);
bool ReadBoolField(const nlohmann::json& j, const char* key, bool& out);
// A colour value itself (not a member).
bool ParseColor(const nlohmann::json& v, Color& out);

}  // namespace engine
