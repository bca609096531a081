/*
 * Turns compiler type names into readable ones, with or without their enclosing scopes.
 */
#include "framework/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace framework {

std::string ClassName(const char* mangledName) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence the std::free deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangledName);
}

std::string ClassName(const std::type_info& type) { return ClassName(type.name()); }

std::string ShortClassName(const std::type_info& type) {
  const std::string full = ClassName(type);
  // The last "::" outside template arguments.
  size_t cut = 0;
  int depth = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    // Only separators at depth 0 count, so "a::Pool<b::Item>" gives "Pool<b::Item>", not "Item>".
    if (depth == 0 && full[i] == ':' && full[i + 1] == ':') cut = i + 2;
  }
  return full.substr(cut);
}

}  // namespace framework
