#pragma once
// ConfigReader: fills C++ fields from one JSON document (a config row or a settings asset).
//
// A class lists its fields once, by name; the JSON keys are the field names:
//
//   struct WeaponData : IConfig {
//     int WeaponID = 0;
//     std::string Name;
//     float Attack = 0;
//     std::vector<int> Effects;
//     WeaponAttackMode AttackMode = WeaponAttackMode::Melee;   // enums are stored as numbers
//     int ID() const override { return WeaponID; }
//     CONFIG_FIELDS(WeaponID, Name, Attack, Effects, AttackMode)
//   };
//
// When a JSON key differs from the member name, write the visitor by hand instead of the macro:
//   template <class V> void VisitFields(V& v) { v("ID", Id); v("Name", Name); }
//
// Rules: a key missing from the document keeps the field's declared default; a key the class does
// not list is reported as a warning (keys starting with '_' are free for comments); a value of the
// wrong kind (text for a number, 2.5 for an int, a number out of range) is an error and the whole
// document is refused by its loader. Supported fields: bool, int, int64_t, float, double,
// std::string, enums, std::optional, std::vector of any of these, and classes with VisitFields.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace framework {

class ConfigReader;

template <class S>
concept HasConfigFields = requires(S& s, ConfigReader& r) { s.VisitFields(r); };

class ConfigReader {
 public:
  // `where` names the document in messages (for example "config/WeaponDataConfig.json row 3").
  ConfigReader(const nlohmann::json& document, std::string where);
  ~ConfigReader();
  ConfigReader(const ConfigReader&) = delete;
  ConfigReader& operator=(const ConfigReader&) = delete;

  // One field of the current object; a missing key leaves the field alone.
  template <class V>
  void operator()(std::string_view key, V& value) {
    if (!EnterField(key)) return;
    Read(value);
    Leave();
  }

  // The current value.
  void Read(bool& value);
  void Read(int& value);
  void Read(int64_t& value);
  void Read(float& value);
  void Read(double& value);
  void Read(std::string& value);

  template <class E>
    requires std::is_enum_v<E>
  void Read(E& value) {
    int64_t raw = static_cast<int64_t>(value);
    const size_t before = errors_.size();
    Read(raw);
    if (errors_.size() != before) return;
    if (!std::in_range<std::underlying_type_t<E>>(raw)) {
      FailRange();
      return;
    }
    value = static_cast<E>(raw);
  }

  template <class T>
  void Read(std::optional<T>& value) {
    if (IsNull()) {
      value.reset();
      return;
    }
    T inner{};
    Read(inner);
    value = std::move(inner);
  }

  template <class T>
  void Read(std::vector<T>& list) {
    size_t count = 0;
    if (!BeginArray(count)) return;
    list.clear();
    list.resize(count);
    for (size_t i = 0; i < count; ++i) {
      EnterIndex(i);
      Read(list[i]);
      Leave();
    }
  }

  template <class S>
    requires HasConfigFields<S>
  void Read(S& object) {
    if (!BeginObject()) return;
    object.VisitFields(*this);
    EndObject();
  }

  bool Ok() const { return errors_.empty(); }
  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& Warnings() const { return warnings_; }
  const std::string& Where() const { return where_; }
  // Writes the warnings and errors to the console, each behind Where().
  void LogProblems() const;

 private:
  struct Frame;

  bool EnterField(std::string_view key);
  void EnterIndex(size_t index);
  void Leave();
  bool IsNull() const;
  bool BeginArray(size_t& count);
  bool BeginObject();
  void EndObject();
  void Fail(std::string_view expected);
  void FailRange();

  std::vector<Frame> frames_;
  std::string where_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
};

// The folder of config tables and settings assets, as a resource path prefix.
inline constexpr std::string_view kConfigFolder = "config/";

// The asset's file as shown in messages ("config/WeaponDataConfig.json"), or the resource path
// when there is no such file.
std::string ConfigAssetDisplayName(std::string_view resourcePath);

namespace detail {
// The warning of a settings asset or table that is missing: "No instance of <className> found,
// using default values".
void WarnNoInstance(std::string_view className);
}  // namespace detail

}  // namespace framework

// CONFIG_FIELDS(a, b, c) declares VisitFields visiting the members a, b and c under their names
// (up to a few hundred members).
#define CONFIG_FIELDS(...)             \
  template <class ConfigVisitor>       \
  void VisitFields(ConfigVisitor& v) { \
    CONFIG_DETAIL_FOR_EACH(CONFIG_DETAIL_FIELD, __VA_ARGS__) \
  }

#define CONFIG_DETAIL_FIELD(member) v(#member, member);
#define CONFIG_DETAIL_PARENS ()
#define CONFIG_DETAIL_EXPAND(...) CONFIG_DETAIL_EXPAND4(CONFIG_DETAIL_EXPAND4(CONFIG_DETAIL_EXPAND4(CONFIG_DETAIL_EXPAND4(__VA_ARGS__))))
#define CONFIG_DETAIL_EXPAND4(...) CONFIG_DETAIL_EXPAND3(CONFIG_DETAIL_EXPAND3(CONFIG_DETAIL_EXPAND3(CONFIG_DETAIL_EXPAND3(__VA_ARGS__))))
#define CONFIG_DETAIL_EXPAND3(...) CONFIG_DETAIL_EXPAND2(CONFIG_DETAIL_EXPAND2(CONFIG_DETAIL_EXPAND2(CONFIG_DETAIL_EXPAND2(__VA_ARGS__))))
#define CONFIG_DETAIL_EXPAND2(...) CONFIG_DETAIL_EXPAND1(CONFIG_DETAIL_EXPAND1(CONFIG_DETAIL_EXPAND1(CONFIG_DETAIL_EXPAND1(__VA_ARGS__))))
#define CONFIG_DETAIL_EXPAND1(...) __VA_ARGS__
#define CONFIG_DETAIL_FOR_EACH(macro, ...) \
  __VA_OPT__(CONFIG_DETAIL_EXPAND(CONFIG_DETAIL_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define CONFIG_DETAIL_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(CONFIG_DETAIL_FOR_EACH_AGAIN CONFIG_DETAIL_PARENS(macro, __VA_ARGS__))
#define CONFIG_DETAIL_FOR_EACH_AGAIN() CONFIG_DETAIL_FOR_EACH_STEP
