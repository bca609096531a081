#pragma once
// Readers for the members of UI template entries: a missing or malformed member keeps the
// fallback, and a malformed one is reported on the console with the member's name.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"

namespace engine::ui {

// [x, y]
Vec2 ReadVec2(const nlohmann::json& data, const char* key, Vec2 fallback);
// "#RRGGBB", "#RRGGBBAA", a colour name ("red"), or [r, g, b, a] with 0..1 floats.
Color ReadColor(const nlohmann::json& data, const char* key, Color fallback);
float ReadFloat(const nlohmann::json& data, const char* key, float fallback);
int ReadInt(const nlohmann::json& data, const char* key, int fallback);
bool ReadBool(const nlohmann::json& data, const char* key, bool fallback);
std::string ReadString(const nlohmann::json& data, const char* key, const std::string& fallback);
// [left, right, top, bottom]
struct Padding;
void ReadPadding(const nlohmann::json& data, const char* key, Padding& out);

// Parses a colour text as above; false when it is neither a known name nor valid hex.
bool ParseColor(const std::string& text, Color& out);

}  // namespace engine::ui
