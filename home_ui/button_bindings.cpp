/*
 * Stores every listener id beside its button, so Clear removes exactly the handlers added here and
 * leaves other listeners in place.
 */
#include "home_ui/button_bindings.h"

#include "engine/ui/button.h"

namespace home_ui {

void ButtonBindings::Bind(engine::ui::Button* button, std::function<void()> handler) {
  if (!button || !handler) return;
  _listeners.emplace_back(button, button->onClick.AddListener(std::move(handler)));
}

void ButtonBindings::Clear() {
  for (auto& [button, id] : _listeners)
    if (engine::ui::Button* b = button.Get()) b->onClick.RemoveListener(id);
  _listeners.clear();
}

}  // namespace home_ui
