#pragma once
// Reading one member of a JSON object that came from outside (a template, a tree, a settings file)
// by its kind. A missing member gives the fallback; a member of another kind, or a number the field
// cannot hold, gives the fallback too, with an error naming the member, so a damaged field costs
// that field and never the rest of the object (nlohmann's value() throws instead).
//
//   _speed = engine::JsonValue(data, "speed", _speed);
//
// The error names the data being read when a JsonValueScope is open on this thread (the template
// builder opens one around each component), and "JSON data" otherwise.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Defined for bool, int, unsigned, int64_t, uint64_t, float, double and std::string.
template <class T>
T JsonValue(const nlohmann::json& object, const char* key, const T& fallback);

inline std::string JsonValue(const nlohmann::json& object, const char* key, const char* fallback) {
  return JsonValue<std::string>(object, key, std::string(fallback));
}

// While it lives, JsonValue's errors on this thread begin with "<kind> <where>: <type> on <owner>".
// It keeps views: the texts must outlive it.
class JsonValueScope {
 public:
  JsonValueScope(std::string_view kind, std::string_view where, std::string_view type, std::string_view owner);
  ~JsonValueScope();
  JsonValueScope(const JsonValueScope&) = delete;
  JsonValueScope& operator=(const JsonValueScope&) = delete;

  // The opening of an error message: the innermost scope's texts, or "JSON data".
  static std::string Describe();

 private:
  std::string_view kind_, where_, type_, owner_;
  JsonValueScope* outer_;
};

}  // namespace engine
