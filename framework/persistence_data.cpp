/*
 * Builds store keys and reports value types that have no tag.
 */
#include "framework/persistence_data.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/console.h"

namespace framework::persistence_detail {

std::string FullKey(std::string_view typeTag, std::string_view shortKey) {
  std::string key = "PersistenceData_";
  // Tag "System.Int32" and short key "Coins" give "PersistenceData_System.Int32_Coins".
  key.reserve(key.size() + typeTag.size() + 1 + shortKey.size());
  key.append(typeTag).append("_").append(shortKey);
  return key;
}

void ReportUnsupportedType(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'd buffer, hence std::free; when it fails, the raw type name is
  // logged.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  const std::string name = status == 0 && readable ? readable.get() : type.name();
  engine::Console::Error(name + " is not support type.");
}

}  // namespace framework::persistence_detail
