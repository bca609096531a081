/*
 * Reads typed members out of parsed JSON and falls back, with a console error, when a value does
 * not fit. JsonValue finds the member and hands it to Convert, which checks kind and range without
 * reporting anything; on failure JsonValue picks the message, opened by JsonValueScope::Describe
 * and closed by a short JsonPreview of the value. The scopes form a per-thread chain that Describe
 * reads from its innermost end.
 */
#include "engine/json_value.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/console.h"

namespace engine {
namespace {

// The innermost open scope of this thread. Not owned: each scope links itself in and out.
thread_local JsonValueScope* tCurrentScope = nullptr;

void ReportWrongKind(const nlohmann::json& value, const char* key, const char* want) {
  Console::Error(JsonValueScope::Describe() + ": \"" + key + "\" must be " + want + ", not " + JsonPreview(value));
}

// Invalid UTF-8 is replaced instead of throwing, which matters because Preview may cut a text in
// the middle of a character.
std::string Dump(const nlohmann::json& value) { return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Depth-first up to a few levels, stopping once `limit` characters are written.
void Preview(const nlohmann::json& value, std::string& out, size_t limit, int depth) {
  if (out.size() > limit) return;
  if (value.is_structured()) {
    const bool list = value.is_array();
    // The outermost value has depth 0, so four levels are written out and the fifth is shortened:
    // [[[[[1]]]]] becomes [[[[[...]]]]]. Empty containers are written as they are.
    if (depth >= 4 && !value.empty()) {
      out += list ? "[...]" : "{...}";
      return;
    }
    out += list ? '[' : '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
      if (!first) out += ',';
      first = false;
      if (!list) out += Dump(nlohmann::json(it.key().substr(0, limit))) + ":";
      Preview(*it, out, limit, depth + 1);
    }
    out += list ? ']' : '}';
    return;
  }
  if (value.is_string()) {
    // Cut before dumping, so a huge text is not escaped in full. With a limit of 40, a text of
    // 1000 letters becomes 41 plus two quotes, long enough for JsonPreview to see that it must add
    // the dots.
    out += Dump(nlohmann::json(value.get_ref<const std::string&>().substr(0, limit + 1)));
    return;
  }
  out += Dump(value);
}

template <class T>
constexpr const char* KindName() {
  if constexpr (std::is_same_v<T, bool>) return "true or false";
  else if constexpr (std::is_same_v<T, std::string>) return "a text";
  else if constexpr (std::is_floating_point_v<T>) return "a number";
  else if constexpr (std::is_unsigned_v<T>) return "a whole number from 0 up";
  else return "a whole number";
}

// The value as T when it has T's kind and fits it; numbers convert between whole and not, as
// nlohmann's get does (2.5 read as a whole number is 2).
template <class T>
bool Convert(const nlohmann::json& v, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Tested before the cast, since casting a double outside the range of T is undefined: 1e39 is
    // refused for a float.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(d);
    return true;
  } else {
    static_assert(std::is_integral_v<T>);
    // This test must come first: is_number_integer is true for unsigned numbers as well, and
    // reading 2^63 through int64_t would turn it negative.
    if (v.is_number_unsigned()) {
      const uint64_t u = v.get<uint64_t>();
      if (!std::in_range<T>(u)) return false;
      out = static_cast<T>(u);
      return true;
    }
    if (v.is_number_integer()) {
      const int64_t i = v.get<int64_t>();
      if (!std::in_range<T>(i)) return false;
      out = static_cast<T>(i);
      return true;
    }
    if (v.is_number_float()) {
      // Truncating before the range test lets fractions near a bound through: 2147483647.9 fits an
      // int as 2147483647, and -0.5 fits an unsigned as 0.
      const double d = std::trunc(v.get<double>());
      // Both bounds are exact in a double for every type here but 64-bit ones, where the upper
      // bound rounds up to 2^63 / 2^64: that value itself is out of range, hence the strict test.
      if (!std::isfinite(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
          d >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
        return false;
      out = static_cast<T>(d);
      return true;
    }
    return false;
  }
}

}  // namespace

template <class T>
T JsonValue(const nlohmann::json& object, const char* key, const T& fallback) {
  // No error is reported here or for a missing member. A member that holds null does exist, so it
  // is reported as the wrong kind.
  if (!object.is_object()) return fallback;
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  T out{};
  if (Convert(*it, out)) return out;
  // Convert has failed, so a number here was of the right kind but too large or too small:
  // 3000000000 for an int is out of range, while "3" is the wrong kind. For a bool, a number is
  // the wrong kind.
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    if (it->is_number()) {
      Console::Error(JsonValueScope::Describe() + ": \"" + key + "\" is out of range: " + JsonPreview(*it));
      return fallback;
    }
  ReportWrongKind(*it, key, KindName<T>());
  return fallback;
}

// Shares Convert with JsonValue<float>, so both accept the same values, but reports no error.
bool HoldsFloat(const nlohmann::json& v) {
  float unused = 0;
  return Convert(v, unused);
}

// The template's body is visible only in this file; a further type needs its own line here or it
// will not link.
template bool JsonValue<bool>(const nlohmann::json&, const char*, const bool&);
template int JsonValue<int>(const nlohmann::json&, const char*, const int&);
template unsigned JsonValue<unsigned>(const nlohmann::json&, const char*, const unsigned&);
template int64_t JsonValue<int64_t>(const nlohmann::json&, const char*, const int64_t&);
template uint64_t JsonValue<uint64_t>(const nlohmann::json&, const char*, const uint64_t&);
template float JsonValue<float>(const nlohmann::json&, const char*, const float&);
template double JsonValue<double>(const nlohmann::json&, const char*, const double&);
template std::string JsonValue<std::string>(const nlohmann::json&, const char*, const std::string&);

std::string JsonPreview(const nlohmann::json& value, size_t limit) {
  std::string out;
  Preview(value, out, limit, 0);
  if (out.size() > limit) {
    out.resize(limit);
    out += "...";
  }
  return out;
}

nlohmann::json ParseJsonBounded(std::string_view text, bool& cut, bool allowExceptions) {
  cut = false;
  // Returning false makes the parser drop that element and go on with the rest.
  const auto guard = [&cut](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    if (depth <= kMaxJsonDepth) return true;
    if (event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start)
      cut = true;
    return false;
  };
  return nlohmann::json::parse(text, guard, allowExceptions);
}

JsonValueScope::JsonValueScope(std::string_view kind, std::string_view where, std::string_view type,
                               std::string_view owner)
    : kind_(kind), where_(where), type_(type), owner_(owner), outer_(tCurrentScope) {
  // The destructor puts the outer scope back, so scopes must close in the reverse order of
  // opening, on the same thread, as local variables do.
  tCurrentScope = this;
}

JsonValueScope::~JsonValueScope() { tCurrentScope = outer_; }

// Empty parts are left out with their separators: "template", "slime", "Mover" and "body" give
// "template slime: Mover on body", and without the last "template slime: Mover".
std::string JsonValueScope::Describe() {
  const JsonValueScope* s = tCurrentScope;
  if (!s) return "JSON data";
  std::string text(s->kind_);
  if (!s->where_.empty()) text.append(" ").append(s->where_);
  if (!s->type_.empty()) text.append(": ").append(s->type_);
  if (!s->owner_.empty()) text.append(" on ").append(s->owner_);
  return text;
}

}  // namespace engine
