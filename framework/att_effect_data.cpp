/*
 * Builds the one-line text of an effect entry from its id, value and type name.
 */
#include "framework/att_effect_data.h"

#include <charconv>

namespace framework {

namespace {

// The shortest text that reads back as the same float ("10", "2.5", "-0.1").
std::string FloatText(float value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string must end at result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

const char* TypeName(AttEffectData::ViewDataType type) {
  switch (type) {
    case AttEffectData::ViewDataType::Fixed:
      return "Fixed";
    case AttEffectData::ViewDataType::Percentage:
      return "Percentage";
  }
  // Reached when an integer other than 0 or 1 was cast to the type.
  return "Unknown";
}

}  // namespace

std::string AttEffectData::ToString() const {
  return "AttID:" + std::to_string(AttID) + " Value:" + FloatText(Value) + " Type:" + TypeName(Type);
}

}  // namespace framework
