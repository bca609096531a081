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
#include <cstddef>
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

// Whether v is a number a float holds (a larger one, 1e39, would arrive as infinity).
bool HoldsFloat(const nlohmann::json& v);

// A value as a short text for a message: at most about `limit` characters, never deeper than a few
// levels (a value's own dump() recurses once per level and throws on a text cut inside a character).
std::string JsonPreview(const nlohmann::json& value, size_t limit = 40);

// Documents the game reads are never nested deeper than this; deeper members are left out when
// they are parsed, so no recursive walk over a document (copy, dump, comparison) can run out of stack.
inline constexpr int kMaxJsonDepth = 512;
// nlohmann::json::parse(text) leaving out what lies deeper than kMaxJsonDepth (`cut` tells whether
// it did). With `allowExceptions` a syntax error throws as parse() does; without, the result is
// discarded.
nlohmann::json ParseJsonBounded(std::string_view text, bool& cut, bool allowExceptions = true);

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
