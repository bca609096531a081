#pragma once
// FunctionCallers: a list of key bindings kept on an object (a key, a component class and an
// operation name per entry). Nothing reads the list; it documents the shortcuts a template offers.
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/object.h"

namespace tools {

struct CallerInfo {
  engine::Key Key = engine::Key::Space;
  std::string ComponentName;
  std::string MethodName;
};

class FunctionCallers : public engine::Component {
 public:
  std::vector<CallerInfo> All;
};

}  // namespace tools
