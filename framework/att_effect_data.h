#pragma once
// AttEffectData: one effect entry of any table that grants stats (hero base rows and talents,
// equipment, props, weapons, upgrades, buffs, special actions). AttID 1 to 52 names an attribute
// of the hero's run attributes; 1000 and above names a special-action row. Value's meaning is set
// by the attribute's row (a flat amount or a percentage); Type only says how it is shown.
//
// It lives in the framework because the home's tables (heroes, equipment) carry these entries as
// well as the battle's, and both sides read them.
//
// In a config row: {"AttID": 5, "Value": 10, "Type": 0}.
#include <array>
#include <string>

namespace framework {

struct AttEffectData {
  enum class ViewDataType {
    Fixed = 0,       // shown as a number
    Percentage = 1,  // shown as a percentage
  };

  int AttID = 0;
  float Value = 0;
  ViewDataType Type = ViewDataType::Fixed;

  AttEffectData() = default;
  AttEffectData(int attId, float value, ViewDataType type = ViewDataType::Fixed)
      : AttID(attId), Value(value), Type(type) {}
  // From a three-integer vector: x the id, y the value, z the type.
  explicit AttEffectData(const std::array<int, 3>& xyz)
      : AttID(xyz[0]), Value(static_cast<float>(xyz[1])), Type(static_cast<ViewDataType>(xyz[2])) {}

  // "AttID:{0} Value:{1} Type:{2}", the type by its member name.
  std::string ToString() const;

  bool operator==(const AttEffectData&) const = default;

  template <class V>
  void VisitFields(V& v) {
    v("AttID", AttID);
    v("Value", Value);
    v("Type", Type);
  }
};

}  // namespace framework
