#pragma once
// The click listeners a page or row adds when enabled, removed together when disabled.
#include <functional>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine::ui {
class Button;
}

namespace home_ui {

class ButtonBindings {
 public:
  ~ButtonBindings() { Clear(); }
  // Adds the handler to the button's clicks (nothing for a null button or handler).
  void Bind(engine::ui::Button* button, std::function<void()> handler);
  // Removes every listener added, from the buttons that still exist.
  void Clear();

 private:
  std::vector<std::pair<engine::Ref<engine::ui::Button>, int>> _listeners;
};

}  // namespace home_ui
