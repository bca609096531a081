#pragma once
// Class names at compile time, for asset names and messages:
//   TypeName<battle::WeaponData>()      == "battle::WeaponData"   (the full name)
//   ShortTypeName<battle::WeaponData>() == "WeaponData"           (without namespaces)
// Read from the compiler's signature of a function template (GCC and Clang).
#include <string_view>

namespace framework {
namespace detail {

template <class T>
constexpr std::string_view RawTypeName() {
  return __PRETTY_FUNCTION__;
}

constexpr std::string_view ExtractTypeName(std::string_view raw) {
  // GCC: "... [with T = ns::Name; std::string_view = ...]"   Clang: "... [T = ns::Name]"
  const size_t start = raw.find("T = ") + 4;
  size_t end = start;
  int depth = 0;
  for (; end < raw.size(); ++end) {
    const char c = raw[end];
    if (c == '<' || c == '(' || c == '[') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && (c == ';' || c == ']')) break;
    if (c == ']') --depth;
  }
  return raw.substr(start, end - start);
}

constexpr std::string_view StripNamespaces(std::string_view name) {
  // The last "::" outside template arguments.
  size_t cut = 0;
  int depth = 0;
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name[i] == ':' && name[i + 1] == ':') cut = i + 2;
  }
  return name.substr(cut);
}

}  // namespace detail

template <class T>
constexpr std::string_view TypeName() {
  return detail::ExtractTypeName(detail::RawTypeName<T>());
}

template <class T>
constexpr std::string_view ShortTypeName() {
  return detail::StripNamespaces(TypeName<T>());
}

}  // namespace framework
