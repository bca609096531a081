#pragma once
// Class names read at run time from an object's dynamic type, for the registries' messages:
//   ClassName(typeid(battle::InGamePlayingState))      == "battle::InGamePlayingState"
//   ShortClassName(typeid(battle::InGamePlayingState)) == "InGamePlayingState"
#include <string>
#include <typeinfo>

namespace framework {

// The full class name, namespaces included.
std::string ClassName(const std::type_info& type);
// The class name without its namespaces (template arguments keep theirs).
std::string ShortClassName(const std::type_info& type);
// The same from a compiler's mangled name (std::type_index::name()).
std::string ClassName(const char* mangledName);

}  // namespace framework
