/*
 * Names a container's element in error messages; typeid needs the complete SceneElement type,
 * which the header only declares.
 */
#include "framework/element_components.h"

#include "framework/scene_element_manager.h"

namespace framework {

std::string IElementComponents::ContextClassName() const {
  return _context ? ClassName(typeid(*_context)) : std::string("null");
}

}  // namespace framework
