#pragma once
// SystemGroup: the registry of systems, keyed by the class named at registration.
//
//   group.RegisterSystem<ChapterSystem>(std::make_unique<ChapterSystem>());   // runs its Init
//   group.GetSystem<ChapterSystem>().UnlockChapterNumber ...
//
// A second registration of one class is refused with the error "System already registered: " and
// the class name; the first system stays and the second is never initialised. Asking for a class
// that was never registered is a programming error: GetSystem throws std::out_of_range.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/class_name.h"
#include "framework/quil_system.h"

namespace framework {

class SystemGroup {
 public:
  SystemGroup() = default;
  SystemGroup(const SystemGroup&) = delete;
  SystemGroup& operator=(const SystemGroup&) = delete;

  // Adds the system under class T and calls its Init at once; false when T is already registered.
  template <class T>
  bool RegisterSystem(std::unique_ptr<T> system) {
    static_assert(std::is_base_of_v<QuilSystem, T>);
    return Register(std::type_index(typeid(T)), ClassName(typeid(T)), std::move(system));
  }

  template <class T>
  T& GetSystem() const {
    QuilSystem* system = Find(std::type_index(typeid(T)));
    if (!system) throw std::out_of_range("System not registered: " + ClassName(typeid(T)));
    return static_cast<T&>(*system);
  }
  template <class T>
  bool HasSystem() const {
    return Find(std::type_index(typeid(T))) != nullptr;
  }

  // When present: calls its Destroy, then removes it.
  template <class T>
  void UnregisterSystem() {
    Unregister(std::type_index(typeid(T)));
  }
  // Unregisters every system, in registration order.
  void UnregisterAll();

  // The registered classes' names, in registration order.
  std::vector<std::string> RegisteredNames() const;
  size_t Count() const { return _typeToSystem.size(); }

 private:
  struct Entry {
    std::type_index type;
    std::string name;
    std::unique_ptr<QuilSystem> system;
  };
  bool Register(std::type_index type, std::string name, std::unique_ptr<QuilSystem> system);
  void Unregister(std::type_index type);
  QuilSystem* Find(std::type_index type) const;

  std::vector<Entry> _typeToSystem;  // in registration order (22 entries: a scan is cheap)
};

}  // namespace framework
