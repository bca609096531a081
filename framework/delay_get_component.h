#pragma once
// DelayGetComponent<T>: a lazy cache of one component of the owner's object. Widgets use it to find
// the toolkit component they decorate (a button, a toggle, a rectangle) on first need.
//
//   DelayGetComponent<engine::ui::Button> _button;
//   if (auto* b = _button.Get(gameObject())) ...
//
// A missing component logs "<object> not get component <type>" on every call that does not find it.
#include <string>

#include "engine/console.h"
#include "engine/object.h"
#include "framework/class_name.h"

namespace framework {

template <class T>
class DelayGetComponent {
 public:
  // The cached component, fetched from target when none is cached (or the cached one was destroyed);
  // null when target has none. Once found, target is no longer looked at.
  T* Get(engine::GameObject* target) {
    T* current = _instance.Get();
    if (current && !current->IsDestroying()) return current;
    current = target ? target->GetComponent<T>() : nullptr;
    _instance = current;
    if (!current) {
      engine::Console::Error((target ? target->name() : std::string("(null)")) + " not get component " +
                             ClassName(typeid(T)));
    }
    return current;
  }
  // The cached component, without fetching (null when none was found yet or it was destroyed).
  T* Cached() const { return _instance.Get(); }

 private:
  engine::Ref<T> _instance;
};

}  // namespace framework
