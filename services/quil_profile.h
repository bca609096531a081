#pragma once
// QuilProfile: the player's small key-value profile (today the remove-ads flag "ADRemoved"), kept as
// one JSON object text in the store ("QuilProfile_LocalJson", first {"init":false}) and uploaded
// whole through the user system after every change. At sign-in the web service's copy replaces it.
//
// QuilProfileUnit is the map behind it, in the order keys were first added. Values are typed from
// their text: "true"/"false" (any case) a bool, a 32-bit decimal an int, a decimal number a float,
// anything else text; so the JSON string "12" reads as the int 12 and the number 1.0 as the int 1.
// Get<T> of a value of another type gives T's zero value with the error "Parse error. check type".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/persistence_data.h"

namespace services {

class QuilProfileUnit {
 public:
  using Value = std::variant<bool, int32_t, float, std::string>;

  QuilProfileUnit() = default;
  // Empty for a null or empty text, and (logged) for a text that is not a JSON object.
  explicit QuilProfileUnit(std::string_view json);

  // The value as T; the default when the key is missing (warning), T's zero value when the value
  // has another type (error).
  template <class T>
  T Get(std::string_view key, T defaultValue) const {
    const Value* value = Find(key);
    if (!value) {
      WarnMissing(key);
      return defaultValue;
    }
    return ParseByJson<T>(*value);
  }
  template <class T>
  void Set(std::string_view key, T value) {
    Put(key, Value(std::in_place_type<Stored<T>>, std::move(value)));
  }

  // The compact JSON object, keys in map order.
  std::string DicToJsonString() const;
  const std::vector<std::pair<std::string, Value>>& KeyToObj() const { return _keyToObj; }

  // The typing rule of one value text.
  static Value JsonToObj(std::string_view text);

 private:
  template <class T>
  using Stored = std::conditional_t<std::is_same_v<T, const char*> || std::is_same_v<T, std::string_view>, std::string, T>;

  template <class T>
  static T ParseByJson(const Value& value) {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    ReportParseError();
    return T{};
  }
  const Value* Find(std::string_view key) const;
  void Put(std::string_view key, Value value);
  static void WarnMissing(std::string_view key);
  static void ReportParseError();

  std::vector<std::pair<std::string, Value>> _keyToObj;
};

class QuilProfile {
 public:
  static constexpr const char* InitKey = "init";
  static constexpr const char* LocalJsonKey = "QuilProfile_LocalJson";
  static constexpr const char* DefaultJson = R"({"init":false})";

  static bool IsInit();
  // Replaces the whole profile with the text (stored as given); nothing is uploaded.
  static void UpdateLocalJsonData(const std::string& json);
  template <class T>
  static T Get(std::string_view key, T defaultValue) {
    return Unit().Get<T>(key, std::move(defaultValue));
  }
  // Sets the value, stores the whole profile and uploads it.
  template <class T>
  static void Set(std::string_view key, T value) {
    LogSave(key, ToText(value));
    Unit().Set<T>(key, std::move(value));
    SaveAndUpload();
  }
  // The stored text.
  static std::string LocalJson();

 private:
  static QuilProfileUnit& Unit();
  static void SaveAndUpload();
  static void LogSave(std::string_view key, const std::string& value);
  static std::string ToText(bool value) { return value ? "True" : "False"; }
  static std::string ToText(int32_t value) { return std::to_string(value); }
  static std::string ToText(float value);
  static std::string ToText(const char* value) { return value ? std::string(value) : std::string(); }
  static std::string ToText(const std::string& value) { return value; }
};

}  // namespace services
