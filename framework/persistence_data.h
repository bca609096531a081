#pragma once
// PersistenceData<T>: one value kept in the preference store under its own key. It is read once when
// created (or, when the key is missing, the default is written at once so the key exists from then on),
// served from memory afterwards, written through on every assignment, and raises
// OnValueChange(old, new) after every assignment, also when the value did not change.
//
// The full key is "PersistenceData_" + type tag + "_" + short key, with the tags
//   int32_t "System.Int32", bool "System.Boolean", std::string "System.String", float "System.Single".
// The same short key used with two types therefore gives two independent entries.
// Any other T logs "<type> is not support type." and keeps its value in memory only.
//
// Two instances bound to the same key do not see each other's assignments.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/event.h"
#include "framework/storage.h"

namespace framework {

template <class T>
struct PersistenceTypeTag {
  static constexpr bool kSupported = false;
};
template <>
struct PersistenceTypeTag<int32_t> {
  static constexpr bool kSupported = true;
  static constexpr std::string_view kTag = "System.Int32";
};
template <>
struct PersistenceTypeTag<bool> {
  static constexpr bool kSupported = true;
  static constexpr std::string_view kTag = "System.Boolean";
};
template <>
struct PersistenceTypeTag<std::string> {
  static constexpr bool kSupported = true;
  static constexpr std::string_view kTag = "System.String";
};
template <>
struct PersistenceTypeTag<float> {
  static constexpr bool kSupported = true;
  static constexpr std::string_view kTag = "System.Single";
};

namespace persistence_detail {
// "PersistenceData_{0}_{1}"
std::string FullKey(std::string_view typeTag, std::string_view shortKey);
// Logs "<readable type name> is not support type." as an error.
void ReportUnsupportedType(const std::type_info& type);
}  // namespace persistence_detail

template <class T>
class PersistenceData {
 public:
  // Handlers receive (old value, new value).
  Event<T, T> OnValueChange;

  PersistenceData(std::string key, T defaultValue)
      : _value(std::move(defaultValue)), _key(std::move(key)), fullKey_(GetKey()) {
    if (!CheckDataValid()) {
      persistence_detail::ReportUnsupportedType(typeid(T));
      return;
    }
    if (Storage::Instance().HasKey(fullKey_)) {
      _value = Read();
    } else {
      Save();
    }
  }

  PersistenceData(const PersistenceData&) = delete;
  PersistenceData& operator=(const PersistenceData&) = delete;

  // The value in memory; never touches the store.
  const T& Value() const { return _value; }

  // Writes through and raises OnValueChange(old, new).
  void Value(T value) {
    T old = std::exchange(_value, std::move(value));
    Save();
    OnValueChange.Invoke(old, _value);
  }

  // The short key given by the owner.
  const std::string& ShortKey() const { return _key; }

 private:
  static constexpr bool CheckDataValid() { return PersistenceTypeTag<T>::kSupported; }

  std::string GetKey() const {
    if constexpr (PersistenceTypeTag<T>::kSupported) {
      return persistence_detail::FullKey(PersistenceTypeTag<T>::kTag, _key);
    } else {
      return {};
    }
  }

  void Save() const {
    Storage& storage = Storage::Instance();
    if constexpr (std::is_same_v<T, int32_t>) {
      storage.SetInt(fullKey_, _value);
    } else if constexpr (std::is_same_v<T, bool>) {
      storage.SetBool(fullKey_, _value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      storage.SetString(fullKey_, _value);
    } else if constexpr (std::is_same_v<T, float>) {
      storage.SetFloat(fullKey_, _value);
    }
  }

  // Reads by the encoding of T with the neutral default; the constructor's default is not used.
  T Read() const {
    const Storage& storage = Storage::Instance();
    if constexpr (std::is_same_v<T, int32_t>) {
      return storage.GetInt(fullKey_, 0);
    } else if constexpr (std::is_same_v<T, bool>) {
      return storage.GetBool(fullKey_, false);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return storage.GetString(fullKey_, "");
    } else if constexpr (std::is_same_v<T, float>) {
      return storage.GetFloat(fullKey_, 0.0f);
    } else {
      return _value;
    }
  }

  T _value;
  std::string _key;
  std::string fullKey_;  // GetKey(), made once
};

}  // namespace framework
